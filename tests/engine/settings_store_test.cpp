/*
 * Checks a store of named int settings kept in one JSON file: what reaches the disk, what happens
 * when writing fails, and how damaged files are set aside or recovered from. The fixture gives
 * each test its own folder and gathers Error log lines, so tests can assert both on files and on
 * messages. Many tests write through one store and open a second on the same path, which shows
 * what was really saved rather than what is in memory. Write failures come from swapping the
 * process-wide fileCalls(), which has to be put back afterwards, or from a path that cannot be
 * created.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Needed for text longer than one character, since std::string's own count constructor repeats a
// single char.
std::string repeated(const std::string& part, size_t times) {
    std::string s;
    for (size_t i = 0; i < times; ++i) s += part;
    return s;
}

// A scratch folder holding "settings.json", and the error lines logged meanwhile.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("settings-store-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "settings.json";
        // The listener captures this, so TearDown must remove it before the fixture is destroyed.
        // Levels other than Error are ignored.
        listener_ = addLogListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override {
        removeLogListener(listener_);
        std::filesystem::remove_all(folder_);
    }

    void writeRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    // Call this only once the file exists, as the result of the read is dereferenced directly.
    nlohmann::json fileContents() const { return nlohmann::json::parse(*readWholeFile(file_)); }
    std::filesystem::path besideFile(const std::string& suffix) const {
        auto path = file_;
        // Appending with += adds no separator, so ".damaged" gives settings.json.damaged next to
        // the file, where / would give a path beneath it.
        path += suffix;
        return path;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

TEST_F(SettingsStoreTest, ValuesSurviveIntoTheNextStoreOnTheSameFile) {
    {
        SettingsStore store(file_);
        store.setInt("music", 7);
        store.setInt("coins", -3);
        store.setInt("music", 8);
    }
    SettingsStore reopened(file_);

    EXPECT_EQ(reopened.getInt("music"), 8);
    EXPECT_EQ(reopened.getInt("coins"), -3);
    EXPECT_EQ(fileContents(), (nlohmann::json{{"coins", -3}, {"music", 8}}));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
    SettingsStore store(file_);
    store.setInt("zero", 0);

    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("absent", 42), 42);
    // A stored 0 is a value, not an absence, so the default of 42 must not replace it.
    EXPECT_EQ(store.getInt("zero", 42), 0);
    EXPECT_TRUE(store.hasKey("zero"));
    EXPECT_FALSE(store.hasKey("absent"));
}

TEST_F(SettingsStoreTest, DeletionsArePersistedAtOnce) {
    SettingsStore store(file_);
    store.setInt("a", 1);
    store.setInt("b", 2);

    store.deleteKey("a");
    EXPECT_FALSE(store.hasKey("a"));
    // The first store is still alive here, so a fresh one sees the deletion only if it was written
    // straight away.
    EXPECT_EQ(SettingsStore(file_).hasKey("a"), false);
    EXPECT_EQ(SettingsStore(file_).getInt("b"), 2);

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("b"));
    // deleteAll leaves a file holding an empty object rather than removing the file.
    EXPECT_EQ(fileContents(), nlohmann::json::object());
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreWithoutErrors) {
    SettingsStore store(file_);

    EXPECT_FALSE(store.hasKey("anything"));
    EXPECT_EQ(store.file(), file_);
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, InMemoryStoreWritesNothing) {
    SettingsStore store;
    store.setInt("volume", 5);

    EXPECT_EQ(store.getInt("volume"), 5);
    // With no path there is nothing to write, and save() counts that as success.
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(store.file().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(SettingsStoreTest, Int32LimitsLoad) {
    // These are the outermost values accepted; the damaged-file cases below refuse the numbers one
    // step beyond them.
    writeRaw(R"({"high": 2147483647, "low": -2147483648})");
    SettingsStore store(file_);

    EXPECT_EQ(store.getInt("high"), INT_MAX);
    EXPECT_EQ(store.getInt("low"), INT_MIN);
    EXPECT_TRUE(errors_.empty());
}

int g_writes = 0;
int g_writeErrno = ENOSPC;
// Stands in for the system's write: it returns -1 with errno set, as a real failure does, and
// counts the attempts.
ssize_t failingWrite(int, const void*, size_t) {
    ++g_writes;
    errno = g_writeErrno;
    return -1;
}

TEST_F(SettingsStoreTest, AFailingSaveBacksOffAndIsLoggedOncePerProblem) {
    SettingsStore store(file_);
    store.setInt("music", 1);
    // From here every write through fileCalls() fails, for the whole process, until the system
    // calls are restored below. The save before it had to succeed.
    fileCalls().write = failingWrite;
    g_writes = 0;
    errors_.clear();
    // The values run from 2 to 51. The first change tries to write and fails; the other 49 only
    // update memory.
    for (int i = 0; i < 50; ++i) store.setInt("music", 2 + i);  // a slider dragged on a full disk
    EXPECT_EQ(g_writes, 1) << "later changes wait for the backoff";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(std::strerror(ENOSPC)), std::string::npos) << errors_[0];
    EXPECT_FALSE(store.save());
    EXPECT_EQ(errors_.size(), 1u) << "the same problem is not logged again";
    // save() does not wait for the backoff: the new EIO can be logged only if a write was really
    // tried.
    g_writeErrno = EIO;
    EXPECT_FALSE(store.save());
    EXPECT_EQ(errors_.size(), 2u) << "a new problem is";
    g_writeErrno = ENOSPC;
    fileCalls() = systemFileCalls();
    EXPECT_TRUE(store.save());
    // 51 is the last value set in the loop (2 + 49), so nothing changed during the failures was
    // lost.
    EXPECT_EQ(SettingsStore(file_).getInt("music"), 51);
}

TEST_F(SettingsStoreTest, ADamagedFileComesBackFromTheNewestGoodGeneration) {
    {
        SettingsStore store(file_);
        // Each change saves a generation: music 1, then music 2, then music 2 with IsFirstTime.
        // The damage below hits the third, so the second is the one that comes back.
        store.setInt("music", 1);
        store.setInt("music", 2);
        store.setInt("IsFirstTime", 1);
    }
    writeRaw("{\"music\": ");
    SettingsStore reopened(file_);
    EXPECT_EQ(reopened.getInt("music"), 2);
    EXPECT_EQ(reopened.getInt("IsFirstTime", 0), 0) << "the newest good save is the one before the damage";
    EXPECT_EQ(readWholeFile(besideFile(".damaged")), "{\"music\": ");
}

TEST_F(SettingsStoreTest, FailedSaveKeepsValuesAndTheNextChangeRetries) {
    const auto blocked = folder_ / "blocked";
    // With a plain file in the place of its parent folder, settings.json cannot be created, so the
    // save fails without replacing any system call.
    std::ofstream(blocked) << "a file where the folder should be";
    const auto file = blocked / "settings.json";
    SettingsStore store(file);

    store.setInt("level", 3);
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_FALSE(store.save());
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.back().find(file.string()), std::string::npos) << errors_.back();

    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    store.setInt("stars", 2);  // within the backoff: kept in memory
    EXPECT_FALSE(std::filesystem::exists(file));
    // An explicit save writes everything held in memory, including the level whose own save failed
    // earlier.
    EXPECT_TRUE(store.save());

    SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("level"), 3);
    EXPECT_EQ(reopened.getInt("stars"), 2);
}

TEST_F(SettingsStoreTest, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string contents;
        const char* problem;
    };
    // Several cases pair a valid music with one bad value, to show that a single bad entry rejects
    // the whole file. The integer cases are INT_MAX + 1 and INT_MIN - 1. The oversized case is
    // valid JSON padded with 8388608 spaces, so only its size can get it refused.
    const Case cases[] = {
        {"empty file", "", "not valid JSON"},
        {"not JSON", "{\"music\": 3", "not valid JSON"},
        {"array", "[1, 2]", "not a JSON object"},
        {"string value", R"({"music": 3, "name": "Ada"})", "\"name\""},
        {"float value", R"({"music": 1.5})", "\"music\""},
        {"above int32", R"({"music": 3, "coins": 2147483648})", "\"coins\""},
        {"below int32", R"({"coins": -2147483649})", "\"coins\""},
        // Each of these crashed or was believed before the store used the limits.
        {"deep arrays in a value", R"({"music": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 64 levels"},
        {"deep objects", repeated(R"({"music":)", 100000) + "1" + std::string(100000, '}'),
         "nested deeper than 64 levels"},
        {"number beyond double", R"({"music": 1e400})", "1e400"},
        {"larger than the limit", R"({"music": 3)" + std::string(8u << 20, ' ') + "}", "more than the limit"},
        {"value a shallow list", R"({"music": [[1, 2], [3]]})", "is an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with a good save. Left in place, its files could be recovered
        // from, and the store would not start empty.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        errors_.clear();
        writeRaw(c.contents);

        SettingsStore store(file_);

        EXPECT_FALSE(store.hasKey("music"));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(file_.string()), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(c.problem), std::string::npos) << errors_[0];
        EXPECT_EQ(readWholeFile(besideFile(".damaged")), c.contents);

        // Setting the damage aside must leave the store usable, with new values reaching the
        // original path.
        store.setInt("music", 4);
        EXPECT_EQ(SettingsStore(file_).getInt("music"), 4);
    }
}

TEST_F(SettingsStoreTest, RepeatedDamageKeepsTheNewestFewCopies) {
    const std::string damaged[] = {"first", "second", "third", "fourth"};
    for (const std::string& text : damaged) {
        writeRaw(text);
        // Opening the store is what moves the damaged file aside; each round pushes older copies
        // one suffix down. After "fourth", "third" is at .1 and "second" at .2, and "first" has
        // dropped off.
        SettingsStore store(file_);
    }

    EXPECT_EQ(readWholeFile(besideFile(".damaged")), "fourth");
    EXPECT_EQ(readWholeFile(besideFile(".damaged.1")), "third");
    EXPECT_EQ(readWholeFile(besideFile(".damaged.2")), "second");
    EXPECT_FALSE(std::filesystem::exists(besideFile(".damaged.3"))) << "the oldest goes";
}

}  // namespace
}  // namespace engine
