#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
const char* logLevelName(LogLevel level);

// Every line goes to stderr as "[level] text" (when at or above the stderr
// level), to the log file as "level: text" (every level), and to the
// listeners. Safe to call from any thread.
void logWrite(LogLevel level, std::string_view text);
void logDebug(std::string_view text);
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

// Lines below this level are not printed to stderr. Default: Info.
void setLogStderrLevel(LogLevel minimum);

// Appends every line to this file, flushed per line. An empty path closes it.
void setLogFile(const std::filesystem::path& file);

using LogListener = std::function<void(LogLevel, std::string_view)>;

// Listeners are called for every line, in the order added, outside the log's
// lock. A listener may remove itself or others while it is being called.
// Lines that a listener logs itself are printed but not passed to listeners,
// so a logging listener cannot recurse.
int addLogListener(LogListener listener);
void removeLogListener(int id);

}  // namespace engine
