// FocusLossAction: what a screen does when the player leaves the game's
// window (app_focus.h), as a click list. The salon level pauses with its own
// pause panel this way and waits for Resume; coming back does nothing.
//
//   { "type": "FocusLossAction", "fields": {
//       "onFocusLost": [ { "target": "Controller", "op": "PauseGame" } ],
//       "unlessActive": [ "Canvas/PausePanel", "Canvas/LevelFailPanel" ] } }
//
// It counts only while enabled on an object active in hierarchy, and not
// while any of `unlessActive` is (the panel it would open is open already,
// or the level is over).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class FocusLossAction : public engine::Component {
  ENGINE_COMPONENT(FocusLossAction)

 public:
  std::vector<engine::OpCall> onFocusLost;
  std::vector<engine::Ref<engine::GameObject>> unlessActive;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, onFocusLost, unlessActive); }
  void onEnable() override;
  void onDisable() override;

 private:
  void focusChanged(bool focused);
  int listener_ = 0;
};
