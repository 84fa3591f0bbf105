#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// The system calls an atomic write goes through. Tests swap entries to make
// a step fail (EIO, ENOSPC, a short write) and check nothing is lost.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
FileCalls& fileCalls();        // the calls in use
const FileCalls& systemFileCalls();  // the real ones

// Replaces `file` with `contents` so that after a crash it holds either the old
// or the new contents, never a mix: writes a temporary file in the same folder,
// syncs it, renames it over `file` and syncs the folder. On failure `file` is
// untouched, the temporary file is gone, `*error` says why and false returns.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error = nullptr);

// The whole file's bytes, or nullopt with `*error` set.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::string* error = nullptr);

}  // namespace engine
