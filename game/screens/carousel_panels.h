// What the level and phase carousels share: the panels they were given, and
// the one way they move one (a slide in local space and game time, linear,
// no looping).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/screens/panel_slide.h"

using CarouselPanels = std::vector<engine::Ref<MRS_Manager>>;

// The set entries of `modesInfo`, in order. An unset entry is logged: the
// carousel then turns over the panels it has.
CarouselPanels setCarouselPanels(const CarouselPanels& modesInfo, const char* owner);

// A carousel index that fits `count` panels; anything else is logged and 0.
int32_t carouselIndexOrFirst(int32_t index, size_t count, const char* owner);

// False (logged) when there is no panel to turn; else makes `index` fit.
bool readyToTurn(const CarouselPanels& panels, int32_t& index, const char* owner);

void slidePanel(MRS_Manager& panel, engine::Vec3 to, float seconds);
void placePanel(MRS_Manager& panel, engine::Vec3 at);
