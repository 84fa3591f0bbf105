// The small card a notice shows near the top of any screen: a cream rounded
// card with one line of text, made hidden in the persistent scene so it
// stays up across scene changes, and never taking the pointer.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/gfx/ui/text.h"

namespace engine {
class Engine;
}  // namespace engine

struct NoticeCard {
  engine::GameObject* holder = nullptr;  // the root named `name`, for the notice component
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Text> text;
};

// `cardY`: the card's centre in reference units (y up).
NoticeCard makeNoticeCard(engine::Engine& engine, const char* name, float cardY);
