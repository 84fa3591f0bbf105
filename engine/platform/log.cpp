#include "engine/platform/log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
    std::ofstream file;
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

// The one place the log file is opened: for appending, at its end.
bool openLogStream(std::ofstream& stream, const std::filesystem::path& file) {
    stream.open(file, std::ios::out | std::ios::app | std::ios::binary);
    return stream.is_open();
}

// Moves a full log aside (over the previous one) and starts an empty one.
// Under the log's lock. False when the file cannot be reopened.
bool startNewFile(LogState& log) {
    log.file.close();
    log.file.clear();
    std::error_code failure;
    std::filesystem::rename(log.path, logPreviousFile(log.path), failure);
    // Could not move it: the bound still holds, the old lines go.
    if (failure) std::filesystem::resize_file(log.path, 0, failure);
    log.bytes = 0;
    return openLogStream(log.file, log.path);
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
    if (log.file.is_open()) {
        std::string line = logTimestamp() + " " + logLevelName(level) + ": ";
        line.append(text);
        line.push_back('\n');
        if (log.bytes > 0 && log.bytes + line.size() > log.maxBytes && !startNewFile(log)) return;
        log.file << line;
        log.file.flush();
        log.file.clear();  // a full disk loses this line, not every later one
        log.bytes += line.size();
    }
}

void notifyListeners(LogState& log, LogLevel level, std::string_view text) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    {
        std::lock_guard lock(log.mutex);
        snapshot = log.listeners;
    }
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
    bool opened = true;
    errno = 0;
    {
        std::lock_guard lock(log.mutex);
        if (log.file.is_open()) log.file.close();
        log.file.clear();
        log.path = file;
        log.maxBytes = maxBytes;
        log.bytes = 0;
        if (!file.empty()) {
            opened = openLogStream(log.file, file);
            if (opened) {
                std::error_code failure;
                const std::uintmax_t size = std::filesystem::file_size(file, failure);
                log.bytes = failure ? 0 : size;
                // Full from earlier runs: this run starts the new file.
                if (log.bytes >= maxBytes) opened = startNewFile(log);
            }
        }
    }
    if (!opened) {
        int openErrno = errno;
        logError("log: cannot open log file '" + file.string() + "': " + std::strerror(openErrno) +
                 "; logging to stderr only");
    }
}

int addLogListener(LogListener listener) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    int id = log.nextListenerId++;
    log.listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(listener)}));
    return id;
}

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
