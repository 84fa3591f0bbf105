// KeyAction: a screen's keys, as a Button's click list is its clicks.
//
//   { "type": "KeyAction", "fields": { "modal": true, "keys": [
//       { "key": "Escape", "buttons": [ "Canvas/Panel/Close" ] },
//       { "key": "Return", "onPress": [ { "target": "Consent", "op": "Yes" } ] } ] } }
//
// A binding clicks the first of its buttons that a player could press now
// (active, interactable, its centre on the screen: of a carousel's panels,
// the one in view), as a press would, then runs its own click list. It counts
// only while the KeyAction is enabled on an object active in hierarchy; the
// one enabled most recently is asked first, so a panel that opens over its
// screen answers before it. A modal KeyAction (an open panel, a dialog)
// keeps the keys it does not bind from the ones behind it: Enter on the
// settings panel does not press the menu's Play under it.
//
// While a full-screen ad is in front every key goes to the ad: Escape is its
// close button (a video closed early pays nothing, as with the pointer) and
// the others do nothing; nothing behind the ad hears them. The runner's own
// keys (full screen, quit) are above all of this (keyboard.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/focus_navigator.h"
#include "engine/gfx/ui/focus_order.h"
#include "engine/input/key_chord.h"

struct KeyBinding {
  std::string key;                   // a key_chord.h name: "Escape", "Return", "Ctrl+S"
  std::vector<engine::Ref<engine::Button>> buttons;  // optional: the first one shown is clicked
  std::vector<engine::OpCall> onPress;              // optional: run after the button

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, key, buttons, onPress); }
};

struct KeyActionStack;

class KeyAction : public engine::Component {
  ENGINE_COMPONENT(KeyAction)

 public:
  std::vector<KeyBinding> keys;
  bool modal = false;
  engine::Ref<engine::Button> focusFirst;  // optional: the main action when it is not Enter's

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, keys, modal, focusFirst); }
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // Runs the binding of `chord`, if there is one; true when it was bound.
  bool press(const engine::KeyChord& chord);
  // Whether a press of `chord` would do something here now.
  bool binds(engine::Engine& engine, const engine::KeyChord& chord) const;
  // The button `chord` would click now, if any.
  engine::Button* buttonFor(engine::Engine& engine, const engine::KeyChord& chord) const;
  // Where focus goes when this opens: `focusFirst`, else the button of its
  // Enter (both chosen), else (a panel) its first control other than the
  // one its Escape presses; null when none of those can be reached in `order`.
  engine::FocusNavigator::MainAction mainAction(engine::Engine& engine,
                                                const std::vector<engine::FocusTarget>& order) const;

 private:
  std::shared_ptr<KeyActionStack> stack_;  // where this one stands while enabled
  int opened_ = 0;                         // the stack's count of openings when this one was enabled
};
