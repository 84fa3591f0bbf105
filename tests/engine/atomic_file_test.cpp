/*
 * Exercises whole-file writing, copying, reading and the clearing of leftover temporary files on a
 * real file system. Each test works in a folder of its own, and listing the names in it afterwards
 * is how a stray temporary file or a partial copy would show up. Failures mostly come from real
 * conditions: a path that runs through a regular file, a folder as the target, or a lowered file
 * size limit. Failing reads are injected through the shared fileCalls() table. Both the limit and
 * the table outlast a single call, so they are put back before results are checked.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test name does
        // the same for tests within one process.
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
        // directory_iterator promises no order, so the names are sorted to make them comparable
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(AtomicFileTest, WritesAndReadsBackEveryByte) {
    const auto file = folder_ / "save.bin";
    // The explicit length keeps the zero byte: 5 for "line" and its newline, 1 for the zero, 6 for
    // "binary" and 1 for 0xff make 13. Without it the string would end after the newline.
    const std::string contents("line\n\0binary\xff", 13);
    std::string error;

    ASSERT_TRUE(writeFileAtomically(file, contents, &error)) << error;

    EXPECT_EQ(readWholeFile(file), contents);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, ReplacesOldContentsAndKeepsPermissions) {
    const auto file = folder_ / "save.json";
    // The old text is longer than the new one on purpose: writing over it in place without cutting
    // it would leave "newuch longer old text".
    ASSERT_TRUE(writeFileAtomically(file, "a much longer old text"));
    // A file swapped in by renaming brings its own mode with it, so the old file's mode has to be
    // carried over for the check below to hold.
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
    // An empty string is a successful read; a failed one gives nullopt.
    EXPECT_EQ(readWholeFile(file), "");
}

TEST_F(AtomicFileTest, FolderThatIsAFileFailsWithAReason) {
    // The unnamed stream closes at the end of this statement, so the byte is in the file before
    // the next step.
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
    // The folder has something in it, so emptying or replacing it would be noticed.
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
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with EFBIG instead.
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Only the soft limit is lowered. An unprivileged process can raise that again, but not a
    // lowered hard limit.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // With 4096 bytes against a limit of 64, some bytes can be stored before a write fails. The
    // result is kept and checked only after the limit is lifted, because the limit also covers
    // test output sent to a file.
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
    // On Linux a folder can be opened for reading and fail only when read, so the two cases may
    // fail at different steps. Both must name the path and the system's reason.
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

// Runs `body` with files limited to `bytes` (writes past it fail with EFBIG),
// the stand-in for a disk that fills up part way.
template <class Body>
void withFileSizeLimit(rlim_t bytes, Body body) {
    // ASSERT macros return from the function they stand in, so this one returns void and the body
    // hands its result out through a captured variable. If an assertion here fails, the body does
    // not run.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    small.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    body();
    ::setrlimit(RLIMIT_FSIZE, &original);
    ::signal(SIGXFSZ, previousHandler);
}

// Takes the place of read and reports what a failing disk does: -1 with errno set to EIO.
ssize_t failingRead(int, void*, size_t) {
    errno = EIO;
    return -1;
}

TEST_F(AtomicFileTest, ACopyIsWholeOrAbsent) {
    const auto from = folder_ / "damaged";
    // 20000 bytes are well over the 4096 allowed in the full disk case, so the copy breaks off
    // part way and not at its first byte.
    const std::string contents(20000, 'd');
    ASSERT_TRUE(writeFileAtomically(from, contents));
    struct Case {
        const char* name;
        bool fullDisk, failingReads;
    };
    for (const Case& c : {Case{"copied", false, false}, Case{"the disk fills up", true, false},
                          Case{"the source cannot be read", false, true}}) {
        const auto to = folder_ / "copy";
        std::string error;
        bool copied = false;
        if (c.failingReads) fileCalls().read = failingRead;
        if (c.fullDisk) withFileSizeLimit(4096, [&] { copied = copyFileAtomically(from, to, &error); });
        else copied = copyFileAtomically(from, to, &error);
        // The table is shared, so a replaced read would otherwise stay in force for the checks
        // below and for later cases.
        fileCalls() = systemFileCalls();
        if (!c.fullDisk && !c.failingReads) {
            EXPECT_TRUE(copied) << c.name << ": " << error;
            EXPECT_EQ(readWholeFile(to), contents) << c.name;
            // The later cases expect "damaged" to be alone in the folder, so the good copy has to
            // go.
            std::filesystem::remove(to);
        } else {
            EXPECT_FALSE(copied) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
            EXPECT_EQ(namesInFolder(), std::vector<std::string>{"damaged"}) << c.name << ": no empty or partial copy";
        }
        EXPECT_EQ(readWholeFile(from), contents) << c.name << ": the source stays";
    }
}

TEST_F(AtomicFileTest, LeftoverTemporaryFilesOfDeadWritersAreRemovedAndNothingElse) {
    // A child that has exited and been waited for leaves an id that no longer belongs to a running
    // process. Without the wait it would linger as a zombie and its id would still count as in
    // use.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    // _exit skips exit handlers and stream flushing, so the child does not repeat the test
    // program's own cleanup or output.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadPid = std::to_string(dead), ownPid = std::to_string(::getpid());
    const std::string livePid = std::to_string(::getppid());  // a running process
    // The shape looked for is a name, ".tmp.", a process id, a dot and a number. The current
    // process's own id counts as a leftover too, although it is running.
    const std::vector<std::string> leftovers = {"SavedGame.json.tmp." + deadPid + ".3",
                                                "settings.json.tmp." + deadPid + ".0",
                                                "SavedGame.json.tmp." + ownPid + ".12"};
    // Near misses of that shape: a count that is absent or not a number, an empty process id,
    // nothing before ".tmp", and a complete name whose process is still running.
    const std::vector<std::string> kept = {
        "SavedGame.json", "SavedGame.json.damaged", "notes.tmp.txt", "x.tmp.12", "x.tmp.12.a", "x.tmp..3",
        "x.tmp.1.", ".tmp.1.2", "photo.png.tmp", "SavedGame.json.tmp." + livePid + ".0"};
    for (const auto& name : leftovers) std::ofstream(folder_ / name) << "partial";
    for (const auto& name : kept) std::ofstream(folder_ / name) << "keep";
    std::filesystem::create_directory(folder_ / ("folder.tmp." + deadPid + ".1"));

    EXPECT_EQ(removeLeftoverTemporaryFiles(folder_), 3);
    std::vector<std::string> expected = kept;
    expected.push_back("folder.tmp." + deadPid + ".1");  // not a file: not ours
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesInFolder(), expected);
    EXPECT_EQ(removeLeftoverTemporaryFiles(folder_ / "missing"), 0) << "a missing folder is nothing to do";
}

}  // namespace
}  // namespace engine
