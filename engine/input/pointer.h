// The pointer: mouse and single touch as one. Platform events, the test host
// and the --script runner all inject through inject(); events are dispatched
// at the pointer stage, before the per-frame update.
//
// The pointer behaves like a finger, whatever the device: its position is
// where the finger is on the glass, and a mouse with its button up is a
// finger in the air. A press sets the position, moves while the button is
// held update it, and the release sets it where the button came up. Moves
// while the button is up (a mouse hovering) change nothing: not the
// position, not what is pressed. A touch screen sends no such moves, so it
// is unaffected.
//
// A press goes to the object hit at that point (hit layers decide: UI first,
// then world colliders) as onPointerDown on its enabled components; the
// release goes to the same object as onPointerUp, wherever it happens. A
// press and release on the same object is a click.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
  enum class Kind { Press, Move, Release };
  Kind kind;
  Vec2 screen;  // reference-screen pixels, origin top-left
};

class Pointer : public Service {
 public:
  explicit Pointer(Engine& engine);
  ~Pointer() override;

  void inject(PointerEvent event);
  void press(Vec2 screen) { inject({PointerEvent::Kind::Press, screen}); }
  void move(Vec2 screen) { inject({PointerEvent::Kind::Move, screen}); }
  void release(Vec2 screen) { inject({PointerEvent::Kind::Release, screen}); }

  // Where the finger is (see above), as of the events dispatched so far.
  Vec2 screenPosition() const { return screen_; }
  Vec2 worldPosition() const;
  // Where it will be once the events injected this frame are dispatched.
  Vec2 pendingScreenPosition() const;
  bool isDown() const { return down_; }
  GameObject* pressedObject() const { return pressed_ && pressed_->alive() ? pressed_->object : nullptr; }
  // The object under the pointer at the last release (null if none).
  GameObject* releasedOver() const { return releasedOver_ && releasedOver_->alive() ? releasedOver_->object : nullptr; }
  // The priority of the hit layer that took the press under way; none while
  // the button is up or when no layer took the press.
  std::optional<int> pressedLayerPriority() const { return down_ ? pressedPriority_ : std::nullopt; }

  // Hit layers are asked from the highest priority down; the first hit wins.
  using HitLayer = std::function<GameObject*(Vec2 world)>;
  int addHitLayer(int priority, HitLayer layer);
  void removeHitLayer(int id);
  GameObject* hitTest(Vec2 world) const;
  // As hitTest, and the priority of the layer that hit.
  GameObject* hitTest(Vec2 world, std::optional<int>& priority) const;

  // Where a player would press this object, in reference pixels. The drawing
  // layer may refine it (a UI rectangle's centre); by default the object's
  // world position.
  Vec2 screenPointOf(const GameObject& object) const;
  void setScreenPointResolver(std::function<Vec2(const GameObject&)> resolver) {
    resolver_ = std::move(resolver);
  }

  // Told of every event as it is injected, before it is dispatched (a test
  // records a play this way to replay it through the executable).
  int addInjectListener(std::function<void(const PointerEvent&)> listener);
  void removeInjectListener(int id);

  int addClickListener(std::function<void(GameObject&)> listener);
  void removeClickListener(int id);

 private:
  void dispatch();

  Engine& engine_;
  int stageHandler_ = 0;
  std::vector<PointerEvent> queue_;
  Vec2 screen_{};
  bool down_ = false;
  AnchorPtr pressed_;
  std::optional<int> pressedPriority_;
  AnchorPtr releasedOver_;
  struct Layer { int id; int priority; HitLayer hit; };
  std::vector<Layer> layers_;
  std::map<int, std::function<void(GameObject&)>> clickListeners_;
  std::map<int, std::function<void(const PointerEvent&)>> injectListeners_;
  std::function<Vec2(const GameObject&)> resolver_;
  int nextId_ = 1;
};

}  // namespace engine
