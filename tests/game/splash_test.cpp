// The splash screen and the loading bars every scene change goes through.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/platform/os_services.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "engine/gfx/ui/image.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/splash";

struct SplashHost : TestHost {
  SplashHost() : TestHost(kContent, registerGameTypes) {}
  engine::Image& fill() { return component<engine::Image>("Canvas/Fill"); }
};

TEST(Splash, OpensTheNextSceneOnTheFrameItsBarIsFull) {
  SplashHost host;
  int switchedOn = -1;
  float fillBefore = 0;
  for (int frame = 1; frame <= 200 && switchedOn < 0; ++frame) {
    if (host.engine().scenes().activeSceneName() == "MySplashScreen") fillBefore = host.fill().fillAmount();
    host.step();
    if (host.engine().scenes().activeSceneName() != "MySplashScreen") switchedOn = frame;
  }
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "MyMainMenu");
  EXPECT_NEAR(switchedOn, 120, 1) << "2 s at 60 frames per second";
  // The frame before the switch left the bar one step short of full: the
  // switch came on the very frame it filled, not a frame later.
  EXPECT_LT(fillBefore, 1.0f);
  EXPECT_GE(fillBefore + 1.0f / 120, 1.0f - 1e-5f);
}

TEST(Splash, StartPutsTheEngineIntoItsPlayingState) {
  TestHost host(kContent, registerGameTypes);
  host.engine().time().timeScale = 0;
  host.engine().service<engine::Audio>().setPaused(true);
  host.engine().service<engine::Audio>().setMasterVolume(0.2f);
  engine::os().setMultiTouch(true);
  host.load("MySplashScreen");
  host.step();
  EXPECT_EQ(host.engine().time().timeScale, 1);
  EXPECT_FALSE(host.engine().service<engine::Audio>().paused());
  EXPECT_EQ(host.engine().service<engine::Audio>().masterVolume(), 1);
  EXPECT_TRUE(engine::os().keepAwake());
  EXPECT_FALSE(engine::os().multiTouch());
  EXPECT_TRUE(GameManager::Instance().Initialized);
}

TEST(Splash, ASecondStartInTheSameProcessDoesNotLoadAgain) {
  SplashHost host;  // the first start has loaded (and created) the file
  host.step();
  SaveData::Instance().Coins = 950;
  std::ofstream(VELMORA_SaveLoad::filePath()) << R"({"Coins": 5})";
  host.load("MySplashScreen");
  host.step();
  EXPECT_EQ(SaveData::Instance().Coins, 950);
}

}  // namespace
