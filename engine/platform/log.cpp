#include "engine/platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
    int file = -1;  // the log file, appended to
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

void printLine(LogState& log, LogLevel level, std::string_view text) {
    std::lock_guard lock(log.mutex);
    if (level >= log.stderrLevel) {
        std::string line = std::string("[") + logLevelName(level) + "] ";
        line.append(text);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (log.file >= 0) {
        std::string line = std::string(logLevelName(level)) + ": ";
        line.append(text);
        line.push_back('\n');
        // One write a line; a full disk loses this line, not every later one.
        for (size_t done = 0; done < line.size();) {
            const ssize_t wrote = ::write(log.file, line.data() + done, line.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            done += static_cast<size_t>(wrote);
        }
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

void setLogFile(const std::filesystem::path& file) {
    LogState& log = state();
    std::string problem;
    std::filesystem::path movedAside;
    int opened = -1;
    if (!file.empty()) opened = openRegularFileForAppend(file, &problem, &movedAside);
    {
        std::lock_guard lock(log.mutex);
        if (log.file >= 0) ::close(log.file);
        log.file = opened;
    }
    if (!movedAside.empty())
        logError("log: '" + file.string() + "' was not a file; moved it to '" + movedAside.string() + "'");
    if (!file.empty() && opened < 0)
        logError("log: cannot open log file '" + file.string() + "': " + problem + "; logging to stderr only");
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
