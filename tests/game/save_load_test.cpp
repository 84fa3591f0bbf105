// The progress record and its file: defaults, the digest, what loading
// applies, the lock-list merge, damaged files, failing writes and crashes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "game/core/game_manager.h"
#include "game/core/load_guard.h"
#include "game/core/lock_list_merge.h"
#include "game/core/save_data.h"
#include "game/core/save_problem.h"
#include "game/game_types.h"
#include "game/core/velmora_save_load.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;

// Drives the real load and save code on a temporary folder and checks both the record in memory
// and the files on disk. Each test gets its own folder and a new process context, and restart()
// stands in for a new start of the game on the same files. Faults come from hand-written files,
// from replaced system calls in engine::fileCalls() and from child processes that are killed. That
// table and the context are shared by the whole process, so TearDown puts them back. The last
// tests cover mergeLockList, which matches stored locks with a scene's items.
class ProgressFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::uniqueTempDir("progress");
    engine::ProcessContext::reset(dir_);
  }
  void TearDown() override {
    // The real calls come back first, so an injected fault cannot reach the clean-up or the next
    // test, even when a test stopped halfway.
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
  // The stream is a temporary that closes at the end of the statement, so the whole text is in the
  // file before a load reads it. Any earlier content is replaced.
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
  // 64 lower-case hex digits are the 32 bytes of a SHA-256 digest.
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
    // The search includes the quotes, so a key is not found inside a longer one. It returns the
    // first match, so a key must not turn up earlier as the name of a nested member either.
    const size_t at = text.find("\"" + std::string(key) + "\"");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_NE(text.find("\n  \"Coins\": 700"), std::string::npos) << "one member per line, indented";
}

TEST_F(ProgressFile, TheDigestCoversProgressOnly) {
  // The digest in the record is renewed by a save, so it has to save before reading it.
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
  // The coins go back to their first value, so that the lock list alone can account for the
  // different digest.
  s.Coins = 700;
  s.SalonDressUpItems.Dresslock.push_back(true);
  EXPECT_NE(digest(), first) << "lock lists are covered";
}

