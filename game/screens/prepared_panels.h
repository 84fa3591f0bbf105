// Panels a screen shows later (its loading panel, its result panels, the
// photo's panel; a salon level's tools): their pictures are decoded on a
// worker and made ready to draw while the screen plays
// (Renderer::preparePictures), so the press that shows one is a frame like
// any other. Call from the screen's start; panels the scene lacks are
// passed over.
#pragma once

#include <initializer_list>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

void preparePanels(std::initializer_list<engine::Ref<engine::GameObject>> panels);
