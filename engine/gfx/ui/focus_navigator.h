// FocusNavigator: every screen without a pointer. One per engine, made with
// the canvas's hit layer (ui_input.h).
//
// The focused control is one of focusOrder() (focus_order.h). Tab and
// Shift+Tab step through the order, the arrows move to the nearest control
// that way, Space presses the focused control and so does Enter once the
// player has moved focus off the screen's main action (on the main action,
// Enter is the screen's own key, as it always was). A screen opens with
// focus on its main action (see ScreenKeys), else on the first in the
// order, and a panel that opens with a main action of its own takes focus
// there, once. A main action that only comes into reach later on a screen
// long open (a button shown in its top bar) leaves focus where the player
// has it; only the screen's own chosen one moving (the next carousel card)
// takes it along. When an open panel covers the focused control, focus goes
// into the panel; when the panel closes, it comes back to that control. A
// panel's backdrop that closes it on a tap is passed over while Escape (B)
// closes it too: a ring round the whole screen would point at nothing.
//
// The ring shows from the first focus key on and hides when the pointer is
// used (a mouse moving, a touch) until the next focus key, which also does
// what it does: a player who reaches for the keys is not made to press twice. Keys the screen
// binds itself (a carousel's Left and Right) stay the screen's, and while
// a full-screen ad is in front there is no focus at all.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/gfx/ui/focus_order.h"
#include "engine/input/key_chord.h"

namespace engine {

// Above the screens' own keys, below the runner's.
constexpr int kFocusKeyPriority = 10;

class FocusNavigator : public Service {
 public:
  explicit FocusNavigator(Engine& engine);
  ~FocusNavigator() override;

  // The main action of what is open on top: one of the reachable controls
  // (null when none: the first in the order), when what it belongs to opened
  // (a count that grows with every opening), and whether the screen chose it
  // (its Enter's button, its own first focus) or it is only a panel's first control.
  struct MainAction {
    GameObject* object = nullptr;
    int opened = 0;
    bool chosen = false;
  };
  // What the screens tell: whether one binds this key itself now, what its
  // own key presses, and its main action among the reachable controls.
  struct ScreenKeys {
    std::function<bool(const KeyChord&)> binds;
    std::function<GameObject*(const KeyChord&)> buttonFor;  // what the screen's own key presses
    std::function<MainAction(const std::vector<FocusTarget>& order)> mainAction;
  };
  void setScreenKeys(ScreenKeys keys) { screenKeys_ = std::move(keys); }

  // The focused control, brought up to date with the screen (null when none).
  GameObject* focused();
  bool ringShown() const { return ring_; }
  // Takes a focus key; false for keys it leaves to the screen.
  bool handleKey(const KeyChord& chord);

  // Pointer events sent while this lives come from keys or a gamepad (the
  // salon's held tool): they do not hide the ring.
  class KeyDrivenPointer {
   public:
    explicit KeyDrivenPointer(FocusNavigator& focus) : focus_(focus) { ++focus_.keyDriven_; }
    ~KeyDrivenPointer() { --focus_.keyDriven_; }
    KeyDrivenPointer(const KeyDrivenPointer&) = delete;
    KeyDrivenPointer& operator=(const KeyDrivenPointer&) = delete;

   private:
    FocusNavigator& focus_;
  };

 private:
  bool fullScreenAd() const;
  // The focus order (focus_order.h) without the backdrops passed over.
  std::vector<FocusTarget> order();
  bool ringVisible() const;
  // Brings the focus up to date; `order` is filled when it had to be taken.
  void refresh(std::vector<FocusTarget>& order);
  void focusAt(const std::vector<FocusTarget>& order, int index);
  void cover(GameObject* object);
  MainAction mainAction(const std::vector<FocusTarget>& order) const;
  void drawRing(class DrawContext& context);

  Engine& engine_;
  ScreenKeys screenKeys_;
  Ref<GameObject> current_;
  const class Scene* screen_ = nullptr;  // the active scene focus was last brought up to date on
  int taken_ = 0;            // the opening whose main action was last in reach
  Ref<GameObject> chosen_;   // the screen's chosen main action when last in reach
  int chosenOpened_ = 0;     // and the opening it belonged to
  Ref<GameObject> hidden_;   // the focused control that was switched off
  Ref<GameObject> standIn_;  // where focus went meanwhile
  std::vector<Ref<GameObject>> covered_;  // focus before each panel that opened over it
  bool ring_ = false;
  int keyDriven_ = 0;
  int keyHandler_ = 0;
  int pointerListener_ = 0;
  int overlay_ = 0;
};

}  // namespace engine