TEST_F(ProgressFile, HashGeneratorIsSha256InLowerCaseHex) {
  // A well-known SHA-256 test value, which shows any change of algorithm, of letter case or of the
  // bytes that are hashed.
  EXPECT_EQ(VELMORA_SaveLoad::HashGenerator("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(VELMORA_SaveLoad::HashGenerator(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(ProgressFile, LoadingAppliesOnlyTheMembersPresent) {
  // Neither the default of 700 nor a value in the file, so a load that reset missing members to
  // their defaults would show.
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
  // Shows that the restart really dropped the record; otherwise the 950 below could be left over
  // from memory.
  EXPECT_EQ(SaveData::Instance().Coins, 700);
  VELMORA_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Coins, 950);
  EXPECT_EQ(SaveData::Instance().UniCornMode2Items.HairLock, (std::vector<bool>{true, false}));
}

TEST_F(ProgressFile, ResetWritesTheSameProgressBack) {
  VELMORA_SaveLoad::LoadProgress();  // as every run starts
  SaveData::Instance().Coins = 800;
  VELMORA_SaveLoad::SaveProgress();
  const std::string before = read();
  // Deleting removes files and leaves the record alone, so the next load finds nothing and writes
  // the record out again. The older generations must go as well: SavedGame.json.1 holds the 700
  // coins of the first load, and restoring from it would lose the 800.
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
  // A different value on disk makes a second load visible: the coins would drop from 900 to 5.
  write(R"({"Coins": 5})");
  ensureProgressLoaded();
  EXPECT_EQ(SaveData::Instance().Coins, 900) << "a second guard in the same process does not load";
}

TEST_F(ProgressFile, DamagedFilesApplyNothingAndAreKeptAside) {
  struct Case { const char* name; std::string text; };
  // Each text fails as a whole, so even members that come before the fault must not be applied:
  // LevelsUnlocked stays 1 although the last text gives 9 ahead of the bad number. The 100000
  // brackets would exhaust the stack of a parser that recurses without a limit.
  const Case cases[] = {
      {"truncated", R"({"Coins": 5, "LevelsUnlocked": )"},
      {"not JSON", "coins = lots"},
      {"array at the top", "[1, 2, 3]"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
      {"a number beyond double", R"({"LevelsUnlocked": 9, "Coins": 1e400})"},
  };
  for (const Case& c : cases) {
    // gtest runs SetUp once per test, not per case, so the loop calls the pair itself. Without it
    // the .damaged files and the record of one case would reach the next.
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
  // The first load has already put a good file in place, so this damages the file anew and forces
  // a second copy aside.
  write("second damage");
  VELMORA_SaveLoad::LoadProgress();
  std::ifstream first(file() + ".damaged"), second(file() + ".damaged.1");
  std::string a, b;
  std::getline(first, a);
  std::getline(second, b);
  EXPECT_EQ(a, "second damage") << "the newest is .damaged";
  EXPECT_EQ(b, "first damage");
}

// A file of real progress: 5000 coins, three open levels, two unlocks.
const char* kProgress = R"({"LevelsUnlocked": 3, "Coins": 5000,
  "Players": [{"isLocked": false}, {"isLocked": true}],
  "UniCornMode2Items": {"HairLock": [false, true, true]}%s})";

// Puts extra just before the closing brace. It must be empty or start with a comma, or the result
// is no longer JSON. The marker is replaced as plain text and not by printf, so percent signs in
// extra do no harm.
std::string progressWith(const std::string& extra) {
  std::string text = kProgress;
  text.replace(text.find("%s"), 2, extra);
  return text;
}

// The size checks protect the indexing below them. A failed ASSERT leaves only this function, and
// the calling test goes on.
void expectTheFilesProgress(const std::string& name) {
  const SaveData& s = SaveData::Instance();
  EXPECT_EQ(s.Coins, 5000) << name;
  EXPECT_EQ(s.LevelsUnlocked, 3) << name;
  ASSERT_GE(s.Players.size(), 1u) << name;
  EXPECT_FALSE(s.Players[0].isLocked) << name << ": an unlock of the file";
  ASSERT_GE(s.UniCornMode2Items.HairLock.size(), 1u) << name;
  EXPECT_FALSE(s.UniCornMode2Items.HairLock[0]) << name << ": an unlock of the file";
}

TEST_F(ProgressFile, ABadMemberCostsThatMemberOnly) {
  // 40 levels are already over the limit for one member, while 100000 would also threaten the
  // stack. Both stay balanced, so the text is still JSON and only the member that holds them is
  // lost.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  const std::string hostile = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* name;
    std::string extra;     // appended to the good members
    const char* named;     // the log line names it
  };
  // Unlike the damaged files above, these texts can be parsed, so the loss must stop at the member
  // named. 1e12 is a valid number but far beyond the 2147483647 that a 32-bit int can hold.
  const Case cases[] = {
      {"a member nothing reads, wrongly typed", R"(, "EventsUnlocked": "lots")", "EventsUnlocked"},
      {"a profile name as a number", R"(, "ProfileName": 5)", "ProfileName"},
      {"an int out of range", R"(, "SelectedAvatar": 1e12)", "SelectedAvatar"},
      {"an array for an object", R"(, "SalonDressUpItems": [true])", "SalonDressUpItems"},
      {"nested over the limit inside one member", R"(, "SelectedAvatar": )" + deep, "SelectedAvatar"},
      {"nested 100000 deep inside one member", R"(, "ProfileName": )" + hostile, "ProfileName"},
      {"a deep unknown member", R"(, "Extra": {"a": )" + deep + "}", "Extra"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const std::string text = progressWith(c.extra);
    write(text);
    LogCapture logs;
    VELMORA_SaveLoad::LoadProgress();
    expectTheFilesProgress(c.name);
    EXPECT_TRUE(logs.contains("member skipped: " + std::string(c.named))) << c.name;
    std::ifstream aside(file() + ".damaged");
    std::stringstream kept;
    kept << aside.rdbuf();
    // The copy is kept even though nearly everything was used, because the rewritten file no
    // longer holds the skipped member.
    EXPECT_EQ(kept.str(), text) << c.name << ": the original is kept aside";
    const auto j = readJson();
    EXPECT_EQ(j["Coins"], 5000) << c.name << ": the rewritten file keeps the coins";
    EXPECT_EQ(j["LevelsUnlocked"], 3) << c.name;
  }
}

TEST_F(ProgressFile, ABadEntryInALockListCostsThatEntryOnly) {
  struct Case {
    const char* name;
    std::string players, hairLock;
    std::vector<bool> playersLocked, hairLocked;
  };
  // A bad flag becomes true, that is locked, and keeps its place, so the flags after it still
  // belong to their own items: [false, "open", false] gives {false, true, false}. Dropping the
  // entry would shift the third flag onto the second item. The number 0 is not taken for false,
  // and a bad playerName leaves the entry's isLocked as it was.
  const Case cases[] = {
      {"a flag as text", R"([{"isLocked": false}, {"isLocked": false}])", R"([false, "open", false])",
       {false, false}, {false, true, false}},
      {"a flag as an object", R"([{"isLocked": false}])", R"([false, {"x": 1}, false, false])",
       {false}, {false, true, false, false}},
      {"an entry's flag wrongly typed", R"([{"isLocked": false}, {"isLocked": 0}, {"isLocked": false}])",
       "[false]", {false, true, false}, {false}},
      {"an entry's name wrongly typed", R"([{"isLocked": false, "playerName": 7}, {"isLocked": false}])", "[false]",
       {false, false}, {false}},
      {"an entry that is no object", R"([{"isLocked": false}, 12, {"isLocked": false}])", "[false]",
       {false, true, false}, {false}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    write(R"({"Coins": 5000, "LevelsUnlocked": 3, "Players": )" + c.players +
          R"(, "UniCornMode2Items": {"HairLock": )" + c.hairLock + "}}");
    LogCapture logs;
    VELMORA_SaveLoad::LoadProgress();
    const SaveData& s = SaveData::Instance();
    EXPECT_EQ(s.Coins, 5000) << c.name;
    EXPECT_EQ(s.LevelsUnlocked, 3) << c.name;
    std::vector<bool> players;
    for (const PlayerProps& p : s.Players) players.push_back(p.isLocked);
    EXPECT_EQ(players, c.playersLocked) << c.name << ": a bad flag reads as locked, the rest stay";
    EXPECT_EQ(s.UniCornMode2Items.HairLock, c.hairLocked) << c.name;
    EXPECT_TRUE(logs.contains("member skipped")) << c.name;
    EXPECT_TRUE(std::filesystem::exists(file() + ".damaged")) << c.name;
  }
}

TEST_F(ProgressFile, ADamagedFileOnAFullDiskIsMovedAsideWholeWithNoCopy) {
  // Bigger than the file-size limit below, which stands in for a disk with
  // no room for a copy of it.
  const std::string damaged = "{\"Coins\": 5000, " + std::string(20000, 'x');
  // The text is a little over 20000 bytes and has no closing brace, so it is refused, and it
  // cannot be copied under a limit of 4096 bytes.
  write(damaged);
  rlimit original{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
  // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal ignored,
  // the write returns an error instead, as on a full disk.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = original;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  VELMORA_SaveLoad::LoadProgress();
  // The limit holds for every file this process writes, so it is lifted before the checks and
  // before other tests run.
  setrlimit(RLIMIT_FSIZE, &original);
  signal(SIGXFSZ, previousHandler);
  std::ifstream aside(file() + ".damaged");
  std::stringstream kept;
  kept << aside.rdbuf();
  EXPECT_EQ(kept.str(), damaged) << "kept whole, by rename";
  for (auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no partial copy";
  // The new file of defaults was written under the same limit, which works because it is smaller
  // than 4096 bytes.
  EXPECT_EQ(readJson()["Coins"], 700);
}

TEST_F(ProgressFile, AStartRemovesLeftoverTemporaryFilesOnly) {
  SaveData::Instance().Coins = 900;
  VELMORA_SaveLoad::SaveProgress();
  // The child exits at once and serves only to give a process id that was real and is no longer in
  // use. _exit skips the exit handlers and buffered output that the child shares with the test
  // program.
  const pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  // An ended child keeps its process id until it is waited for, so without this the id would still
  // count as taken.
  waitpid(dead, nullptr, 0);
  // The name carries the id of the process that was writing. The plain .tmp file below has no id,
  // so a clean-up that went by the .tmp part alone would wrongly take it too.
  const std::string leftover = "SavedGame.json.tmp." + std::to_string(dead) + ".0";
  std::ofstream(dir_ / leftover) << "{\"Coins\": ";
  std::ofstream(dir_ / "SavedGame.json.damaged") << "kept";
  std::ofstream(dir_ / "SavedGame.json.tmp") << "not ours";
  restart();
  VELMORA_SaveLoad::LoadProgress();
  EXPECT_FALSE(std::filesystem::exists(dir_ / leftover));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "SavedGame.json.damaged"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "SavedGame.json.tmp"));
  EXPECT_EQ(SaveData::Instance().Coins, 900);
}

// --- files that exist but cannot be read

ssize_t failingRead(int, void*, size_t) { errno = EIO; return -1; }

// Tests run as root, and root reads any file whatever its permissions, so a
// read is made to fail by other means: an injected EIO, a folder where the
// file should be, and symlink loops (for the file, and for the folder: the
// stand-in for one that cannot be searched, which status() reports as an
// error just the same).
TEST_F(ProgressFile, AFileThatCannotBeReadIsNeverWrittenOver) {
  struct Case {
    const char* name;
    // Puts the fault in place; returns where the progress file is now.
    std::function<std::filesystem::path(const std::filesystem::path& dir)> breakIt;
    std::function<void(const std::filesystem::path& dir)> mendIt;
  };
  const Case cases[] = {
      {"a read fails (EIO)",
       [](const std::filesystem::path& dir) {
         engine::fileCalls().read = failingRead;
         return dir / "SavedGame.json";
       },
       [](const std::filesystem::path&) { engine::fileCalls() = engine::systemFileCalls(); }},
      {"the folder cannot be searched (a symlink loop on its path)",
       [](const std::filesystem::path& dir) {
         // A link that points to itself: resolving any path through it fails with an error, which
         // is not the same answer as a file that does not exist.
         std::filesystem::create_symlink("loop", dir / "loop");
         return dir / "loop" / "SavedGame.json";
       },
       [](const std::filesystem::path& dir) { std::filesystem::remove(dir / "loop"); }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    write(progressWith(""));
    const std::string before = read();
    const std::filesystem::path where = c.breakIt(dir_);
    // The context moves to the broken path only once the fault is in place, so the first load of
    // this process already meets it.
    engine::ProcessContext::reset(where.parent_path());
    LogCapture logs;
    EXPECT_NO_THROW(ensureProgressLoaded()) << c.name;
    EXPECT_TRUE(GameManager::Instance().Initialized) << c.name;
    EXPECT_EQ(SaveData::Instance().Coins, 700) << c.name << ": play goes on with the progress in memory";
    EXPECT_EQ(saveProblem().kind, SaveProblemKind::Unreadable) << c.name << ": the player is told";
    // 700 + 100 = 800 is this run's progress, which differs both from the defaults and from the
    // 5000 coins in the file.
    SaveData::Instance().Coins += 100;
    VELMORA_SaveLoad::SaveProgress();
    EXPECT_TRUE(logs.contains("not saved")) << c.name << ": a held save says so";
    // Deleting must hold back as well: a file that could not be read may still hold good progress,
    // and the comparison with before covers this step too.
    VELMORA_SaveLoad::DeleteProgress();  // the menu's reset: delete, then load
    VELMORA_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 800) << c.name << ": this run's progress stays";
    c.mendIt(dir_);
    engine::fileCalls() = engine::systemFileCalls();
    // Compared only after every save, delete and load above, so one check covers them all.
    EXPECT_EQ(read(), before) << c.name << ": the file is as it was";
    EXPECT_FALSE(std::filesystem::exists(file() + ".damaged")) << c.name << ": a file not read is not damaged";
    // The hold on saving lasts only as long as the process. The new context is also back on the
    // real folder, where the file can now be read.
    restart();  // a later start reads it again
    VELMORA_SaveLoad::LoadProgress();
    expectTheFilesProgress(c.name);
  }
}

// Fails by an exception and not by errno, to reach the path where the load itself is cut short.
ssize_t throwingRead(int, void*, size_t) { throw std::runtime_error("injected fault"); }

TEST_F(ProgressFile, ALoadThatThrowsEndsOnlyTheLoad) {
  write(progressWith(""));
  const std::string before = read();
  engine::fileCalls().read = throwingRead;
  LogCapture logs;
  EXPECT_NO_THROW(ensureProgressLoaded());
  // The real calls are back before the save below, so an unchanged file means that the save was
  // held and not that it failed on the injected fault.
  engine::fileCalls() = engine::systemFileCalls();
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_TRUE(logs.contains("the load failed (injected fault)")) << "the log says why";
  SaveData::Instance().Coins += 1;
  VELMORA_SaveLoad::SaveProgress();
  EXPECT_EQ(read(), before) << "a file the load could not finish is not written over";
}

TEST_F(ProgressFile, TheSplashOpensTheMenuWhenTheLoadCannotReachTheFile) {
  // The first link makes the file itself unreachable, the second the whole data folder. In both
  // cases the splash must go on to the menu and not wait for a load that cannot succeed.
  for (const char* link : {"SavedGame.json", "."}) {
    SCOPED_TRACE(link);
    testing_support::TestHost host(std::string(SALON_SOURCE_DIR) + "/tests/fixtures/splash", registerGameTypes);
    if (std::string(link) == ".") {
      // The data folder's path goes through a loop.
      std::filesystem::create_symlink("loop", host.dataDir() / "loop");
      // Done before the first step, so the splash's own load already runs into the loop.
      engine::ProcessContext::reset(host.dataDir() / "loop");
    } else {
      std::filesystem::create_symlink("SavedGame.json", host.dataDir() / "SavedGame.json");
    }
    LogCapture logs;
    EXPECT_TRUE(host.stepUntil([&] { return host.engine().scenes().activeSceneName() == "MyMainMenu"; }, 400));
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_TRUE(logs.contains("a loop of links")) << "the log says why";
  }
}

// --- failing writes

int g_failErrno = 0;
int failingOpen(const char*, int, mode_t) { errno = g_failErrno; return -1; }
ssize_t failingWrite(int, const void*, size_t) { errno = g_failErrno; return -1; }
// Really writes the first half and reports that count, so the saver has to call again for the
// rest; that second call fails. Of 1000 bytes, 500 reach the temporary file. A single byte cannot
// be halved, hence the size check, and the flag is cleared on failure so that the next use starts
// afresh.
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
  // In the order a save goes through them, so the fault strikes once at each stage, from creating
  // the temporary file to putting it in place.
  const Step steps[] = {
      {"open", [](engine::FileCalls& c) { c.open = failingOpen; }},
      {"write", [](engine::FileCalls& c) { c.write = failingWrite; }},
      {"short write", [](engine::FileCalls& c) { c.write = shortThenFailingWrite; }},
      {"fsync", [](engine::FileCalls& c) { c.fsync = failingFsync; }},
      {"rename", [](engine::FileCalls& c) { c.rename = failingRename; }},
  };
  // Two errors at five stages make ten runs, each on a fresh folder.
  for (int err : {EIO, ENOSPC}) {
    for (const Step& step : steps) {
      TearDown();
      SetUp();
      VELMORA_SaveLoad::SaveProgress();
      const std::string before = read();
      const std::string hashBefore = SaveData::Instance().hashOfSaveData;
      g_failErrno = err;
      step.inject(engine::fileCalls());
      // A value that is not in the old file, so a save that got through in spite of the fault
      // would change what read() returns.
      SaveData::Instance().Coins = 12345;
      LogCapture logs;
      VELMORA_SaveLoad::SaveProgress();
      engine::fileCalls() = engine::systemFileCalls();
      EXPECT_EQ(read(), before) << step.name << ": the old file stays whole";
      EXPECT_TRUE(logs.contains(std::strerror(err))) << step.name;
      EXPECT_EQ(SaveData::Instance().Coins, 12345) << step.name;
      // The digest in the record still belongs to the last file that was written, so it may change
      // only once a save has succeeded.
      EXPECT_EQ(SaveData::Instance().hashOfSaveData, hashBefore) << step.name;
      size_t leftovers = 0;
      for (auto& entry : std::filesystem::directory_iterator(dir_))
        leftovers += entry.path().filename().string().find(".tmp") != std::string::npos;
      EXPECT_EQ(leftovers, 0u) << step.name << ": no temporary file is left";
      // A failed save must not block later ones, unlike a file that could not be read, which holds
      // back saving for the rest of the run.
      VELMORA_SaveLoad::SaveProgress();
      EXPECT_EQ(readJson()["Coins"], 12345) << step.name << ": the next save goes through";
    }
  }
}

TEST_F(ProgressFile, AKilledSaverLeavesOneCompleteRecord) {
  // The fixed seed repeats the same delays, but where the child is when the signal arrives still
  // differs from run to run.
  std::mt19937 rng(20261222);
  for (int round = 0; round < 200; ++round) {
    // Each round has its own range of 100000 values: round 3 saves from 301000 and stays below
    // 401000. A file left by another round would therefore fail the checks below.
    const int base = 1000 + round * 100000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end, so the child never returns into the test framework; only the SIGKILL
      // stops it, wherever it happens to be in a save.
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
    // Without exceptions: a torn file gives a discarded value, which the next line reports
    // together with its round.
    const auto j = nlohmann::json::parse(read(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "round " << round;
    ASSERT_TRUE(j.contains("hashOfSaveData")) << "round " << round;
    const int coins = j["Coins"].get<int>();
    EXPECT_GE(coins, base) << "round " << round << ": a value this round's child saved";
    EXPECT_LT(coins, base + 100000) << "round " << round;
    // Removed so that a file found in the next round was put there by that round's child.
    std::filesystem::remove(file());
  }
}

TEST_F(ProgressFile, ARefusedFileComesBackFromTheNewestGoodGeneration) {
  struct Case {
    const char* name;
    const char* current;  // nullptr: no file
    const char* first;    // SavedGame.json.1
    const char* second;   // SavedGame.json.2
    int coins, levels;
  };
  // In the first case the two sources are mixed by member: Coins is unusable and comes from the
  // generation, 12345, while LevelsUnlocked is good in the file itself, so 6 wins over the older
  // 5. In the fourth, the file and the first generation both fail, so the second supplies 12000
  // and 4.
  const Case cases[] = {
      {"a bad member: the generation, then what the file still holds", R"({"Coins": "many", "LevelsUnlocked": 6})",
       R"({"Coins": 12345, "LevelsUnlocked": 5})", nullptr, 12345, 6},
      {"not JSON", R"({"Coins": 12445, "Levels)", R"({"Coins": 12345, "LevelsUnlocked": 5})", nullptr, 12345, 5},
      {"gone (a crash between two renames)", nullptr, R"({"Coins": 12345, "LevelsUnlocked": 5})", nullptr, 12345, 5},
      {"the newest generation damaged too", "", "{", R"({"Coins": 12000, "LevelsUnlocked": 4})", 12000, 4},
      {"no generation", "", nullptr, nullptr, 700, 1},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // An empty text still makes a file, which is refused as damaged, while a null pointer leaves
    // no file at all.
    if (c.current) write(c.current);
    if (c.first) std::ofstream(file() + ".1") << c.first;
    if (c.second) std::ofstream(file() + ".2") << c.second;
    VELMORA_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, c.coins) << c.name;
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, c.levels) << c.name;
    EXPECT_EQ(readJson()["Coins"], c.coins) << c.name << ": saved again";
    // The second start shows that the rescued progress went to disk in a form that loads by
    // itself.
    restart();
    VELMORA_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, c.coins) << c.name << ": and read back";
  }
}

