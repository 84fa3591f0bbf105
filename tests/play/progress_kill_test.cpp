// Kills a whole salon play at random moments, hundreds of times in a row on
// one data folder: each child process starts the game at its first scene (the
// prompt before the game, accepted once beforehand, hands over to the splash,
// which loads the progress the last one left), goes to level selection and plays
// level 1 of wash and dry again and again, earning and saving coins, until it
// is killed with SIGKILL. After every kill the file parses, no coin saved
// before is lost, and the next start leaves no temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "tests/play/salon_player.h"
#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

constexpr int kKills = 300;
const std::string kFirstCard = "Canvas/UI/Carousel/Panel0";

// The child tells the parent of each save of the progress file, so that a
// kill comes after a chosen number of saves whatever the machine's load.
int g_savesPipe = -1;
int renameAndTell(const char* from, const char* to) {
  const int result = engine::systemFileCalls().rename(from, to);
  if (result == 0 && std::string_view(to).ends_with("SavedGame.json")) {
    const char saved = 1;
    if (::write(g_savesPipe, &saved, 1) < 0) _exit(6);
  }
  return result;
}

bool on(TestHost& host, const std::string& scene) { return host.engine().scenes().activeSceneName() == scene; }

// The child: plays until killed. Exits only when the play cannot go on.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder) {
  engine::fileCalls().rename = renameAndTell;
  TestHost host({}, registerGameTypes);
  engine::ProcessContext::reset(folder);  // before the splash's first frame loads the progress
  if (!host.stepUntil([&] { return on(host, "MyMainMenu"); }, 400)) _exit(2);
  host.click("op:PlayBtn");
  for (;;) {
    if (!host.stepUntil([&] { return on(host, "MyLevelSelection"); }, 600)) _exit(3);
    host.step();
    host.click(kFirstCard + "/Levels/Level1");
    if (!host.stepUntil([&] { return on(host, "SalonMode1"); }, 600)) _exit(4);
    salon_play::SalonPlayer player(host);
    host.step(30);  // she reads the instruction before pressing Play
    player.startPlaying();
    player.playLevel();
    if (!host.stepUntil([&] { return player.shown("LevelCompletePanel"); }, 600)) _exit(5);
    host.click(salon_play::kPanels + "LevelCompletePanel/Menu");
  }
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ProgressKill, AKilledPlayNeverLosesSavedCoinsNorLeavesATemporaryFile) {
  const std::filesystem::path folder = testing_support::uniqueTempDir("kill");
  testing_support::writeAcceptedConsent(folder);
  const std::filesystem::path file = folder / "SavedGame.json";
  const std::filesystem::path childTemp = testing_support::uniqueTempDir("kill-children");
  std::mt19937 rng(20261224);
  // A kill comes after 0 to 4 saves (a level saves about three times) and a
  // little more: in the splash, the menus, the middle of a level and its
  // saves.
  std::uniform_int_distribution<int> killAfterSaves(0, 4);
  std::uniform_int_distribution<int> thenMicros(0, 4000);
  int savedCoins = 0, rises = 0, leftovers = 0;
  const auto began = std::chrono::steady_clock::now();
  std::fflush(nullptr);  // nothing buffered is written twice by the children
  for (int round = 0; round < kKills; ++round) {
    int saves[2];
    ASSERT_EQ(pipe(saves), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saves[0]);
      g_savesPipe = saves[1];
      setenv("TMPDIR", childTemp.c_str(), 1);
      // The child's log lines would drown the test's output.
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      playUntilKilled(folder);
    }
    close(saves[1]);
    char told = 0;
    for (int n = killAfterSaves(rng); n > 0 && read(saves[0], &told, 1) == 1; --n) {
    }
    usleep(thenMicros(rng));
    kill(child, SIGKILL);
    close(saves[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A killed child never removes the folders its TestHost made.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(childTemp, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the play stopped by itself, status "
                                     << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    if (!std::filesystem::exists(file)) {
      ASSERT_EQ(savedCoins, 0) << "round " << round << ": the progress file went away";
      continue;  // killed before the first save
    }
    const auto saved = nlohmann::json::parse(readText(file), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << "round " << round << ": the file always parses";
    const int coins = saved.value("Coins", -1);
    ASSERT_GE(coins, savedCoins) << "round " << round << ": coins never go down";
    rises += coins > savedCoins;
    savedCoins = coins;

    for (const auto& entry : std::filesystem::directory_iterator(folder))
      leftovers += engine::isTemporaryFileName(entry.path().filename().string());
    // The next start: it reads the same coins and removes what a killed
    // save left behind.
    engine::ProcessContext::reset(folder);
    VELMORA_SaveLoad::LoadProgress();
    ASSERT_EQ(SaveData::Instance().Coins, coins) << "round " << round;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      ASSERT_FALSE(engine::isTemporaryFileName(name)) << "round " << round << ": " << name << " is left";
      ASSERT_EQ(name.find(".damaged"), std::string::npos) << "round " << round << ": a kill damaged the file";
    }
    engine::ProcessContext::reset();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("[ kills    ] %d kills in %.1f s; the saved balance rose %d times, to %d coins; %d temporary files "
              "left by kills were removed at the next start\n",
              kKills, seconds, rises, savedCoins, leftovers);
  EXPECT_GT(rises, kKills / 20) << "the children got far enough to earn and save";
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(childTemp);
}

}  // namespace
