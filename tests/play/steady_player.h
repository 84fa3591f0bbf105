// A steady player at the salon: the pace a player who knows the game keeps
// with a mouse, used to measure how long each level takes and so to set its
// clock and its stars. She reads each new hint, reaches for the tool on the
// tray, presses it, moves it from target to target at a hand's speed, rubs at
// a hand's speed, and lets go where she is. The SalonPlayer says where things
// are; this only adds the human timing around the same pointer path.
//
//   SteadyPlayer steady(host, player);
//   player.startPlaying();
//   const double seconds = steady.playLevel();  // game seconds until the job is done
//
// expectSteadyPlayPaid plays one level that way to its result panel and
// checks what the player is paid and shown.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/screen_space.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/game_types.h"
#include "game/salon/star_rating.h"
#include "tests/play/salon_player.h"
#include "tests/support/log_capture.h"

namespace salon_play {

struct Pace {
  double readHint = 0.6;     // seconds to read a new hint and find its tool
  double settle = 0.2;       // seconds every aimed move takes on top of its travel
  double handSpeed = 1000;   // reference pixels a second while moving to a target
  double dwell = 0.1;        // seconds held still on each target
  double rubPass = 0.3;      // seconds for one pass across the hair
};

class SteadyPlayer {
 public:
  SteadyPlayer(testing_support::TestHost& host, SalonPlayer& player, Pace pace = {})
      : host_(host), player_(player), pace_(pace) {}

  // Plays every step; returns the game seconds from the first frame of play
  // until the last step's goal has been reached and the level reports done.
  double playLevel() {
    const double begun = host_.engine().time().time;
    EXPECT_TRUE(host_.stepUntil([&] { return player_.steps().currentStep >= 0; }, 10))
        << "the treatment did not begin";
    while (!player_.steps().finished() && !::testing::Test::HasFailure()) playStep();
    return host_.engine().time().time - begun;
  }

  void wait(double seconds) { host_.step(frames(seconds)); }

 private:
  int frames(double seconds) const { return std::max(1, static_cast<int>(std::lround(seconds * 60))); }

  // An aimed move: travel at the hand's speed plus the time to settle on it.
  void glide(engine::Vec2 to) {
    const engine::Vec2 from = host_.pointer().screenPosition();
    const engine::Vec2 d = to - from;
    const double distance = std::sqrt(d.x * d.x + d.y * d.y);
    player_.moveTo(to, frames(pace_.settle + distance / pace_.handSpeed));
  }

  void playStep() {
    const int index = player_.steps().currentStep;
    const TreatmentStep& s = player_.step();
    wait(pace_.readHint);
    ASSERT_TRUE(host_.stepUntil([&] { return player_.tool().activeInHierarchy(); }, 5)) << "no tool is offered";
    glide(host_.pointer().screenPointOf(player_.tool()));
    host_.pointer().press(host_.pointer().screenPointOf(player_.tool()));
    host_.step();
    if (s.goal == TreatmentGoal::HairParameters) {
      const engine::Vec2 middle = player_.boxPoint(s.hair->gameObject());
      const engine::Vec2 reach{170, 0};
      glide(middle - reach);
      for (int pass = 1; pass <= 40 && !reached(s); ++pass)
        player_.moveTo(middle + (pass % 2 ? reach : reach * -1.0f), frames(pace_.rubPass));
    } else {
      for (engine::GameObject* t : player_.stepTargets(s)) visit(*t);
    }
    host_.release();
    EXPECT_TRUE(host_.stepUntil([&] { return player_.steps().currentStep != index; }, 120))
        << "step " << index << " (" << s.tool->name() << ") did not reach its goal";
  }

  void visit(const engine::GameObject& target) {
    glide(player_.boxPoint(target));
    wait(pace_.dwell);
  }

  static bool reached(const TreatmentStep& s) {
    return std::all_of(s.parameters.begin(), s.parameters.end(),
                       [&](const std::string& p) { return s.hair->getFloat(p) >= s.top; });
  }

  testing_support::TestHost& host_;
  SalonPlayer& player_;
  Pace pace_;
};

// Level `level` of `scene`, opened as the earlier levels left the progress,
// played steadily after she dawdles `dawdleShare` of its clock (or par):
// its panel shows, the coins shown are the coins added (the win reward, and
// on a level with a clock a bonus for the time left), the next level opens
// (after the last, nothing more), the file holds it all, and the panel shows
// `stars`.
inline void expectSteadyPlayPaid(const std::string& scene, int level, double dawdleShare, int stars) {
  SCOPED_TRACE(scene + " level " + std::to_string(level + 1) + ", dawdling " + std::to_string(dawdleShare));
  testing_support::LogCapture log;
  testing_support::TestHost host({}, registerGameTypes);
  GameManager::Instance().selectedLevel = level;
  SaveData::Instance().LevelsUnlocked = level + 1;
  ASSERT_TRUE(host.load(scene));
  host.step();
  SalonPlayer player(host);
  SteadyPlayer steady(host, player);
  const Gameplay_Level_Props props = player.controller().gameplay_Level_Props.at(level);
  const bool last = level + 1 == static_cast<int>(player.controller().gameplay_Level_Props.size());
  const std::string panel = last ? "GameCompletePanel" : "LevelCompletePanel";
  const int coinsBefore = SaveData::Instance().Coins;

  player.startPlaying();
  steady.wait(dawdleShare * props.timeInSeconds);
  steady.playLevel();
  ASSERT_TRUE(host.stepUntil([&] { return player.shown(panel); }, 300)) << "no " << panel;

  auto text = [&](const std::string& path) { return host.component<engine::Text>(kPanels + path).text(); };
  const int paid = SaveData::Instance().Coins - coinsBefore;
  if (props.isTimeBased) {
    EXPECT_GE(paid, props.winReward);
    EXPECT_LT(paid, props.winReward + props.timeReward);
  } else {
    EXPECT_EQ(paid, props.winReward);
  }
  EXPECT_EQ(text(panel + "/Reward/Coins"), std::to_string(paid));
  EXPECT_EQ(text("TopBar/Coins"), std::to_string(coinsBefore + paid));
  const int unlocked = last ? level + 1 : level + 2;
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, unlocked);
  const nlohmann::json saved = savedProgress();
  EXPECT_EQ(saved.value("Coins", -1), coinsBefore + paid);
  EXPECT_EQ(saved.value("LevelsUnlocked", -1), unlocked);
  EXPECT_EQ(host.component<StarRating>(kPanels + panel + "/Stars").stars, stars);
  EXPECT_FLOAT_EQ(host.component<engine::Image>(kPanels + panel + "/Stars/Lit").fillAmount(), stars / 3.0f);
  EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
}

}  // namespace salon_play
