// A level's treatment steps: one tool at a time, each until its goal.
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "game/game_types.h"
#include "game/salon/treatment_steps.h"
#include "tests/support/test_host.h"

namespace {

class FinishCounter : public engine::Component {
  ENGINE_COMPONENT(FinishCounter)
  int done = 0;
  void Done() { ++done; }
  static void ops(engine::OpTable<FinishCounter>& op) { op("Done", &FinishCounter::Done); }
};

struct StepsHost : testing_support::TestHost {
  StepsHost()
      : TestHost(std::string(SALON_SOURCE_DIR) + "/tests/fixtures/treatment", [] {
          registerGameTypes();
          engine::registry().add<FinishCounter>();
        }) {
    load("Steps");
  }
  TreatmentSteps& steps() { return component<TreatmentSteps>("Level"); }
  bool on(const char* path) { return object(path).activeSelf(); }
  int finished() { return component<FinishCounter>("Finish").done; }
};

TEST(TreatmentSteps, ToolsWaitSwitchedOffUntilTheStepsBegin) {
  StepsHost host;
  host.step(10);
  EXPECT_FALSE(host.on("Tray/Shampoo"));
  EXPECT_FALSE(host.on("Tray/Dryer"));
  EXPECT_EQ(host.steps().currentStep, -1);
}

TEST(TreatmentSteps, EachStepRunsItsToolUntilItsGoalThenTheLevelCompletesOnce) {
  StepsHost host;
  host.steps().BeginSteps();
  host.steps().BeginSteps();  // a second call does not start a second run
  host.step();
  EXPECT_TRUE(host.on("Tray/Shampoo"));
  EXPECT_FALSE(host.on("Tray/Dryer"));
  EXPECT_EQ(host.component<engine::Text>("Canvas/Hint").text(), "Lather up");

  host.component<engine::Image>("Canvas/Patch1").setEnabled(true);
  host.step(60);
  EXPECT_EQ(host.steps().currentStep, 0) << "one patch of two is not the goal";
  host.component<engine::Image>("Canvas/Patch2").setEnabled(true);
  host.step(10);
  EXPECT_TRUE(host.on("Tray/Shampoo")) << "the tool stays a moment after its goal";
  host.step(30);
  EXPECT_FALSE(host.on("Tray/Shampoo"));
  EXPECT_TRUE(host.on("Tray/Dryer"));
  EXPECT_EQ(host.component<engine::Text>("Canvas/Hint").text(), "Dry it");

  host.object("DriedHair").setActive(true);
  host.step(40);
  EXPECT_TRUE(host.steps().finished());
  EXPECT_EQ(host.finished(), 1);
  EXPECT_FALSE(host.on("Tray/Dryer"));
  host.step(120);
  EXPECT_EQ(host.finished(), 1) << "the level completes once";
}

}  // namespace
