/*
 * Turns pointer events into a pressed state, a tint on the target image and, on a valid release, a
 * click. A press is dropped when the button is disabled or made non-interactable, so the release
 * that follows does not click.
 */
#include "engine/gfx/ui/button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/pointer.h"

namespace engine {

void Button::fields(FieldVisitor& v) {
  v("interactable", interactable_);
  v("onClick", onClick_);
  v("targetGraphic", targetGraphic_);
  v("normalColor", normalColor_);
  v("pressedColor", pressedColor_);
  v("disabledColor", disabledColor_);
}

Image* Button::graphic() const {
  if (targetGraphic_) return targetGraphic_.get();
  return getComponent<Image>();
}

void Button::refreshTint() {
  Image* image = graphic();
  if (!image) return;
  // Non-interactable wins over pressed, and pressed over normal.
  image->setStateTint(!interactable_ ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
}

void Button::onEnable() { refreshTint(); }

void Button::onDisable() {
  pressed_ = false;
  refreshTint();
}

void Button::setInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  refreshTint();
}

void Button::setTargetGraphic(Image* image) {
  // The old image is found before the target changes and gets white back, or it would keep this
  // button's last tint.
  if (Image* old = graphic(); old && old != image) old->setStateTint({1, 1, 1, 1});
  targetGraphic_ = image;
  refreshTint();
}

void Button::onPointerDown() {
  if (!interactable_) return;
  pressed_ = true;
  refreshTint();
}

void Button::onPointerUp() {
  // Remembered before it is cleared. State and tint are settled before click() runs, because an
  // entry may destroy this button; nothing here touches it afterwards.
  const bool wasPressed = pressed_;
  pressed_ = false;
  refreshTint();
  Engine* engine = Engine::currentOrNull();
  Pointer* pointer = engine ? engine->findService<Pointer>() : nullptr;
  if (wasPressed && interactable_ && pointer && pointer->releasedOver() == &gameObject()) click();
}

void Button::click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  Engine* engine = Engine::currentOrNull();
  // Copies: an entry may change this button's lists, or destroy it.
  const std::vector<OpCall> calls = onClick_;
  const std::vector<std::function<void()>> listeners = listeners_;
  // With no current engine the entries run directly, outside the error boundary.
  auto run = [&](const std::function<void()>& f) {
    if (engine) engine->guard(this, "onClick", f);
    else f();
  };
  for (const OpCall& call : calls) run([&call] { call.invoke(); });
  for (const auto& listener : listeners) run(listener);
}

}  // namespace engine
