// The game's executable started on a data folder where one of its files is
// something else: a FIFO, a link to /dev/zero, a character device, a socket,
// a folder, a 2 GB sparse file, a link loop. The start never waits on it,
// nothing is copied (the folder's disk use grows by less than the size cap),
// the thing is moved aside, and the progress comes back from the newest good
// generation with the player told. Then two copies on one folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/data_file.h"
#include "engine/platform/instance_lock.h"
#include "engine/serial/json_input.h"
#include "tests/support/own_x_server.h"
#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;

// A real player's progress, as the newest good generation.
const std::string kGoodSave = R"({"Coins": 12345, "LevelsUnlocked": 5})";

// Never waits on a FIFO left in place.
std::string textOf(const fs::path& file) { return engine::readDataFile(file, 1u << 20).text; }

// Disk blocks the folder's entries take, links and special files not followed.
uint64_t diskUse(const fs::path& folder) {
  uint64_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat st {};
    if (::lstat(entry.path().c_str(), &st) == 0) bytes += uint64_t(st.st_blocks) * 512;
  }
  return bytes;
}

struct GameExit {
  int status = -1;
  std::string out;
};

// Runs the game headless for a few frames; a run that has not ended after
// 30 s (blocked on a file) is killed and fails.
GameExit runGame(const fs::path& data, const std::string& extra = "", int frames = 600) {
  const fs::path out = data.parent_path() / "out.txt";
  const std::string cmd = "timeout -s KILL 30 " + std::string(SALON_BINARY) + " --headless --frames " +
                          std::to_string(frames) + " --data-dir " + data.string() + " " + extra + " >" +
                          out.string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, textOf(out)};
}

struct Special {
  const char* name;
  std::function<bool(const fs::path&)> make;  // false: this machine cannot make it
};

const Special kSpecials[] = {
    {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
    {"a link to /dev/zero", [](const fs::path& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
    {"a character device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; }},
    {"a socket",
     [](const fs::path& p) {
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       if (p.string().size() >= sizeof address.sun_path) return false;
       std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
       const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
       const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
       if (fd >= 0) ::close(fd);
       return bound;
     }},
    {"a folder",
     [](const fs::path& p) {
       fs::create_directory(p);
       std::ofstream(p / "inside.txt") << "a person's file";
       return true;
     }},
    {"a 2 GB sparse file",
     [](const fs::path& p) {
       const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
       const bool made = fd >= 0 && ::ftruncate(fd, off_t{2} << 30) == 0;
       if (fd >= 0) ::close(fd);
       return made;
     }},
    {"a link loop", [](const fs::path& p) { return ::symlink(p.filename().c_str(), p.c_str()) == 0; }},
};

TEST(HostileFiles, SpecialAndHugeFilesAreMovedAsideAndTheGoodGenerationComesBack) {
  const char* files[] = {"SavedGame.json", "settings.json", "daily_reward.json", "log.txt"};
  for (const char* file : files) {
    for (const Special& special : kSpecials) {
      SCOPED_TRACE(std::string(file) + " is " + special.name);
      const fs::path dir = testing_support::uniqueTempDir("hostile");
      const fs::path data = dir / "d";
      fs::create_directories(data);
      testing_support::writeAcceptedConsent(data);
      fs::copy_file(data / "settings.json", data / "settings.json.1", fs::copy_options::overwrite_existing);
      std::ofstream(data / "SavedGame.json") << kGoodSave;
      std::ofstream(data / "SavedGame.json.1") << kGoodSave;
      std::ofstream(data / "daily_reward.json.1") << R"({"lastClaimedDay": "2026-12-31", "streakDay": 3})";
      fs::remove(data / file);
      if (!special.make(data / file)) {
        fs::remove_all(dir);
        continue;  // e.g. no right to make a device here
      }
      const uint64_t before = diskUse(data);

      const GameExit run = runGame(data);

      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_LT(diskUse(data), before + engine::JsonLimits{}.maxBytes) << "nothing is copied";
      // A huge log is still a file: appended to (its size is the log's own business).
      const bool appended = std::string(file) == "log.txt" && std::string(special.name) == "a 2 GB sparse file";
      struct stat aside {};
      if (!appended)
        EXPECT_EQ(::lstat((data / (std::string(file) + ".damaged")).c_str(), &aside), 0) << "moved aside" << run.out;
      struct stat now {};
      ASSERT_EQ(::lstat((data / file).c_str(), &now), 0);
      EXPECT_TRUE(S_ISREG(now.st_mode)) << "a regular file in its place";
      std::string error;
      const auto saved = engine::readJsonFile(data / "SavedGame.json", error);
      ASSERT_TRUE(saved) << error;
      EXPECT_EQ((*saved)["Coins"], 12345) << "the progress comes back";
      EXPECT_EQ((*saved)["LevelsUnlocked"], 5);
      if (std::string(file) == "SavedGame.json")
        EXPECT_NE(run.out.find("progress file: restored from"), std::string::npos) << run.out;
      if (std::string(file) == "settings.json") {
        EXPECT_NE(run.out.find("settings: restored from"), std::string::npos) << run.out;
        EXPECT_NE(textOf(data / file).find("IsFirstTime"), std::string::npos) << "the answer to the prompt comes back";
      }
      if (std::string(file) == "daily_reward.json")
        EXPECT_NE(textOf(data / file).find("2026-12-31"), std::string::npos) << "the calendar comes back";
      fs::remove_all(dir);
    }
  }
}

// The first copy: this process, holding the folder's lock as the game does.
TEST(HostileFiles, ASecondCopyOnTheSameFolderRefusesOrPlaysWithoutSaving) {
  const fs::path dir = testing_support::uniqueTempDir("two-copies");
  const fs::path data = dir / "d";
  fs::create_directories(data);
  testing_support::writeAcceptedConsent(data);
  std::ofstream(data / "SavedGame.json") << R"({"Coins": 12445, "LevelsUnlocked": 5})";
  engine::InstanceLock first;
  std::string problem;
  ASSERT_EQ(first.take(data, &problem), engine::InstanceLock::Outcome::Taken) << problem;
  const std::string savedBefore = textOf(data / "SavedGame.json");

  const GameExit refused = runGame(data);
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_NE(refused.out.find("already running"), std::string::npos) << refused.out;

  const GameExit played = runGame(data, "--without-saving");
  EXPECT_EQ(played.status, 0) << played.out;
  EXPECT_NE(played.out.find("playing without saving"), std::string::npos) << played.out;
  EXPECT_EQ(textOf(data / "SavedGame.json"), savedBefore) << "the file never goes back";

  // In a window the refusal is a message box, which waits for the player:
  // the copy is still there, unplayed, when it is stopped.
  const std::string windowed = testing_support::onOwnXServer(1280, 720) + "timeout -s KILL 8 " + SALON_BINARY +
                               " --fixed-step --frames 60 --data-dir " + data.string() + " >" +
                               (dir / "window.txt").string() + " 2>&1";
  const int raw = std::system(windowed.c_str());
  EXPECT_FALSE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "a window copy does not play on";
  const std::string windowOut = textOf(dir / "window.txt");
  EXPECT_NE(windowOut.find("already running"), std::string::npos) << windowOut;
  EXPECT_EQ(windowOut.find("scene '"), std::string::npos) << "no scene was shown: " << windowOut;
  EXPECT_EQ(textOf(data / "SavedGame.json"), savedBefore);

  first.release();
  EXPECT_EQ(runGame(data).status, 0) << "once the first copy is gone the next one plays";
  fs::remove_all(dir);
}

}  // namespace
