// A level's treatment steps: one tool at a time, each until its goal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/game_types.h"
#include "game/salon/treatment_steps.h"
#include "tests/support/all_log_lines.h"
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
  engine::Image& patch(int n) { return component<engine::Image>("Canvas/Patch" + std::to_string(n)); }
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

// Each step's end is logged once, as it is reached: the window plays read it from the trace.
std::vector<std::string> stepsDone(const testing_support::AllLogLines& log) {
  std::vector<std::string> done;
  for (const auto& line : log.lines)
    if (line.text.find(": step ") != std::string::npos) done.push_back(line.text);
  return done;
}

TEST(TreatmentSteps, EachStepRunsItsToolUntilItsGoalThenTheLevelCompletesOnce) {
  StepsHost host;
  const testing_support::AllLogLines log;
  host.steps().BeginSteps();
  host.steps().BeginSteps();  // a second call does not start a second run
  host.step();
  EXPECT_TRUE(host.on("Tray/Shampoo"));
  EXPECT_FALSE(host.on("Tray/Dryer"));
  EXPECT_EQ(host.component<engine::Text>("Canvas/Hint").text(), "Lather up");

  host.component<engine::Image>("Canvas/Patch1").setEnabled(true);
  host.step(60);
  EXPECT_EQ(host.steps().currentStep, 0) << "one patch of two is not the goal";
  EXPECT_TRUE(stepsDone(log).empty());
  host.component<engine::Image>("Canvas/Patch2").setEnabled(true);
  host.step(10);
  EXPECT_EQ(stepsDone(log), std::vector<std::string>{"Level: step 1 of 2 done (Shampoo)"});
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
  EXPECT_EQ(stepsDone(log),
            (std::vector<std::string>{"Level: step 1 of 2 done (Shampoo)", "Level: step 2 of 2 done (Dryer)"}));
}

// A new tool comes only to a lifted finger: one still held from the last
// tool (or from anywhere) is let go first, so no drag carries on into it.
TEST(TreatmentSteps, TheNextToolWaitsForTheFingerToLift) {
  StepsHost host;
  const engine::Vec2 somewhere{400, 300};
  host.pointer().press(somewhere);
  host.step();
  host.steps().BeginSteps();
  host.step(3);
  EXPECT_FALSE(host.on("Tray/Shampoo")) << "not even the first tool comes under a held finger";
  host.release();
  EXPECT_TRUE(host.on("Tray/Shampoo"));

  host.pointer().press(somewhere);
  host.patch(1).setEnabled(true);
  host.patch(2).setEnabled(true);
  host.step(60);
  EXPECT_FALSE(host.on("Tray/Shampoo")) << "put away after its delay, held or not";
  EXPECT_FALSE(host.on("Tray/Dryer"));
  EXPECT_EQ(host.steps().currentStep, 0);
  host.release();
  EXPECT_TRUE(host.on("Tray/Dryer"));
  EXPECT_EQ(host.component<engine::Text>("Canvas/Hint").text(), "Dry it");
}

// The level screen stops game time under its instruction: self-beginning
// steps wait for it to run, so the first tool does not come under the panel.
TEST(TreatmentSteps, AutoBeginWaitsForGameTimeToRun) {
  struct Case {
    const char* name;
    bool autoBegin;
    float timeScale;
    bool begunAtOnce;
  };
  for (const Case& c : {Case{"no instruction", true, 1, true}, Case{"under the instruction", true, 0, false},
                        Case{"bound call only", false, 1, false}}) {
    SCOPED_TRACE(c.name);
    StepsHost host;
    host.steps().autoBegin = c.autoBegin;
    host.engine().time().timeScale = c.timeScale;
    host.step(3);
    EXPECT_EQ(host.on("Tray/Shampoo"), c.begunAtOnce);
    host.engine().time().timeScale = 1;  // the player presses play
    host.step(2);
    EXPECT_EQ(host.on("Tray/Shampoo"), c.autoBegin);
  }
}

// Hair pieces start in a hair colour of their own; a bottle step is done once
// each of its pieces has taken a new colour, also over an earlier bottle's.
TEST(TreatmentSteps, TintGoalWantsEveryImageRecolouredDuringTheStep) {
  StepsHost host;
  const engine::Color brown{0.8f, 0.6f, 0.4f, 1}, pink{0.9f, 0.02f, 0.9f, 1}, purple{0.5f, 0.1f, 0.8f, 1};
  host.patch(1).setColor(brown);
  host.patch(2).setColor(brown);
  auto tint = [&](const char* hint, const char* tool) {
    TreatmentStep s;
    s.hint = hint;
    s.tool = &host.object(tool);
    s.goal = TreatmentGoal::ImagesTinted;
    s.images = {&host.patch(1), &host.patch(2)};
    return s;
  };
  host.steps().steps = {tint("Pink", "Tray/Shampoo"), tint("Purple", "Tray/Dryer")};
  host.steps().BeginSteps();
  host.step(60);
  EXPECT_EQ(host.steps().currentStep, 0) << "the pieces' own colour is not a tint";

  host.patch(1).setColor(pink);
  host.step(60);
  EXPECT_EQ(host.steps().currentStep, 0) << "one piece of two";
  host.patch(2).setColor(pink);
  host.step(45);
  ASSERT_EQ(host.steps().currentStep, 1);

  host.patch(1).setColor(purple);
  host.step(60);
  EXPECT_EQ(host.steps().currentStep, 1) << "the second piece still wears the first bottle's colour";
  host.patch(2).setColor(purple);
  host.step(45);
  EXPECT_TRUE(host.steps().finished());
  EXPECT_EQ(host.finished(), 1);
}

}  // namespace
