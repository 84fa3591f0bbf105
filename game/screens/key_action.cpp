#include "game/screens/key_action.h"

#include <algorithm>

#include "engine/adnet/ad_network.h"
#include "engine/core/engine.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/ui/focus_navigator.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/log.h"

using namespace engine;

// The enabled KeyActions of one engine, oldest first. Shared with the
// keyboard's handler, so neither outlives what it points to.
struct KeyActionStack {
  std::vector<KeyAction*> enabled;
  int openings = 0;  // how many times one was enabled: the newest opening is the highest
};

namespace {

// Escape on a full-screen ad is its close button; every other key is the ad's too.
void pressOnAd(Engine& engine, const KeyChord& chord) {
  if (chord != KeyChord{"Escape"}) return;
  GameObject* close = engine.findByName("AdClose");
  Button* button = close ? close->getComponent<Button>() : nullptr;
  if (button) button->click();
  else logWarning("Escape on a full-screen ad: it has no close button to press");
}

Button* firstPressable(Engine& engine, const std::vector<Ref<Button>>& buttons) {
  Pointer& pointer = engine.service<Pointer>();
  for (const Ref<Button>& ref : buttons) {
    Button* b = ref.get();
    if (!b || !b->isActiveAndEnabled() || !b->interactable()) continue;
    const Vec2 at = pointer.screenPointOf(b->gameObject());
    if (at.x >= 0 && at.x <= kReferenceWidth && at.y >= 0 && at.y <= kReferenceHeight) return b;
  }
  return nullptr;
}

bool dispatch(Engine& engine, KeyActionStack& stack, const KeyChord& chord) {
  if (auto* ads = engine.findService<adnet::AdNetwork>(); ads && ads->fullScreenShowing()) {
    pressOnAd(engine, chord);
    return true;
  }
  // A press may open or close panels: ask a copy, skipping any gone since.
  const std::vector<KeyAction*> order(stack.enabled.rbegin(), stack.enabled.rend());
  for (KeyAction* action : order) {
    if (std::find(stack.enabled.begin(), stack.enabled.end(), action) == stack.enabled.end()) continue;
    if (action->press(chord) || action->modal) return true;
  }
  return false;
}

// The enabled KeyActions that hear a key now: the newest first, down to
// and including the first modal one.
std::vector<KeyAction*> listening(const KeyActionStack& stack) {
  std::vector<KeyAction*> out;
  for (auto it = stack.enabled.rbegin(); it != stack.enabled.rend(); ++it) {
    out.push_back(*it);
    if ((*it)->modal) break;
  }
  return out;
}

// One per engine: the stack, and the keyboard handler that walks it. It
// tells the focus what the screens bind: their own keys stay theirs, and
// the button of a screen's Enter is where its focus starts.
class KeyActionRouter : public Service {
 public:
  explicit KeyActionRouter(Engine& engine) : stack(std::make_shared<KeyActionStack>()) {
    std::shared_ptr<KeyActionStack> s = stack;
    Engine* e = &engine;
    engine.service<Keyboard>().addHandler(kScreenKeyPriority,
                                          [s, e](const KeyChord& chord) { return dispatch(*e, *s, chord); });
    FocusNavigator::ScreenKeys keys;
    keys.binds = [s, e](const KeyChord& chord) {
      for (KeyAction* action : listening(*s))
        if (action->binds(*e, chord)) return true;
      return false;
    };
    keys.buttonFor = [s, e](const KeyChord& chord) -> GameObject* {
      for (KeyAction* action : listening(*s))
        if (action->binds(*e, chord)) {
          Button* b = action->buttonFor(*e, chord);
          return b ? &b->gameObject() : nullptr;
        }
      return nullptr;
    };
    keys.mainAction = [s, e](const std::vector<FocusTarget>& order) {
      for (KeyAction* action : listening(*s))
        if (FocusNavigator::MainAction main = action->mainAction(*e, order); main.object) return main;
      return FocusNavigator::MainAction{};
    };
    engine.service<FocusNavigator>().setScreenKeys(std::move(keys));
  }
  std::shared_ptr<KeyActionStack> stack;
};

}  // namespace

void KeyAction::awake() {
  for (const KeyBinding& b : keys)
    if (!parseKeyChord(b.key))
      logError("KeyAction on '" + gameObject().path() + "': unknown key '" + b.key + "'; that binding does nothing");
}

void KeyAction::onEnable() {
  stack_ = Engine::current().service<KeyActionRouter>().stack;
  std::erase(stack_->enabled, this);
  stack_->enabled.push_back(this);
  opened_ = ++stack_->openings;
}

void KeyAction::onDisable() {
  if (stack_) std::erase(stack_->enabled, this);
  stack_.reset();
}

bool KeyAction::binds(Engine& engine, const KeyChord& chord) const {
  for (const KeyBinding& b : keys) {
    const std::optional<KeyChord> bound = parseKeyChord(b.key);
    if (bound && *bound == chord && (!b.onPress.empty() || firstPressable(engine, b.buttons))) return true;
  }
  return false;
}

Button* KeyAction::buttonFor(Engine& engine, const KeyChord& chord) const {
  for (const KeyBinding& b : keys) {
    const std::optional<KeyChord> bound = parseKeyChord(b.key);
    if (bound && *bound == chord) return firstPressable(engine, b.buttons);
  }
  return nullptr;
}

FocusNavigator::MainAction KeyAction::mainAction(Engine& engine, const std::vector<FocusTarget>& order) const {
  const auto reachable = [&](const GameObject* o) {
    return std::any_of(order.begin(), order.end(), [o](const FocusTarget& t) { return t.object == o; });
  };
  if (Button* first = focusFirst.get(); first && reachable(&first->gameObject()))
    return {&first->gameObject(), opened_, true};
  if (Button* enter = buttonFor(engine, KeyChord{"Return"})) return {&enter->gameObject(), opened_, true};
  // A panel without either: its first control that is not its way out.
  Button* way = buttonFor(engine, KeyChord{"Escape"});
  for (const FocusTarget& t : order) {
    if (way && t.object == &way->gameObject()) continue;
    for (const GameObject* at = t.object; at; at = at->parent())
      if (at == &gameObject()) return {t.object, opened_, false};
  }
  return {};
}

bool KeyAction::press(const KeyChord& chord) {
  for (const KeyBinding& b : keys) {
    const std::optional<KeyChord> bound = parseKeyChord(b.key);
    if (!bound || *bound != chord) continue;
    // Copies: a press may change this component or destroy it.
    Engine& engine = Engine::current();
    const Ref<Button> button = firstPressable(engine, b.buttons);
    const std::vector<OpCall> calls = b.onPress;
    if (button) engine.guard(this, "key", [&] { button->click(); });
    for (const OpCall& call : calls) engine.guard(this, "key", [&] { call.invoke(); });
    return true;
  }
  return false;
}
