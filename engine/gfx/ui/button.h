// Button: a canvas control that runs its click list when pressed and
// released over itself while interactable.
//
//   { "type": "Button", "fields": { "onClick": [
//       { "target": "LevelSelection", "op": "SelectItem", "arg": 3 } ] } }
//
// A click runs the scene's click list in order, then the listeners added in
// code, each inside the engine's error boundary, so one failing entry does
// not stop the others. The target graphic (by default the Image on the
// button's own object) is tinted normalColor, pressedColor while held, and
// disabledColor while not interactable. A non-interactable button still
// catches the pointer (see ui_input.h) but does nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/clickable.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets a Ref to this type bind
#include "engine/core/registry.h"
#include "engine/gfx/ui/image.h"

namespace engine {

class Button : public Component, public Clickable {
  ENGINE_COMPONENT(Button)
 public:
  void fields(FieldVisitor& v) override;
  void onEnable() override;
  void onDisable() override;
  void onPointerDown() override;
  void onPointerUp() override;

  const std::vector<OpCall>& clickList() const override { return onClick_; }
  bool interactable() const override { return interactable_; }
  void setInteractable(bool on);
  bool pressed() const { return pressed_; }

  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }

  // What a click does, without the pointer: used by the pointer path and by
  // code that triggers a button (keyboard shortcuts, tests).
  void click();

  void setTargetGraphic(Image* image);

 private:
  Image* graphic() const;
  void refreshTint();

  bool interactable_ = true;
  std::vector<OpCall> onClick_;
  Ref<Image> targetGraphic_;
  Color normalColor_{1, 1, 1, 1};
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{1, 1, 1, 0.5f};
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace engine