TEST_F(ProgressFile, SavesKeepThePreviousThreeAndDeletingTakesThemToo) {
  for (int coins = 1; coins <= 5; ++coins) {
    SaveData::Instance().Coins = coins;
    VELMORA_SaveLoad::SaveProgress();
  }
  // Each save moves the older files back one place. After five saves the file holds 5, its
  // generations hold 4, 3 and 2, and the 1 has dropped off the end.
  const std::vector<std::pair<std::string, int>> expected = {{"", 5}, {".1", 4}, {".2", 3}, {".3", 2}};
  for (const auto& [suffix, coins] : expected) {
    std::ifstream in(file() + suffix);
    EXPECT_EQ(nlohmann::json::parse(in, nullptr, false)["Coins"], coins) << suffix;
  }
  EXPECT_FALSE(std::filesystem::exists(file() + ".4"));
  // If the generations stayed, the next load would take the missing file for a crash and bring the
  // deleted progress back.
  VELMORA_SaveLoad::DeleteProgress();
  for (const auto& [suffix, coins] : expected) EXPECT_FALSE(std::filesystem::exists(file() + suffix)) << suffix;
}

// Kills a saver a thousand times: the child saves ever larger coin counts
// and, after each save returns, tells the parent through a pipe; the kill
// comes at a random moment after its first save. After each kill the next
// start must bring back at least the last count a save completed with, from
// the file or one of its generations.
TEST_F(ProgressFile, AKilledSaverNeverLosesACompletedSave) {
  std::mt19937 rng(20270103);
  // Carried from one kill to the next, so the counts only rise and an older generation can be told
  // from the newest save by its value.
  int lastCompleted = 0;
  // The counter's name hides the system function, which is why the signal is sent with ::kill.
  for (int kill = 0; kill < 1000; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      for (int coins = lastCompleted + 1;; ++coins) {
        SaveData::Instance().Coins = coins;
        VELMORA_SaveLoad::SaveProgress();
        // Reported only after the save has returned, so each number in the pipe stands for a
        // completed save. An int is far below the size a pipe writes in one piece, so a kill
        // cannot leave half a number.
        if (::write(pipeFds[1], &coins, sizeof coins) != sizeof coins) _exit(1);
      }
    }
    // The parent has to close its own writing end, or the reading loop after the kill would never
    // see the end of the pipe and would wait for ever.
    close(pipeFds[1]);
    int first = 0;
    // Waits for the first completed save, so every kill has something that could be lost.
    ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), ssize_t(sizeof first)) << "kill " << kill;
    lastCompleted = first;
    usleep(std::uniform_int_distribution<int>(0, 1500)(rng));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Numbers sent before the kill are still in the pipe; the last one read is the newest save
    // known to be complete.
    for (int coins = 0; ::read(pipeFds[0], &coins, sizeof coins) == sizeof coins;) lastCompleted = coins;
    close(pipeFds[0]);
    restart();
    VELMORA_SaveLoad::LoadProgress();
    // More than the last report is allowed: the child may be killed after a save and before it
    // reports it, so the pipe can end at 41 with 42 on disk.
    ASSERT_GE(SaveData::Instance().Coins, lastCompleted) << "kill " << kill << ": a completed save is lost";
    // Goes on from what was really loaded, so the next child starts above it and not on a count
    // already saved.
    lastCompleted = SaveData::Instance().Coins;
  }
}

