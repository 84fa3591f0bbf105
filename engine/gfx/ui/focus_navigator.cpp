#include "engine/gfx/ui/focus_navigator.h"

#include <algorithm>

#include "engine/adnet/ad_network.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/focus_ring.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr size_t kMaxCovered = 16;  // panels over panels deeper than this forget the oldest

int indexOf(const std::vector<FocusTarget>& order, const GameObject* object) {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i].object == object) return static_cast<int>(i);
  return -1;
}

}  // namespace

FocusNavigator::FocusNavigator(Engine& engine) : engine_(engine) {
  // Registered for good, each looking this service up: the engine drops its
  // services in no set order (as the canvas's hit layer does).
  Engine* e = &engine;
  keyHandler_ = engine.service<Keyboard>().addHandler(kFocusKeyPriority, [e](const KeyChord& chord) {
    FocusNavigator* focus = e->findService<FocusNavigator>();
    return focus && focus->handleKey(chord);
  });
  pointerListener_ = engine.service<Pointer>().addInjectListener([e](const PointerEvent&) {
    if (FocusNavigator* focus = e->findService<FocusNavigator>(); focus && focus->keyDriven_ == 0) focus->ring_ = false;
  });
  if (Renderer* renderer = engine.findService<Renderer>())
    overlay_ = renderer->addOverlay([e](DrawContext& context) {
      if (FocusNavigator* focus = e->findService<FocusNavigator>()) focus->drawRing(context);
    });
}

FocusNavigator::~FocusNavigator() = default;

// While the focused control is switched off for a moment (a photo hides its
// panel) the ring waits for it, out of the photo, and Enter is the screen's.
bool FocusNavigator::ringVisible() const { return ring_ && !(hidden_ && current_.get() == standIn_.get()); }

bool FocusNavigator::fullScreenAd() const {
  auto* ads = engine_.findService<adnet::AdNetwork>();
  return ads && ads->fullScreenShowing();
}

std::vector<FocusTarget> FocusNavigator::order() {
  std::vector<FocusTarget> out = focusOrder(engine_);
  if (screenKeys_.binds && screenKeys_.binds(KeyChord{"Escape"}))
    std::erase_if(out, [](const FocusTarget& t) { return coversScreen(*t.object); });
  return out;
}

GameObject* FocusNavigator::focused() {
  if (fullScreenAd()) return nullptr;
  std::vector<FocusTarget> order;
  refresh(order);
  return current_.get();
}

FocusNavigator::MainAction FocusNavigator::mainAction(const std::vector<FocusTarget>& order) const {
  MainAction main = screenKeys_.mainAction ? screenKeys_.mainAction(order) : MainAction{};
  if (indexOf(order, main.object) < 0) main.object = nullptr;
  return main;
}

void FocusNavigator::cover(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return;
  covered_.emplace_back(object);
  if (covered_.size() > kMaxCovered) covered_.erase(covered_.begin());
}

