// The save-problem notice: told once per problem on whatever screen is open,
// gone after a few real seconds, shown again for a new problem.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_file.h"
#include "game/core/save_data.h"
#include "game/core/save_problem.h"
#include "game/core/save_problem_notice.h"
#include "game/core/velmora_save_load.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace {

const std::string kSplash = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/splash";

// Fails the way write(2) does: -1 for the result and the reason in errno. Both are needed, because
// the notice's wording is chosen from the errno value.
ssize_t fullDiskWrite(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}

// A host booted on the splash fixture. Tests swap entries in the shared engine::fileCalls() table
// to make disk calls fail, then step the host and read the notice. The destructor puts the system
// calls back even when an ASSERT leaves a test early, so a fake cannot leak into the next test.
struct NoticeHost : testing_support::TestHost {
  NoticeHost() : TestHost(kSplash, registerGameTypes) {}
  ~NoticeHost() { engine::fileCalls() = engine::systemFileCalls(); }
  // Looks only at the roots of the persistent scene and gives null until a step has made the
  // notice, so tests assert on it before using it.
  SaveProblemNotice* notice() {
    for (const auto& root : engine().persistentScene().roots())
      if (auto* n = root->getComponent<SaveProblemNotice>()) return n;
    return nullptr;
  }
};

TEST(SaveProblemNotice, AFileThatCannotBeReadIsToldOnTheFirstScreenAndGoesAway) {
  NoticeHost host;
  std::ofstream(host.dataDir() / "SavedGame.json") << R"({"Coins": 5000})";
  // It exists and cannot be read (as root every mode can be read: a failing open).
  engine::fileCalls().open = [](const char* path, int flags, mode_t mode) -> int {
    // The leading slash and the full ending keep the failure to this one name; "SavedGame.json.1",
    // for example, still opens normally.
    if (std::string_view(path).ends_with("/SavedGame.json")) {
      errno = EIO;
      return -1;
    }
    // Goes to the system table, since calling through fileCalls() would enter this lambda again.
    return engine::systemFileCalls().open(path, flags, mode);
  };
  host.step();
  ASSERT_NE(host.notice(), nullptr) << "the first screen makes the notice";
  host.step();
  EXPECT_TRUE(host.notice()->showing());
  EXPECT_EQ(host.notice()->line(), "Progress can't be saved: the saved game can't be read");
  host.engine().time().timeScale = 0;  // a finished level stops game time: the notice still goes
  // With timeScale at 0, the notice can only expire here if it counts unscaled time.
  host.stepSeconds(host.notice()->showFor + 0.1);
  EXPECT_FALSE(host.notice()->showing());
  host.engine().time().timeScale = 1;
  EXPECT_TRUE(host.stepUntil([&] { return host.engine().scenes().activeSceneName() == "MyMainMenu"; }, 400))
      << "play goes on";
  EXPECT_FALSE(host.notice()->showing()) << "a held save is not told again";
}

TEST(SaveProblemNotice, ADamagedSaveRestoredFromAnEarlierOneSaysFromWhen) {
  NoticeHost host;
  std::ofstream(host.dataDir() / "SavedGame.json.1") << R"({"Coins": 12345, "LevelsUnlocked": 5})";
  // The coins differ from the earlier file, 12445 against 12345, so the check below shows which
  // file was loaded.
  std::ofstream(host.dataDir() / "SavedGame.json") << R"({"Coins": 12445, "LevelsUnlo)";  // cut short
  // Taken before the first step, so nothing the load does to the files can alter the expected
  // text.
  const std::string when = engine::fileTimeText(host.dataDir() / "SavedGame.json.1");
  ASSERT_FALSE(when.empty());
  host.step();
  host.step();
  ASSERT_NE(host.notice(), nullptr);
  EXPECT_TRUE(host.notice()->showing());
  EXPECT_EQ(host.notice()->line(), "Progress restored from " + when);
  EXPECT_EQ(SaveData::Instance().Coins, 12345);
  EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 5);
}

TEST(SaveProblemNotice, AFailedSaveIsToldOnceAndAgainAfterASaveWentThrough) {
  NoticeHost host;
  host.step();
  ASSERT_NE(host.notice(), nullptr);
  host.step();
  EXPECT_FALSE(host.notice()->showing()) << "nothing wrong, nothing shown";

  // Swapped in only after the clean start has been checked, so the failure belongs to the save
  // below.
  engine::fileCalls().write = fullDiskWrite;
  SaveData::Instance().Coins += 5;
  VELMORA_SaveLoad::SaveProgress();
  host.step();
  EXPECT_TRUE(host.notice()->showing());
  EXPECT_EQ(host.notice()->line(), "Progress can't be saved: the disk is full");
  host.stepSeconds(host.notice()->showFor + 0.1);
  EXPECT_FALSE(host.notice()->showing());
  // The first notice has expired and the error is still ENOSPC, so a visible notice here would be
  // a repeat.
  VELMORA_SaveLoad::SaveProgress();  // the next change fails the same way
  host.step();
  EXPECT_FALSE(host.notice()->showing()) << "told once";

  engine::fileCalls() = engine::systemFileCalls();
  VELMORA_SaveLoad::SaveProgress();  // retried at the next change, and through
  // The successful save clears the problem, which lets the same disk-full error count as new
  // below.
  EXPECT_EQ(saveProblem().kind, SaveProblemKind::None);
  engine::fileCalls().write = fullDiskWrite;
  VELMORA_SaveLoad::SaveProgress();
  host.step();
  EXPECT_TRUE(host.notice()->showing()) << "a new problem is told again";
}

TEST(SaveProblemNotice, EachProblemHasItsLine) {
  struct Case {
    int errorNumber;
    const char* line;
  };
  // Five errno values share three lines: ENOSPC and EDQUOT read as a full disk, EROFS and EACCES
  // as a read-only folder, and EIO gets the general wording.
  for (const Case& c : {Case{ENOSPC, "Progress can't be saved: the disk is full"},
                        Case{EDQUOT, "Progress can't be saved: the disk is full"},
                        Case{EROFS, "Progress can't be saved: the folder is read-only"},
                        Case{EACCES, "Progress can't be saved: the folder is read-only"},
                        Case{EIO, "Progress can't be saved just now"}}) {
    EXPECT_EQ(saveProblemText(saveProblemOf(c.errorNumber)), c.line) << c.errorNumber;
  }
}

}  // namespace
