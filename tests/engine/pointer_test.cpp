// The pointer is a finger: its position moves only while the button is
// down, whatever sends the events.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"

using namespace engine;

namespace {

using Kind = PointerEvent::Kind;

// The engine is declared first because the two references are initialised from it, in declaration
// order.
struct Fixture {
  Engine engine;
  Pointer& pointer = engine.service<Pointer>();
  GameObject& spot = engine.createObject("Spot");
  // The clock moves only when told to, so each step is one frame of 1/60 second.
  void step() {
    static_cast<ManualClock&>(engine.clock()).advance(1.0 / 60);
    engine.step();
  }
};

TEST(Pointer, OnlyAHeldFingerHasAPosition) {
  struct Case {
    const char* name;
    std::vector<PointerEvent> events;  // dispatched in one frame
    Vec2 position;
    bool down;
  };
  // The points all differ, so the final position tells which event set it last.
  const Vec2 start{0, 0}, a{100, 100}, b{300, 200}, c{600, 400};
  // In the last case the finger presses at a and lifts at b; the move to c arrives with the button
  // up, so the position stays at b.
  const std::vector<Case> cases = {
      {"a hovering move", {{Kind::Move, a}}, start, false},
      {"a press", {{Kind::Move, a}, {Kind::Press, b}}, b, true},
      {"a held move", {{Kind::Press, a}, {Kind::Move, b}}, b, true},
      {"a release where the finger lifts", {{Kind::Press, a}, {Kind::Move, b}, {Kind::Release, c}}, c, false},
      {"hovering after the release", {{Kind::Press, a}, {Kind::Release, b}, {Kind::Move, c}}, b, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fixture f;
    for (const PointerEvent& ev : k.events) f.pointer.inject(ev);
    // Has to be read before the step, while the events are still waiting.
    const Vec2 pending = f.pointer.pendingScreenPosition();
    EXPECT_EQ(f.pointer.screenPosition(), start) << "nothing is dispatched before the pointer stage";
    f.step();
    EXPECT_EQ(f.pointer.screenPosition(), k.position);
    EXPECT_EQ(pending, k.position) << "the pending position foresees it";
    EXPECT_EQ(f.pointer.isDown(), k.down);
  }
}

// Both layers return the same object, so only the priority can tell which one took the press. The
// press at x 1500 lands at a positive world x and is taken by layer 100; the one at x 100 does
// not, so it falls through to layer 5.
TEST(Pointer, APressKnowsTheLayerThatTookIt) {
  Fixture f;
  f.pointer.addHitLayer(100, [&](Vec2 world) { return world.x > 0 ? &f.spot : nullptr; });
  f.pointer.addHitLayer(5, [&](Vec2) { return &f.spot; });
  struct Case {
    Vec2 at;
    std::optional<int> layer;
  };
  for (const Case& c : {Case{{1500, 500}, 100}, Case{{100, 500}, 5}}) {
    f.pointer.press(c.at);
    f.step();
    EXPECT_EQ(f.pointer.pressedLayerPriority(), c.layer);
    // Lifting here also leaves the button up for the next case's press.
    f.pointer.release(c.at);
    f.step();
    EXPECT_EQ(f.pointer.pressedLayerPriority(), std::nullopt) << "none while the button is up";
  }
}

}  // namespace