void FocusNavigator::refresh(std::vector<FocusTarget>& order) {
  // A new screen starts afresh: nothing of the last one is given back on it.
  if (Scene* scene = &engine_.activeScene(); scene != screen_) {
    screen_ = scene;
    covered_.clear();
    current_ = nullptr;
    hidden_ = nullptr;
    standIn_ = nullptr;
    chosen_ = nullptr;
  }
  order = this->order();
  std::erase_if(covered_, [](const Ref<GameObject>& r) { return !r; });
  GameObject* now = current_.get();
  const bool reachable = now && indexOf(order, now) >= 0;
  const MainAction found = mainAction(order);
  GameObject* main = found.object;
  // Focus goes to a main action when what it belongs to opened since one was
  // last in reach (a panel, the next stage of a screen), or when the screen's
  // chosen one moved to another control (the next carousel card).
  const bool opened = main && found.opened > taken_;
  const bool moved = main && found.chosen && found.opened == chosenOpened_ && main != chosen_.get();
  if (main) taken_ = std::max(taken_, found.opened);
  if (main && found.chosen) {
    chosen_ = main;
    chosenOpened_ = found.opened;
  }
  if (!reachable) {
    // A panel closed: back to what it covered (unless something opened in its place).
    if (!opened && !covered_.empty() && indexOf(order, covered_.back().get()) >= 0) {
      current_ = covered_.back().get();
      covered_.pop_back();
      return;
    }
    // Still there but out of reach: a panel opened over it, a carousel moved it away.
    cover(now);
    // Hidden for a moment (a photo hides its panel): focus comes back to it
    // when it shows again, unless the player has moved focus meanwhile.
    // A stand-in hidden in turn (a photo hides the whole screen) keeps the first.
    if (now && !now->activeInHierarchy() && !(hidden_ && now == standIn_.get())) hidden_ = now;
    current_ = main ? main : order.empty() ? nullptr : order.front().object;
    standIn_ = current_;
    return;
  }
  if (GameObject* back = hidden_.get(); back && now == standIn_.get() && indexOf(order, back) >= 0) {
    current_ = back;
    hidden_ = nullptr;
    standIn_ = nullptr;
    return;
  }
  // Something opened with a main action of its own (a side panel, the next carousel card).
  if ((opened || moved) && main != now) {
    cover(now);
    current_ = main;
    hidden_ = nullptr;  // what opened has its own main action: the hidden one is not waited for
    standIn_ = nullptr;
  }
}

void FocusNavigator::focusAt(const std::vector<FocusTarget>& order, int index) {
  if (index < 0 || index >= static_cast<int>(order.size())) return;
  current_ = order[index].object;
  hidden_ = nullptr;  // the player chose: nothing hidden comes back over it
  standIn_ = nullptr;
}

bool FocusNavigator::handleKey(const KeyChord& chord) {
  if (fullScreenAd() || chord.ctrl || chord.alt) return false;
  const std::string& key = chord.key;
  const bool tab = key == "Tab";
  const bool arrow = key == "Left" || key == "Right" || key == "Up" || key == "Down";
  const bool space = key == "Space" && !chord.shift;
  const bool enter = key == "Return" && !chord.shift;
  if (!tab && !arrow && !space && !enter) return false;
  if (arrow && screenKeys_.binds && screenKeys_.binds(chord)) return false;

  GameObject* at = focused();
  if (enter) {
    // On the main action (or with no ring yet) Enter stays the screen's own key.
    if (!ringVisible() || !at || (screenKeys_.buttonFor && screenKeys_.buttonFor(chord) == at)) return false;
    if (Button* b = at->getComponent<Button>()) engine_.guard(b, "focus press", [b] { b->click(); });
    return true;
  }
  if (!at) return false;
  if (space) {
    ring_ = true;
    if (Button* b = at->getComponent<Button>()) engine_.guard(b, "focus press", [b] { b->click(); });
    return true;
  }
  ring_ = true;
  const std::vector<FocusTarget> order = this->order();
  const int here = indexOf(order, at);
  if (here < 0 || order.empty()) return true;
  const int n = static_cast<int>(order.size());
  if (tab) {
    focusAt(order, chord.shift ? (here + n - 1) % n : (here + 1) % n);
    return true;
  }
  const FocusDirection d = key == "Left" ? FocusDirection::Left
                           : key == "Right" ? FocusDirection::Right
                           : key == "Up" ? FocusDirection::Up
                                         : FocusDirection::Down;
  focusAt(order, nearestInDirection(order, here, d));
  return true;
}

void FocusNavigator::drawRing(DrawContext& context) {
  if (!ring_) return;
  GameObject* at = focused();
  FocusTarget t;
  if (!at || !focusable(engine_, *at, &t)) return;
  if (!ringVisible()) return;
  drawFocusRing(context, t.min, t.max, 1);
}

}  // namespace engine
