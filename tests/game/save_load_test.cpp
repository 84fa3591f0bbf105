// The progress record and its file: defaults, the digest, what loading
// applies, the lock-list merge, damaged files, failing writes and crashes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "game/core/game_manager.h"
#include "game/core/load_guard.h"
#include "game/core/lock_list_merge.h"
#include "game/core/save_data.h"
#include "game/core/velmora_save_load.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;

class ProgressFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::uniqueTempDir("progress");
    engine::ProcessContext::reset(dir_);
  }
  void TearDown() override {
    engine::fileCalls() = engine::systemFileCalls();
    engine::ProcessContext::reset();
    std::filesystem::remove_all(dir_);
  }
  std::string file() const { return (dir_ / "SavedGame.json").string(); }
  std::string read() const {
    std::ifstream in(file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  nlohmann::json readJson() const { return nlohmann::json::parse(read()); }
  void write(const std::string& text) const { std::ofstream(file()) << text; }
  // A fresh process: new context on the same folder.
  void restart() const { engine::ProcessContext::reset(dir_); }

  std::filesystem::path dir_;
};

TEST_F(ProgressFile, AFreshStartWritesTheDefaults) {
  VELMORA_SaveLoad::LoadProgress();
  const auto j = readJson();
  EXPECT_EQ(j["Coins"], 700);
  EXPECT_EQ(j["LevelsUnlocked"], 1);
  for (const char* setting : {"isSound", "isMusic", "isVibration", "isRightControls"}) EXPECT_EQ(j[setting], true);
  EXPECT_EQ(j["Players"], nlohmann::json::array());
  EXPECT_EQ(j["UniCornMode2Items"].size(), 17u);
  for (auto& [name, list] : j["UniCornMode2Items"].items()) EXPECT_EQ(list, nlohmann::json::array()) << name;
  EXPECT_EQ(j["ProfileName"], "");
  EXPECT_TRUE(std::regex_match(j["hashOfSaveData"].get<std::string>(), std::regex("[0-9a-f]{64}")));
}

TEST_F(ProgressFile, MembersAreInRecordOrderAndPrettyPrinted) {
  VELMORA_SaveLoad::SaveProgress();
  const std::string text = read();
  const char* order[] = {"LevelsUnlocked", "EventsUnlocked", "SelectedAvatar", "ProfileName",
                         "ProfileCreated", "isSound", "isMusic", "isVibration", "isRightControls",
                         "Coins", "Players", "UniCornMode2Items", "SalonDressUpMode1Items",
                         "SalonDressUpMode2Items", "SalonDressUpItems", "hashOfSaveData"};
  size_t last = 0;
  for (const char* key : order) {
    const size_t at = text.find("\"" + std::string(key) + "\"");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_NE(text.find("\n  \"Coins\": 700"), std::string::npos) << "one member per line, indented";
}

TEST_F(ProgressFile, TheDigestCoversProgressOnly) {
  auto digest = [&] {
    VELMORA_SaveLoad::SaveProgress();
    return SaveData::Instance().hashOfSaveData;
  };
  SaveData& s = SaveData::Instance();
  const std::string first = digest();
  EXPECT_EQ(digest(), first) << "an unchanged record gives the same digest";
  s.isMusic = false;
  s.ProfileName = "Mia";
  EXPECT_EQ(digest(), first) << "settings and profile are not covered";
  s.Coins = 701;
  EXPECT_NE(digest(), first);
  s.Coins = 700;
  s.SalonDressUpItems.Dresslock.push_back(true);
  EXPECT_NE(digest(), first) << "lock lists are covered";
}

TEST_F(ProgressFile, HashGeneratorIsSha256InLowerCaseHex) {
  EXPECT_EQ(VELMORA_SaveLoad::HashGenerator("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(VELMORA_SaveLoad::HashGenerator(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(ProgressFile, LoadingAppliesOnlyTheMembersPresent) {
  SaveData::Instance().Coins = 1234;
  write(R"({"LevelsUnlocked": 4, "Players": [{"isLocked": false}], "Unknown": 1, "hashOfSaveData": "bad"})");
  LogCapture logs;
  VELMORA_SaveLoad::LoadProgress();
  SaveData& s = SaveData::Instance();
  EXPECT_EQ(s.Coins, 1234) << "a missing member keeps the value held";
  EXPECT_EQ(s.LevelsUnlocked, 4);
  ASSERT_EQ(s.Players.size(), 1u);
  EXPECT_FALSE(s.Players[0].isLocked);
  EXPECT_EQ(s.Players[0].playerName, "");
  EXPECT_TRUE(logs.lines.empty()) << "a wrong digest and extra keys load without complaint";
}

TEST_F(ProgressFile, ProgressSurvivesARestart) {
  SaveData::Instance().Coins = 950;
  SaveData::Instance().UniCornMode2Items.HairLock = {true, false};
  VELMORA_SaveLoad::SaveProgress();
  restart();
  EXPECT_EQ(SaveData::Instance().Coins, 700);
  VELMORA_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 950);
  EXPECT_EQ(SaveData::Instance().UniCornMode2Items.HairLock, (std::vector<bool>{true, false}));
}

TEST_F(ProgressFile, ResetWritesTheSameProgressBack) {
  SaveData::Instance().Coins = 800;
  VELMORA_SaveLoad::SaveProgress();
  const std::string before = read();
  VELMORA_SaveLoad::DeleteProgress();
  EXPECT_FALSE(std::filesystem::exists(file()));
  VELMORA_SaveLoad::LoadProgress();
  EXPECT_EQ(read(), before);
  VELMORA_SaveLoad::DeleteProgress();
  VELMORA_SaveLoad::DeleteProgress();  // no file: nothing happens
}

TEST_F(ProgressFile, TheLoadGuardLoadsOncePerProcess) {
  SaveData::Instance().Coins = 900;
  VELMORA_SaveLoad::SaveProgress();
  restart();
  ensureProgressLoaded();
  EXPECT_EQ(SaveData::Instance().Coins, 900);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  write(R"({"Coins": 5})");
  ensureProgressLoaded();
  EXPECT_EQ(SaveData::Instance().Coins, 900) << "a second guard in the same process does not load";
}

TEST_F(ProgressFile, DamagedFilesApplyNothingAndAreKeptAside) {
  struct Case { const char* name; std::string text; };
  const Case cases[] = {
      {"truncated", R"({"Coins": 5, "LevelsUnlocked": )"},
      {"not JSON", "coins = lots"},
      {"coins as text", R"({"Coins": "many", "LevelsUnlocked": 9})"},
      {"coins too big", R"({"LevelsUnlocked": 9, "Coins": 1e12})"},
      {"array for an object", R"({"LevelsUnlocked": 9, "UniCornMode2Items": [true]})"},
      {"array at the top", "[1, 2, 3]"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const Case& c : cases) {
    TearDown();  // each case on a fresh folder and process
    SetUp();
    SaveData::Instance().Coins = 777;
    write(c.text);
    LogCapture logs;
    VELMORA_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 777) << c.name;
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 1) << c.name << ": nothing of the file is applied";
    EXPECT_TRUE(logs.contains("cannot be used")) << c.name;
    std::ifstream aside(file() + ".damaged");
    std::stringstream kept;
    kept << aside.rdbuf();
    EXPECT_EQ(kept.str(), c.text) << c.name << ": the damaged file is kept";
    EXPECT_EQ(readJson()["Coins"], 777) << c.name << ": the file is written again from the record";
  }
}

TEST_F(ProgressFile, ALaterDamageDoesNotOverwriteAnEarlierCopy) {
  write("first damage");
  VELMORA_SaveLoad::LoadProgress();
  write("second damage");
  VELMORA_SaveLoad::LoadProgress();
  std::ifstream first(file() + ".damaged"), second(file() + ".damaged.1");
  std::string a, b;
  std::getline(first, a);
  std::getline(second, b);
  EXPECT_EQ(a, "first damage");
  EXPECT_EQ(b, "second damage");
}

// --- failing writes

int g_failErrno = 0;
int failingOpen(const char*, int, mode_t) { errno = g_failErrno; return -1; }
ssize_t failingWrite(int, const void*, size_t) { errno = g_failErrno; return -1; }
ssize_t shortThenFailingWrite(int fd, const void* data, size_t size) {
  static bool wroteHalf = false;
  if (!wroteHalf && size > 1) {
    wroteHalf = true;
    return engine::systemFileCalls().write(fd, data, size / 2);
  }
  wroteHalf = false;
  errno = g_failErrno;
  return -1;
}
int failingFsync(int) { errno = g_failErrno; return -1; }
int failingRename(const char*, const char*) { errno = g_failErrno; return -1; }

TEST_F(ProgressFile, AFailedSaveLeavesTheOldFileAndTheRecord) {
  struct Step { const char* name; void (*inject)(engine::FileCalls&); };
  const Step steps[] = {
      {"open", [](engine::FileCalls& c) { c.open = failingOpen; }},
      {"write", [](engine::FileCalls& c) { c.write = failingWrite; }},
      {"short write", [](engine::FileCalls& c) { c.write = shortThenFailingWrite; }},
      {"fsync", [](engine::FileCalls& c) { c.fsync = failingFsync; }},
      {"rename", [](engine::FileCalls& c) { c.rename = failingRename; }},
  };
  for (int err : {EIO, ENOSPC}) {
    for (const Step& step : steps) {
      TearDown();
      SetUp();
      VELMORA_SaveLoad::SaveProgress();
      const std::string before = read();
      const std::string hashBefore = SaveData::Instance().hashOfSaveData;
      g_failErrno = err;
      step.inject(engine::fileCalls());
      SaveData::Instance().Coins = 12345;
      LogCapture logs;
      VELMORA_SaveLoad::SaveProgress();
      engine::fileCalls() = engine::systemFileCalls();
      EXPECT_EQ(read(), before) << step.name << ": the old file stays whole";
      EXPECT_TRUE(logs.contains(std::strerror(err))) << step.name;
      EXPECT_EQ(SaveData::Instance().Coins, 12345) << step.name;
      EXPECT_EQ(SaveData::Instance().hashOfSaveData, hashBefore) << step.name;
      size_t leftovers = 0;
      for (auto& entry : std::filesystem::directory_iterator(dir_))
        leftovers += entry.path().filename().string().find(".tmp") != std::string::npos;
      EXPECT_EQ(leftovers, 0u) << step.name << ": no temporary file is left";
      VELMORA_SaveLoad::SaveProgress();
      EXPECT_EQ(readJson()["Coins"], 12345) << step.name << ": the next save goes through";
    }
  }
}

TEST_F(ProgressFile, AKilledSaverLeavesOneCompleteRecord) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 200; ++round) {
    const int base = 1000 + round * 100000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) {
        SaveData::Instance().Coins = base + i;
        VELMORA_SaveLoad::SaveProgress();
      }
    }
    usleep(std::uniform_int_distribution<int>(200, 3000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!std::filesystem::exists(file())) continue;  // killed before its first rename
    const auto j = nlohmann::json::parse(read(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "round " << round;
    ASSERT_TRUE(j.contains("hashOfSaveData")) << "round " << round;
    const int coins = j["Coins"].get<int>();
    EXPECT_GE(coins, base) << "round " << round << ": a value this round's child saved";
    EXPECT_LT(coins, base + 100000) << "round " << round;
    std::filesystem::remove(file());
  }
}

// --- the lock-list merge

struct Item {
  bool isLocked;
};

TEST(LockListMerge, GrowsWithSceneFlagsAndKeepsStoredOnes) {
  std::vector<bool> stored = {false, true};
  std::vector<Item> items = {{true}, {true}, {false}, {true}};
  mergeLockList(stored, items, [](Item& i) -> bool& { return i.isLocked; });
  EXPECT_EQ(stored, (std::vector<bool>{false, true, false, true}));
  EXPECT_FALSE(items[0].isLocked) << "the stored flag wins over the scene's";
  EXPECT_TRUE(items[1].isLocked);
}

TEST(LockListMerge, EntriesBeyondTheItemsStay) {
  std::vector<PlayerProps> stored(3);
  stored[2].isLocked = false;
  std::vector<Item> items = {{false}};
  mergeLockList(stored, items, [](Item& i) -> bool& { return i.isLocked; });
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_FALSE(stored[2].isLocked);
  EXPECT_TRUE(items[0].isLocked);
}

TEST_F(ProgressFile, MergedEntriesBeyondTheItemsSurviveSaves) {
  SaveData::Instance().Players.resize(5);
  std::vector<Item> items = {{false}, {false}};
  mergeLockList(SaveData::Instance().Players, items, [](Item& i) -> bool& { return i.isLocked; });
  VELMORA_SaveLoad::SaveProgress();
  restart();
  VELMORA_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Players.size(), 5u);
}

}  // namespace
