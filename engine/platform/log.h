#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
const char* logLevelName(LogLevel level);

// Every line goes to stderr (when at or above the stderr level) as
// "program: level: text" once a program name is set, else "[level] text";
// to the log file as "YYYY-MM-DD HH:MM:SS.mmm level: text" in local time
// (every level); and to the listeners. Safe to call from any thread.
void logWrite(LogLevel level, std::string_view text);
void logDebug(std::string_view text);
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

// Lines below this level are not printed to stderr. Default: Info.
void setLogStderrLevel(LogLevel minimum);

// The name stderr lines start with (the executable's own); empty: none.
void setLogProgramName(std::string_view name);

// The most a log file holds before it is moved aside.
inline constexpr std::uintmax_t kLogFileMaxBytes = 1024 * 1024;

// Appends every line to this file, flushed per line. An empty path closes it.
// The file is kept under `maxBytes`: when it is full (at opening or while
// writing) it becomes the one previous file, logPreviousFile(file), and a
// new one is started, so the log never takes more than twice that.
void setLogFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kLogFileMaxBytes);

// log.txt -> log.1.txt: where the log's previous file goes.
std::filesystem::path logPreviousFile(const std::filesystem::path& file);

// "YYYY-MM-DD HH:MM:SS.mmm" of this moment, local time: the stamp of each line.
std::string logTimestamp();

using LogListener = std::function<void(LogLevel, std::string_view)>;

// Listeners are called for every line, in the order added, outside the log's
// lock. A listener may remove itself or others while it is being called.
// Lines that a listener logs itself are printed but not passed to listeners,
// so a logging listener cannot recurse.
int addLogListener(LogListener listener);
void removeLogListener(int id);

}  // namespace engine
