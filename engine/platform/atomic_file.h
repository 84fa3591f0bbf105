#pragma once

#include <filesystem>
#include <cstdint>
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
  ssize_t (*read)(int fd, void* data, size_t size);  // readWholeFile and copies
};
FileCalls& fileCalls();        // the calls in use
const FileCalls& systemFileCalls();  // the real ones

// Replaces `file` with `contents` so that after a crash it holds either the old
// or the new contents, never a mix: writes a temporary file in the same folder,
// syncs it, renames it over `file` and syncs the folder. On failure `file` is
// untouched, the temporary file is gone, `*error` says why, errno holds the
// cause (ENOSPC, EROFS, ...) and false returns.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error = nullptr);

// As writeFileAtomically, and the file it replaces is kept as "<file>.1", the
// one before that as ".2" and so on up to `generations` (the oldest goes),
// shifted by rename once the new contents are whole and synced. After a crash
// the newest completed save is the file, or, between two renames, "<file>.1".
bool writeFileKeepingGenerations(const std::filesystem::path& file, std::string_view contents, int generations,
                                 std::string* error = nullptr);

// Copies `from` to `to` the same crash-safe way (streamed, never read whole):
// `to` is afterwards the complete copy or as it was, never empty or partial.
bool copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string* error = nullptr);

// The whole file's bytes, or nullopt with `*error` set. A file longer than
// `maxBytes` is refused once that much is read (`*tooLarge` set when given).
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::string* error = nullptr,
                                         size_t maxBytes = SIZE_MAX, bool* tooLarge = nullptr);

// True for a name this writer gives its temporary files ("<name>.tmp.<pid>.<n>").
bool isTemporaryFileName(const std::string& fileName);

// Removes the temporary files a killed writer left in `folder`: only names of
// the writer's own pattern, and none of a process still running (it may be
// writing). Returns how many went; problems are logged, never thrown.
int removeLeftoverTemporaryFiles(const std::filesystem::path& folder);

}  // namespace engine
