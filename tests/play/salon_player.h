// A player at the salon, for whole-play tests: she presses each tool where
// it waits, holds it and moves it over what it works on, and lifts her
// finger where she is before the next tool, through the real pointer path,
// one frame at a time. The pointer is a finger: she never hovers. The scene
// tells her where things are (the tool's place, the trigger boxes of the
// targets) and which tool the level offers now; whether anything happens is
// left entirely to the game.
//
//   SalonPlayer player(host);
//   player.startPlaying();       // presses Play under the instruction, if any
//   player.playLevel();          // every treatment step, then waits for the panel
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/screen_space.h"
#include "engine/gfx/ui/text.h"
#include "engine/physics/box_collider_2d.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/salon/drag.h"
#include "game/salon/treatment_steps.h"
#include "game/salon/salon_level_screen.h"
#include "tests/support/test_host.h"

namespace salon_play {

inline const std::string kController = "LevelScreen/Controller";
inline const std::string kPanels = "LevelScreen/Canvas/";

// A point right of the chair, clear of every target, where a scene's test
// may take a tool off the hair before letting go.
inline const engine::Vec2 kRestPoint = engine::worldToReference({620, -160});

// The progress file as saved, parsed.
inline nlohmann::json savedProgress() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  EXPECT_TRUE(in.good()) << "no progress file at " << VELMORA_SaveLoad::filePath();
  return in.good() ? nlohmann::json::parse(in) : nlohmann::json();
}

// After level 1: the reward is in the record, the panel, the top bar and the
// saved file, and level 2 is open.
inline void expectFirstLevelPaid(testing_support::TestHost& host, int coinsBefore, int reward) {
  auto text = [&](const std::string& path) { return host.component<engine::Text>(kPanels + path).text(); };
  EXPECT_EQ(SaveData::Instance().Coins, coinsBefore + reward);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
  EXPECT_EQ(text("LevelCompletePanel/Reward/Coins"), std::to_string(reward));
  EXPECT_EQ(text("TopBar/Coins"), std::to_string(coinsBefore + reward));
  const nlohmann::json saved = savedProgress();
  EXPECT_EQ(saved.value("Coins", -1), coinsBefore + reward);
  EXPECT_EQ(saved.value("LevelsUnlocked", -1), 2);
}

class SalonPlayer {
 public:
  explicit SalonPlayer(testing_support::TestHost& host) : host_(host) {}

  ZEM_GameController& controller() { return host_.component<ZEM_GameController>(kController); }

  // The level being played: the one level content the screen kept and switched on.
  engine::GameObject& level() {
    for (const auto& l : controller().gameplay_Level_Props)
      if (l.gameLevel && l.gameLevel->activeInHierarchy()) return *l.gameLevel;
    throw std::runtime_error("no level content is switched on");
  }
  TreatmentSteps& steps() { return *level().getComponent<TreatmentSteps>(); }
  const TreatmentStep& step() { return steps().steps.at(steps().currentStep); }

  bool shown(const std::string& panel) { return host_.object(kPanels + panel).activeInHierarchy(); }

  // Play under the instruction panel, when the level opens with one.
  void startPlaying() {
    if (shown("InstructionPanel")) host_.click(kPanels + "InstructionPanel/Play");
    host_.step();
  }

  // The middle of an object's trigger box, in reference pixels.
  engine::Vec2 boxPoint(const engine::GameObject& target) {
    const auto* box = target.getComponent<engine::BoxCollider2D>();
    if (!box) throw std::runtime_error("'" + target.path() + "' has no trigger box");
    const engine::WorldBox w = box->worldBox();
    engine::Vec2 middle{0, 0};
    for (const engine::Vec2& c : w.corner) middle = middle + c * 0.25f;
    return engine::worldToReference(middle);
  }

  // With the finger down: the tool she holds goes along.
  void moveTo(engine::Vec2 point, int frames = 1) {
    const engine::Vec2 from = host_.pointer().screenPosition();
    for (int i = 1; i <= frames; ++i) {
      host_.pointer().move(from + (point - from) * (static_cast<float>(i) / frames));
      host_.step();
    }
  }

