#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("atomic-file-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(AtomicFileTest, WritesAndReadsBackEveryByte) {
    const auto file = folder_ / "save.bin";
    const std::string contents("line\n\0binary\xff", 13);
    std::string error;

    ASSERT_TRUE(writeFileAtomically(file, contents, &error)) << error;

    EXPECT_EQ(readWholeFile(file), contents);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, ReplacesOldContentsAndKeepsPermissions) {
    const auto file = folder_ / "save.json";
    ASSERT_TRUE(writeFileAtomically(file, "a much longer old text"));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ASSERT_TRUE(writeFileAtomically(file, "new"));

    EXPECT_EQ(readWholeFile(file), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, EmptyContentsMakeAnEmptyFile) {
    const auto file = folder_ / "empty";
    ASSERT_TRUE(writeFileAtomically(file, ""));
    EXPECT_EQ(readWholeFile(file), "");
}

TEST_F(AtomicFileTest, FolderThatIsAFileFailsWithAReason) {
    std::ofstream(folder_ / "not-a-folder") << "x";
    std::string error;

    EXPECT_FALSE(writeFileAtomically(folder_ / "not-a-folder" / "save.json", "data", &error));

    EXPECT_NE(error.find("not-a-folder"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_EQ(readWholeFile(folder_ / "not-a-folder"), "x");
}

TEST_F(AtomicFileTest, TargetThatIsAFolderIsLeftAloneAndTheTemporaryFileRemoved) {
    const auto target = folder_ / "save.json";
    std::filesystem::create_directory(target);
    std::ofstream(target / "inside") << "kept";
    std::string error;

    EXPECT_FALSE(writeFileAtomically(target, "data", &error));

    EXPECT_NE(error.find("save.json"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(readWholeFile(target / "inside"), "kept");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"save.json"});
}

// Root ignores permission bits, so a file size limit is what makes the write
// itself fail here, next to an existing file.
TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileIntact) {
    const auto file = folder_ / "save.json";
    ASSERT_TRUE(writeFileAtomically(file, "old"));

    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool written = writeFileAtomically(file, std::string(4096, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &original);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, ReadingFailsWithAReason) {
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* reason;
    };
    std::filesystem::create_directory(folder_ / "folder");
    const Case cases[] = {
        {"missing file", folder_ / "missing", "No such file"},
        {"a folder", folder_ / "folder", "Is a directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(readWholeFile(c.path, &error), std::nullopt) << c.name;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace engine