// --- the lock-list merge

struct Item {
  bool isLocked;
};

TEST(LockListMerge, GrowsWithSceneFlagsAndKeepsStoredOnes) {
  std::vector<bool> stored = {false, true};
  std::vector<Item> items = {{true}, {true}, {false}, {true}};
  // The accessor returns a reference because the merge also writes to the items. The first two
  // take the stored false and true; the last two have no stored flag yet, so their own false and
  // true are appended.
  mergeLockList(stored, items, [](Item& i) -> bool& { return i.isLocked; });
  EXPECT_EQ(stored, (std::vector<bool>{false, true, false, true}));
  EXPECT_FALSE(items[0].isLocked) << "the stored flag wins over the scene's";
  EXPECT_TRUE(items[1].isLocked);
}

TEST(LockListMerge, EntriesBeyondTheItemsStay) {
  // New entries start out locked, which is why the single item, unlocked in the scene, ends up
  // locked.
  std::vector<PlayerProps> stored(3);
  stored[2].isLocked = false;
  std::vector<Item> items = {{false}};
  mergeLockList(stored, items, [](Item& i) -> bool& { return i.isLocked; });
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_FALSE(stored[2].isLocked);
  EXPECT_TRUE(items[0].isLocked);
}

TEST_F(ProgressFile, MergedEntriesBeyondTheItemsSurviveSaves) {
  // Five entries against two items: the three without an item must neither be cut off by the merge
  // nor left out of the file.
  SaveData::Instance().Players.resize(5);
  std::vector<Item> items = {{false}, {false}};
  mergeLockList(SaveData::Instance().Players, items, [](Item& i) -> bool& { return i.isLocked; });
  VELMORA_SaveLoad::SaveProgress();
  restart();
  VELMORA_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance().Players.size(), 5u);
}

}  // namespace
