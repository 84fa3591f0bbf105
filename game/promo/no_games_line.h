// NoGamesLine: shows `line` (a "no games to show" text of the scene) exactly
// while none of its icon ads is shown, checked each frame.
// It sits beside `line`, not on it: switching its own object off would stop
// its updates.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "game/promo/icon_ad.h"

class NoGamesLine : public engine::Component {
  ENGINE_COMPONENT(NoGamesLine)

 public:
  std::vector<engine::Ref<IconAd>> iconAds;
  engine::Ref<engine::GameObject> line;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, iconAds, line); }

  void update() override;
};
