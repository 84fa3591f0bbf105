// Bound calls on press and release of an object.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_event_trigger.h"

using namespace engine;

namespace {

class Counter : public Component {
  ENGINE_COMPONENT(Counter)
  int downs = 0, ups = 0;
  void Down() { ++downs; }
  void Up() { ++ups; }
  // The names given here are the strings an OpCall has to carry in op to reach these methods.
  static void ops(OpTable<Counter>& op) {
    op("Down", &Counter::Down);
    op("Up", &Counter::Up);
  }
};

TEST(PointerEventTrigger, CallsItsBoundOperationsOnPressAndRelease) {
  // Registers the type along with its operation table, ahead of the calls that name those
  // operations.
  registry().add<Counter>();
  Engine e;
  GameObject& tool = e.createObject("Tool");
  auto& trigger = tool.addComponent<PointerEventTrigger>();
  auto& counter = e.createObject("Counter").addComponent<Counter>();
  OpCall down;
  down.target = counter.gameObject();
  down.op = "Down";
  OpCall up = down;
  up.op = "Up";
  // The same call is listed twice, so one press must count 2: duplicates each run.
  trigger.onPointerDownCalls = {down, down};
  trigger.onPointerUpCalls = {up};
  Pointer& p = e.service<Pointer>();
  // This layer answers with the tool at every point, so the test needs no collider or picture.
  p.addHitLayer(0, [&](Vec2) { return &tool; });
  p.press({10, 10});
  static_cast<ManualClock&>(e.clock()).advance(1.0 / 60);
  e.step();
  EXPECT_EQ(counter.downs, 2);
  EXPECT_EQ(counter.ups, 0);
  p.release({500, 500});
  e.step();
  EXPECT_EQ(counter.ups, 1) << "the release goes to the pressed object wherever it happens";
}

}  // namespace