  // Onto the target's box, resting there a moment.
  void visit(const engine::GameObject& target) {
    moveTo(boxPoint(target), 3);
    host_.step(2);
  }

  // Rubs across the target, side to side, one contact per pass, until `done`
  // holds; returns the passes it took (or maxPasses + 1 if it never did).
  int rubAcross(const engine::GameObject& target, const std::function<bool()>& done, int maxPasses = 20) {
    const engine::Vec2 middle = boxPoint(target);
    const engine::Vec2 reach{170, 0};  // past the box and the tool's own box on either side
    moveTo(middle - reach, 4);
    for (int pass = 1; pass <= maxPasses; ++pass) {
      moveTo(middle + (pass % 2 ? reach : reach * -1.0f), 8);
      if (done()) return pass;
    }
    return maxPasses + 1;
  }

  // The objects of the level a tool acts on, by their names.
  std::vector<engine::GameObject*> targetsNamed(const std::string& name) {
    std::vector<engine::GameObject*> found;
    collect(level(), name, found);
    return found;
  }

  engine::GameObject& tool() { return *step().tool; }

  // Where a step's tool is taken, one place after another; empty for a step
  // that is rubbed (its hair is the place).
  std::vector<engine::GameObject*> stepTargets(const TreatmentStep& s) {
    std::vector<engine::GameObject*> places;
    switch (s.goal) {
      case TreatmentGoal::ImagesShown:
      case TreatmentGoal::ImagesTinted:
        for (const auto& image : s.images) places.push_back(&image->gameObject());
        break;
      case TreatmentGoal::TargetsConsumed:
        places = targetsNamed(s.tool->name() == "Scissor" ? "CuttingHair" : "Soap");
        break;
      case TreatmentGoal::ObjectShown:
        places = targetsNamed("DryerHair");
        break;
      case TreatmentGoal::HairParameters:
        break;
    }
    return places;
  }

  // Presses the current step's tool where it waits; from then on it is
  // under her finger.
  void pickUp() {
    ASSERT_TRUE(host_.stepUntil([&] { return tool().activeInHierarchy(); }, 5)) << "no tool is offered";
    ASSERT_FALSE(host_.pointer().isDown()) << "a tool was offered to a finger still down";
    host_.press(tool().path());
    ASSERT_EQ(host_.pointer().pressedObject(), &tool()) << "the press did not land on " << tool().path();
  }

  // Works the current step with its tool until the step is over; returns the
  // rubbing passes it took (0 for steps that are not rubbed).
  int playStep() {
    const int index = steps().currentStep;
    const TreatmentStep& s = step();
    const std::string toolName = s.tool->name();
    int passes = 0;
    pickUp();
    if (s.goal == TreatmentGoal::HairParameters) {
      passes = rubAcross(s.hair->gameObject(), [&] {
        return std::all_of(s.parameters.begin(), s.parameters.end(),
                           [&](const std::string& p) { return s.hair->getFloat(p) >= s.top; });
      });
    } else {
      for (engine::GameObject* t : stepTargets(s)) visit(*t);
    }
    host_.release();  // where she is: the next tool waits for it
    EXPECT_TRUE(host_.stepUntil([&] { return steps().currentStep != index; }, 120))
        << "step " << index << " (" << toolName << ") did not reach its goal";
    return passes;
  }

  // Every step of the level, then the wait for the result panel.
  void playLevel() {
    ASSERT_TRUE(host_.stepUntil([&] { return steps().currentStep >= 0; }, 10)) << "the treatment did not begin";
    while (!steps().finished() && !::testing::Test::HasFailure()) playStep();
  }

 private:
  static void collect(engine::GameObject& o, const std::string& name, std::vector<engine::GameObject*>& out) {
    if (o.name() == name) {
      const auto* box = o.getComponent<engine::BoxCollider2D>();
      if (o.activeInHierarchy() && box && box->enabled()) out.push_back(&o);
    }
    for (const auto& c : o.children()) collect(*c, name, out);
  }

  testing_support::TestHost& host_;
};

}  // namespace salon_play
