#include "engine/platform/log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/data_file.h"

namespace engine {

namespace {

struct Listener {
    int id;
    LogListener call;
    bool removed = false;  // guarded by LogState::mutex
};

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Info;
    std::string programName;
    int file = -1;  // the log file, appended to
    std::filesystem::path path;
    std::uintmax_t maxBytes = kLogFileMaxBytes;
    std::uintmax_t bytes = 0;  // in the file so far
    std::vector<std::shared_ptr<Listener>> listeners;
    int nextListenerId = 1;
};

// Never destroyed, so code running during static destruction can still log.
LogState& state() {
    static LogState* instance = new LogState;
    return *instance;
}

// Set while this thread is inside a listener.
thread_local bool insideListener = false;

// The one place the log file is opened: a regular file only (a FIFO or a
// device in its place is moved aside), for appending at its end. -1 when it
// cannot be, with `problem` and `movedAside` telling why.
int openLogFile(const std::filesystem::path& file, std::string* problem, std::filesystem::path* movedAside) {
    return openRegularFileForAppend(file, problem, movedAside);
}

// Moves a full log aside (over the previous one) and starts an empty one.
// Under the log's lock. False when the file cannot be reopened.
bool startNewFile(LogState& log) {
    ::close(log.file);
    log.file = -1;
    std::error_code failure;
    std::filesystem::rename(log.path, logPreviousFile(log.path), failure);
    // Could not move it: the bound still holds, the old lines go.
    if (failure) std::filesystem::resize_file(log.path, 0, failure);
    log.bytes = 0;
    std::string problem;
    std::filesystem::path movedAside;
    log.file = openLogFile(log.path, &problem, &movedAside);
    return log.file >= 0;
}

void printLine(LogState& log, LogLevel level, std::string_view text) {
    std::lock_guard lock(log.mutex);
    if (level >= log.stderrLevel) {
        std::string line;
        if (log.programName.empty()) {
            line = std::string("[") + logLevelName(level) + "] ";
        } else {
            line = log.programName + ": ";
            if (level != LogLevel::Info) line += std::string(logLevelName(level)) + ": ";
        }
        line.append(text);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (log.file >= 0) {
        std::string line = logTimestamp() + " " + logLevelName(level) + ": ";
        line.append(text);
        line.push_back('\n');
        if (log.bytes > 0 && log.bytes + line.size() > log.maxBytes && !startNewFile(log)) return;
        // One write a line; a full disk loses this line, not every later one.
        for (size_t done = 0; done < line.size();) {
            const ssize_t wrote = ::write(log.file, line.data() + done, line.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            done += static_cast<size_t>(wrote);
        }
        log.bytes += line.size();
    }
}

void notifyListeners(LogState& log, LogLevel level, std::string_view text) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    {
        std::lock_guard lock(log.mutex);
        // Copying the pointers keeps each listener alive through this line even if it is erased
        // meanwhile. One added during delivery first hears the next line.
        snapshot = log.listeners;
    }
    // Clears the flag on every way out, exceptions included; left set, it would silence listeners
    // on this thread for good. A plain false is enough because logWrite does not enter here while
    // the flag is set.
    struct InsideListenerGuard {
        InsideListenerGuard() { insideListener = true; }
        ~InsideListenerGuard() { insideListener = false; }
    } guard;
    for (const auto& listener : snapshot) {
        {
            // Skips listeners removed by an earlier listener of this line.
            std::lock_guard lock(log.mutex);
            if (listener->removed) continue;
        }
        try {
            listener->call(level, text);
        } catch (...) {
            // A broken listener must not make logging throw at the caller.
            printLine(log, LogLevel::Error, "log: a log listener threw an exception");
        }
    }
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "unknown";
}

void logWrite(LogLevel level, std::string_view text) {
    LogState& log = state();
    printLine(log, level, text);
    if (!insideListener) notifyListeners(log, level, text);
}

void logDebug(std::string_view text) { logWrite(LogLevel::Debug, text); }
void logInfo(std::string_view text) { logWrite(LogLevel::Info, text); }
void logWarning(std::string_view text) { logWrite(LogLevel::Warning, text); }
void logError(std::string_view text) { logWrite(LogLevel::Error, text); }

void setLogStderrLevel(LogLevel minimum) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    log.stderrLevel = minimum;
}

void setLogProgramName(std::string_view name) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    log.programName = name;
}

std::filesystem::path logPreviousFile(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return previous;
}

std::string logTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
    return text;
}

void setLogFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    LogState& log = state();
    std::string problem;
    std::filesystem::path movedAside;
    int opened = -1;
    if (!file.empty()) opened = openLogFile(file, &problem, &movedAside);
    bool full = false;
    {
        std::lock_guard lock(log.mutex);
        if (log.file >= 0) ::close(log.file);
        log.file = opened;
        log.path = file;
        log.maxBytes = maxBytes;
        log.bytes = 0;
        struct stat st {};
        if (opened >= 0 && ::fstat(opened, &st) == 0) log.bytes = static_cast<std::uintmax_t>(st.st_size);
        // Full from earlier runs: this run starts the new file.
        if (opened >= 0 && log.bytes >= maxBytes) full = !startNewFile(log);
    }
    if (!movedAside.empty())
        logError("log: '" + file.string() + "' was not a file; moved it to '" + movedAside.string() + "'");
    if (!file.empty() && (opened < 0 || full))
        logError("log: cannot open log file '" + file.string() + "': " + (full ? "it cannot be started again" : problem) +
                 "; logging to stderr only");
}

int addLogListener(LogListener listener) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    int id = log.nextListenerId++;
    log.listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(listener)}));
    return id;
}

// An unknown id does nothing. The removed mark reaches deliveries already working from a copied
// list, which erasing alone would not; a call already under way on another thread is not waited
// for.
void removeLogListener(int id) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    for (auto it = log.listeners.begin(); it != log.listeners.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            log.listeners.erase(it);
            return;
        }
    }
}

}  // namespace engine
