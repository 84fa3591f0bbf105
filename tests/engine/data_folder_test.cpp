/*
 * Checks how the data folder's path is chosen and how the folder is then made on disk. The path
 * tests touch no real environment or account: a table feeds resolveDataFolder a fake variable
 * lookup and a fake account home. The ensureFolder tests do use the file system, inside a scratch
 * folder that the fixture creates before each test and removes after it.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(DataFolderTest, ResolvesFromOverrideThenXdgThenHomeThenTheAccount) {
    struct Case {
        const char* name;
        std::filesystem::path overrideDir;
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
        // Rows that leave this out get nullopt, meaning no account home was found; with HOME unset
        // as well, the expected result is the bare relative path "snip".
        std::optional<std::filesystem::path> accountHome = std::nullopt;  // from the password database
    };
    const Case cases[] = {
        {"override wins", "/custom/place", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ada"}}, "/custom/place"},
        {"absolute XDG", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ada"}}, "/xdg/snip"},
        {"empty XDG", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ada"}}, "/home/ada/.local/share/snip"},
        {"relative XDG", "", {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "/home/ada"}},
         "/home/ada/.local/share/snip"},
        {"only HOME", "", {{"HOME", "/home/ada"}}, "/home/ada/.local/share/snip"},
        {"HOME unset: the account's home", "", {}, "/home/bea/.local/share/snip", "/home/bea"},
        {"relative HOME: the account's home", "", {{"HOME", "rel"}}, "/home/bea/.local/share/snip", "/home/bea"},
        {"HOME wins over the account", "", {{"HOME", "/home/ada"}}, "/home/ada/.local/share/snip", "/home/bea"},
        {"neither, and no account home", "", {}, "snip"},
    };
    for (const Case& c : cases) {
        // Returns nullptr for a variable missing from the map but "" for one set empty, so unset
        // and empty stay distinct cases. The pointer refers into c.env, which outlives the call.
        auto fakeEnv = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(resolveDataFolder(c.overrideDir, "snip", fakeEnv, [&c] { return c.accountHome; }), c.expected) << c.name;
    }
}

class EnsureFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs in parallel from deleting each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("ensure-folder-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(EnsureFolderTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
    const auto nested = folder_ / "a" / "b" / "c";
    std::string error;

    EXPECT_TRUE(ensureFolder(nested, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(ensureFolder(nested, &error)) << error;
}

TEST_F(EnsureFolderTest, FileInTheWayFailsWithAReason) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // loop.
    std::ofstream(folder_ / "file") << "x";
    const std::filesystem::path blocked[] = {folder_ / "file", folder_ / "file" / "below"};
    for (const auto& path : blocked) {
        std::string error;
        EXPECT_FALSE(ensureFolder(path, &error)) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
