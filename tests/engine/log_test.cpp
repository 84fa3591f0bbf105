/*
 * Checks where a logged line goes: to listeners, to the log file and to stderr, each with its own
 * format and rules. The log's state belongs to the whole process, so the fixture collects listener
 * ids through listen() and its TearDown undoes what a test set up. Tests usually attach listeners
 * or a file, log a few lines and compare what arrived. File contents are read through unstamped(),
 * which strips the time stamps that would differ from run to run.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Line = std::pair<LogLevel, std::string>;

// Restores the process-wide log after each case and owns a scratch folder.
class LogTest : public ::testing::Test {
protected:
    // The process id and the test's name keep folders apart when several tests or several runs
    // work at the same time.
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("log-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The listeners hold references to locals of the finished test, so they must go before
        // anything else is logged. Some ids were already removed by the test itself; removing them
        // again must stay harmless.
        for (int id : listeners_) removeLogListener(id);
        // Detaches the file before its folder is deleted.
        setLogFile({});
        setLogStderrLevel(LogLevel::Info);
        std::filesystem::remove_all(folder_);
    }

    int listen(LogListener listener) {
        int id = addLogListener(std::move(listener));
        listeners_.push_back(id);
        return id;
    }
    // `lines` is held by reference and must outlive the listener. The text is copied into a
    // string, because a string_view may not be valid after the call.
    int record(std::vector<Line>& lines) {
        return listen([&lines](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    }
    static std::string contentsOf(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // The file's lines with their time stamps checked and taken off (a
    // line without one, written by the test itself, stays as it is).
    static std::string unstamped(const std::filesystem::path& file) {
        // Anchored at the start, so only a leading stamp is removed and a similar text later in
        // the line stays.
        static const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )");
        std::istringstream in(contentsOf(file));
        std::string out;
        // Each line gets a newline back, even a last one that had none in the file; the expected
        // texts below count on that.
        for (std::string line; std::getline(in, line);) out += std::regex_replace(line, stamp, "") + "\n";
        return out;
    }

    std::filesystem::path folder_;
    std::vector<int> listeners_;
};

// A line reaches all listeners before the next line begins. The debug line is heard as well,
// although stderr is at Info level.
TEST_F(LogTest, ListenersHearEveryLineInTheOrderAdded) {
    std::vector<std::string> calls;
    listen([&](LogLevel, std::string_view text) { calls.push_back("first " + std::string(text)); });
    listen([&](LogLevel, std::string_view text) { calls.push_back("second " + std::string(text)); });
    std::vector<Line> lines;
    record(lines);

    logDebug("a");
    logError("b");

    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "second a", "first b", "second b"}));
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Debug, "a"}, {LogLevel::Error, "b"}}));
}

TEST_F(LogTest, RemovedListenerHearsNothingMore) {
    std::vector<Line> lines;
    int id = record(lines);
    logInfo("before");
    removeLogListener(id);
    logInfo("after");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info, "before"}}));
}

TEST_F(LogTest, ListenerMayRemoveItselfDuringTheCall) {
    int calls = 0;
    int self = 0;
    // The id is known only once listen() has returned, so the lambda holds `self` by reference and
    // reads it when the line comes.
    self = listen([&](LogLevel, std::string_view) {
        ++calls;
        removeLogListener(self);
    });
    std::vector<Line> later;
    record(later);

    logInfo("one");
    logInfo("two");

    EXPECT_EQ(calls, 1);
    // The removal during the call must not make the listener after it miss a line.
    EXPECT_EQ(later.size(), 2u);
}

// The first listener removes the second while the line is being passed on, so the log has to
// notice removals in the middle of a round.
TEST_F(LogTest, ListenerRemovedByAnEarlierOneIsNotCalledForThatLine) {
    std::vector<Line> removedOnesLines;
    int victim = 0;
    listen([&](LogLevel, std::string_view) { removeLogListener(victim); });
    victim = record(removedOnesLines);

    logInfo("line");

    EXPECT_TRUE(removedOnesLines.empty());
}

// If nested lines were passed on, this listener would call itself without end. The file shows the
// outer line first, so it is written before listeners are called.
TEST_F(LogTest, LineLoggedByAListenerIsWrittenButNotPassedToListeners) {
    const auto file = folder_ / "game.log";
    setLogFile(file);
    int calls = 0;
    listen([&](LogLevel, std::string_view) {
        ++calls;
        logWarning("nested");
    });

    logInfo("outer");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unstamped(file), "info: outer\nwarning: nested\n");
}

TEST_F(LogTest, FileGetsEveryLevelAppendedToWhatWasThere) {
    const auto file = folder_ / "game.log";
    std::ofstream(file) << "info: earlier run\n";
    // The stderr level must not filter the file: all four levels are still expected there.
    setLogStderrLevel(LogLevel::Error);
    setLogFile(file);

    logDebug("d");
    logInfo("i");
    logWarning("w");
    logError("e");
    setLogFile({});
    logError("not in the file");

    EXPECT_EQ(unstamped(file), "info: earlier run\ndebug: d\ninfo: i\nwarning: w\nerror: e\n");
}

// The path goes through a plain file as if it were a folder, so opening fails whatever rights the
// user has. The listener is attached first in order to hear the error.
TEST_F(LogTest, LogFileThatCannotBeOpenedIsReportedAndLoggingGoesOn) {
    std::vector<Line> lines;
    record(lines);
    std::ofstream(folder_ / "plain-file") << "x";

    setLogFile(folder_ / "plain-file" / "game.log");
    logInfo("still logging");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogLevel::Error);
    EXPECT_NE(lines[0].second.find("plain-file/game.log"), std::string::npos) << lines[0].second;
    EXPECT_EQ(lines[1], (Line{LogLevel::Info, "still logging"}));
}

TEST_F(LogTest, StderrShowsLinesAtOrAboveItsLevel) {
    struct Case {
        LogLevel minimum;
        std::string expected;
    };
    const Case cases[] = {
        {LogLevel::Debug, "[debug] d\n[info] i\n[warning] w\n[error] e\n"},
        {LogLevel::Info, "[info] i\n[warning] w\n[error] e\n"},
        {LogLevel::Error, "[error] e\n"},
    };
    for (const Case& c : cases) {
        // TearDown sets the level back to Info, so later tests do not depend on the last case
        // here.
        setLogStderrLevel(c.minimum);
        ::testing::internal::CaptureStderr();
        logDebug("d");
        logInfo("i");
        logWarning("w");
        logError("e");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected) << logLevelName(c.minimum);
    }
}

TEST_F(LogTest, EachFileLineIsStampedWithTheLocalTime) {
    const auto file = folder_ / "game.log";
    setLogFile(file);
    const std::string before = logTimestamp();
    logInfo("now");
    const std::string after = logTimestamp();
    setLogFile({});

    const std::string text = contentsOf(file);
    // Every stamp has the same length, so the line must be exactly one stamp plus " info: now" and
    // the newline, 23 + 11 = 34 bytes.
    ASSERT_EQ(text.size(), before.size() + std::string(" info: now\n").size()) << text;
    const std::string stamp = text.substr(0, before.size());
    // The fields run from year to millisecond with leading zeros, so comparing the stamps as text
    // also compares them as times.
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(unstamped(file), "info: now\n");
}

TEST_F(LogTest, StderrLinesCarryTheProgramsName) {
    setLogProgramName("snip-and-style");
    ::testing::internal::CaptureStderr();
    logInfo("i");
    logWarning("w");
    logError("e");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // TearDown does not reset the program name, so it is done here, before the check; otherwise it
    // would change the stderr format for later tests.
    setLogProgramName("");
    EXPECT_EQ(printed, "snip-and-style: i\nsnip-and-style: warning: w\nsnip-and-style: error: e\n");
}

// A stamped line "YYYY-MM-DD HH:MM:SS.mmm info: lineN\n" is 35 bytes.
TEST_F(LogTest, FileIsKeptUnderItsBoundWithOnePreviousFile) {
    struct Case {
        const char* name;
        std::string earlier;        // in the file before it is opened
        std::string earlierPrevious;
        int lines;                  // then written: line0, line1...
        std::string current, previous;
    };
    const std::string full(100, 'x');
    // Two stamped lines fit into 80 bytes and a third does not, so the file is moved aside before
    // the third is written. With six lines that happens twice: 0 and 1 replace "old", then 2 and 3
    // replace them, and 4 and 5 stay in the current file.
    const Case cases[] = {
        {"room for everything", "", "", 2, "info: line0\ninfo: line1\n", ""},
        {"full at opening: moved aside", full, "", 1, "info: line0\n", full + "\n"},
        {"fills while writing", "", "", 3, "info: line2\n", "info: line0\ninfo: line1\n"},
        {"only one previous file", "", "old\n", 6, "info: line4\ninfo: line5\n", "info: line2\ninfo: line3\n"},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so files left by one case cannot count as earlier ones in
        // the next.
        const auto file = folder_ / c.name / "log.txt";
        std::filesystem::create_directories(file.parent_path());
        if (!c.earlier.empty()) std::ofstream(file) << c.earlier;
        if (!c.earlierPrevious.empty()) std::ofstream(logPreviousFile(file)) << c.earlierPrevious;
        setLogStderrLevel(LogLevel::Error);
        setLogFile(file, 80);
        for (int i = 0; i < c.lines; ++i) logInfo("line" + std::to_string(i));
        setLogFile({});

        EXPECT_EQ(logPreviousFile(file).filename(), "log.1.txt");
        EXPECT_EQ(unstamped(file), c.current) << c.name;
        EXPECT_EQ(std::filesystem::exists(logPreviousFile(file)) ? unstamped(logPreviousFile(file)) : "", c.previous)
            << c.name;
        // The bound holds for the current file alone; the previous one may be larger, as when a
        // file of 100 bytes is moved aside.
        EXPECT_LE(std::filesystem::file_size(file), 80u) << c.name;
    }
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    const auto file = folder_ / "game.log";
    setLogFile(file);
    setLogStderrLevel(LogLevel::Error);
    // Atomic because the lines are logged from several threads and the listener may run on any of
    // them.
    std::atomic<int> heard{0};
    listen([&](LogLevel, std::string_view) { ++heard; });

    constexpr int kThreads = 4;
    constexpr int kLinesEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value, since the loop changes it while the threads are already
        // running.
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) logInfo("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    // All threads must be done before the file is detached, or their last lines would miss it.
    for (auto& thread : threads) thread.join();
    setLogFile({});

    EXPECT_EQ(heard, kThreads * kLinesEach);
    std::istringstream in(unstamped(file));
    int count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        ASSERT_TRUE(line.starts_with("info: thread ")) << line;
    }
    // A torn line would fail the prefix check above, while a lost or merged one shows up here as
    // fewer than 4 × 200 = 800.
    EXPECT_EQ(count, kThreads * kLinesEach);
}

}  // namespace
}  // namespace engine
