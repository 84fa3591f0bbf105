// How long each salon level takes a steady player (tests/play/steady_player.h),
// against what the levels are meant to be: first levels short and easy,
// second ones in between, third ones 30–45 s of work; every clock (and the
// par of a level without one) about 1.5 × that time, so a steady player
// earns three stars with a third of the clock to spare.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "tests/play/steady_player.h"
#include "tests/support/log_capture.h"

namespace {

using salon_play::SalonPlayer;
using salon_play::SteadyPlayer;
using testing_support::LogCapture;
using testing_support::TestHost;

TEST(SalonTiming, ASteadyPlayerTakesEachLevelItsShareOfTimeAndEarnsThreeStars) {
  struct Case {
    const char* scene;
    int level;  // 0-based
    double atLeast, atMost;  // seconds of play
  };
  const Case cases[] = {
      {"SalonMode1", 0, 6, 15}, {"SalonMode1", 1, 15, 28}, {"SalonMode1", 2, 30, 45},
      {"SalonMode2", 0, 6, 15}, {"SalonMode2", 1, 15, 28}, {"SalonMode2", 2, 30, 45},
      {"SalonMode3", 0, 6, 15}, {"SalonMode3", 1, 15, 28}, {"SalonMode3", 2, 30, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level + 1));
    LogCapture log;
    TestHost host({}, registerGameTypes);
    GameManager::Instance().selectedLevel = c.level;
    ASSERT_TRUE(host.load(c.scene));
    host.step();
    SalonPlayer player(host);
    SteadyPlayer steady(host, player);
    player.startPlaying();
    const double seconds = steady.playLevel();
    const ZEM_GameController& screen = player.controller();
    const int par = screen.gameplay_Level_Props[c.level].timeInSeconds;
    std::printf("[ steady   ] %s level %d: %.1f s of play, clock or par %d s (%.2f x)\n", c.scene, c.level + 1,
                seconds, par, par / seconds);

    EXPECT_GE(seconds, c.atLeast);
    EXPECT_LE(seconds, c.atMost);
    EXPECT_NEAR(par / seconds, 1.5, 0.15) << "the clock is about 1.5 x a steady player's time";
    EXPECT_EQ(screen.levelStars, 3);
    EXPECT_TRUE(log.lines.empty()) << "first problem logged: " << log.lines.front();
  }
}

}  // namespace
