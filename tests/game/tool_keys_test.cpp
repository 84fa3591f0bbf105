// The salon by keys: Space picks the offered tool up and puts it down, an
// arrow press nudges it, a held arrow moves it faster the longer it is held,
// Tab glides it to the step's next target, and a panel opening over a held
// tool lets it go. The tool goes through the pointer, as a finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/screen_space.h"
#include "engine/input/key_chord.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "game/game_types.h"
#include "game/salon/tool_keys.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

class SalonKeys : public ::testing::Test {
 protected:
  SalonKeys() : host({}, registerGameTypes) {}

  void key(const std::string& name) {
    host.engine().service<engine::Keyboard>().inject(*engine::parseKeyChord(name));
    host.step();
  }
  engine::Pointer& pointer() { return host.pointer(); }
  ToolKeys& keys() { return host.engine().service<ToolKeys>(); }
  // Level 1 with its first tool offered.
  void play() {
    ASSERT_TRUE(host.load("SalonMode1"));
    host.stepSeconds(1);
    key("Return");  // the instruction's Play
    host.stepSeconds(0.5);
  }

  TestHost host;
};

TEST_F(SalonKeys, SpacePicksTheToolUpAndPutsItDownAndAnArrowNudgesIt) {
  play();
  key("Space");
  host.step();
  ASSERT_TRUE(keys().holding());
  ASSERT_TRUE(pointer().isDown());
  const engine::Vec2 at = pointer().screenPosition();
  key("Right");
  host.step();
  EXPECT_NEAR(pointer().screenPosition().x - at.x, 24, 0.5);
  EXPECT_NEAR(pointer().screenPosition().y, at.y, 0.5);
  key("Space");
  host.step();
  EXPECT_FALSE(keys().holding());
  EXPECT_FALSE(pointer().isDown());
}

TEST_F(SalonKeys, AHeldArrowSpeedsUp) {
  play();
  key("Space");
  host.step();
  auto& keyboard = host.engine().service<engine::Keyboard>();
  keyboard.setHeld("Left", true);
  const float x0 = pointer().screenPosition().x;
  host.stepSeconds(0.25);
  const float first = x0 - pointer().screenPosition().x;
  host.stepSeconds(0.25);
  const float second = x0 - pointer().screenPosition().x - first;
  keyboard.setHeld("Left", false);
  EXPECT_GT(first, 50) << "it moves while the key is held";
  EXPECT_GT(second, first * 1.3f) << "and faster the longer it is held";
}

TEST_F(SalonKeys, TabGlidesTheToolOntoTheHighlightedTargetAndAPanelLetsItGo) {
  play();
  const std::optional<ToolKeys::Target> target = keys().nextTarget();
  ASSERT_TRUE(target) << "the first step has somewhere to go";
  key("Tab");
  host.stepSeconds(1);
  ASSERT_TRUE(keys().holding()) << "Tab picks the tool up";
  const engine::Vec2 d = pointer().screenPosition() - target->point;
  EXPECT_LT(std::hypot(d.x, d.y), 1.0f) << "the tool rests on the target Tab showed";
  key("Escape");  // pause: the panel opens over the held tool
  host.stepSeconds(0.5);
  EXPECT_FALSE(keys().holding());
  EXPECT_FALSE(pointer().isDown()) << "the finger is lifted";
}

}  // namespace
