// NoGamesLine: shows `line` (a "no games to show" text of the scene) exactly
// while none of its icon ads is shown, checked each frame. While the cross
// promotion is still fetching (promo_run_state.h) the line says
// `loadingText` instead of its own text: no games is not yet known.
// It sits beside `line`, not on it: switching its own object off would stop
// its updates.
#pragma once

#include <optional>
#include <string>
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
  std::string loadingText = "Loading\u2026";

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, iconAds, line, loadingText); }

  void update() override;

 private:
  std::optional<std::string> ownText_;  // the line's text from the scene
};
