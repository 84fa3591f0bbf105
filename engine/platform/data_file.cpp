/*
 * Opens, reads and sets aside files whose type and size cannot be taken for granted. Reading goes
 * through openRegularFile, which checks the opened descriptor, and then readDataFile, which
 * applies the size cap and reports the outcome as a state instead of throwing it. A refused file
 * stays where it is until a caller hands it to moveAside; only opening for append does that by
 * itself and then tries once more. Open, read, close and rename go through fileCalls(), so tests
 * can make them fail, while stat, lstat, fstat and fcntl are called directly.
 */
#include "engine/platform/data_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/atomic_file.h"

namespace engine {

namespace {

// Regular files are not told apart here, so callers test S_ISREG first; the last line is for types
// with no name above.
std::string kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a folder";
  return "not a regular file";
}

// `+=` adds to the name itself, where `/` would start a new path component: "settings.json" with
// ".damaged" gives "settings.json.damaged".
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path named = file;
  named += suffix;
  return named;
}

std::filesystem::path asideName(const std::filesystem::path& file, int slot) {
  return withSuffix(file, slot == 0 ? ".damaged" : ".damaged." + std::to_string(slot));
}

// lstat looks at the link and not at its target, so a dangling link counts as present and
// moveAside treats its name as taken.
bool presentAt(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

int openRegularFile(const std::filesystem::path& file, DataFileState* state, std::string* problem) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
  const int fd = fileCalls().open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
  if (fd < 0) {
    // Kept at once, because later calls such as strerror may change errno; it is put back before
    // returning, since readDataFile takes the cause from there.
    const int failure = errno;
    switch (failure) {
      case ENOENT:
      case ENOTDIR:
        *state = DataFileState::Missing;
        // ENOTDIR belongs here too: a parent in the path is not a folder, so no such file can
        // exist.
        break;
      case ELOOP:  // a link loop
      case ENXIO:  // a socket, or a device with nothing behind it
      case ENODEV:
        *state = DataFileState::NotRegular;
        break;
      default:
        *state = DataFileState::Unreadable;
        break;
    }
    *problem = failure == ELOOP ? "a loop of links" : failure == ENXIO ? "a socket or device" : std::strerror(failure);
    errno = failure;
    return -1;
  }
  // Asks about the open descriptor and not the path, so the answer holds for what will be read
  // even if the name is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int failure = errno;
    fileCalls().close(fd);
    *state = DataFileState::Unreadable;
    *problem = std::strerror(failure);
    errno = failure;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    fileCalls().close(fd);
    *state = DataFileState::NotRegular;
    *problem = kindOf(st.st_mode);
    return -1;
  }
  // A regular file never blocks; reads go on in the ordinary way.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

DataFileRead readDataFile(const std::filesystem::path& file, size_t maxBytes) {
  DataFileRead read{file};
  const int fd = openRegularFile(file, &read.state, &read.problem);
  if (fd < 0) {
    read.error = errno;
    return read;
  }
  struct stat st {};
  // A file of exactly maxBytes passes. If fstat fails the read still goes ahead, as the loop below
  // enforces the same cap.
  if (::fstat(fd, &st) == 0 && static_cast<unsigned long long>(st.st_size) > maxBytes) {
    fileCalls().close(fd);
    read.state = DataFileState::TooLarge;
    read.problem = std::to_string(st.st_size) + " bytes, more than the limit of " + std::to_string(maxBytes);
    return read;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = fileCalls().read(fd, buffer, sizeof buffer);
    // A signal came before any data did; nothing is lost by asking again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      read.error = errno;
      fileCalls().close(fd);
      read.state = DataFileState::Unreadable;
      read.problem = std::strerror(read.error);
      // Drops what was read so far, so a caller never takes part of a file for the whole.
      read.text.clear();
      return read;
    }
    if (got == 0) break;
    read.text.append(buffer, static_cast<size_t>(got));
    // It grew since it was measured: still refused, and never read whole.
    if (read.text.size() > maxBytes) {
      fileCalls().close(fd);
      read.state = DataFileState::TooLarge;
      read.problem = "more than the limit of " + std::to_string(maxBytes) + " bytes";
      read.text.clear();
      return read;
    }
  }
  fileCalls().close(fd);
  read.state = DataFileState::Read;
  return read;
}

int openRegularFileForAppend(const std::filesystem::path& file, std::string* problem,
                             std::filesystem::path* movedAside) {
  // Two rounds at most: the first may find an obstacle and move it aside, the second creates the
  // file in the freed place. An obstacle found in the second round is reported, not moved, so this
  // cannot loop for ever.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // O_NONBLOCK: a FIFO without a reader fails at once (ENXIO) rather than waits.
    const int fd = fileCalls().open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    struct stat st {};
    std::string what;
    if (fd >= 0) {
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // O_NONBLOCK was only for the open; the caller gets a descriptor with ordinary blocking
        // writes.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return fd;
      }
      what = kindOf(st.st_mode);
      fileCalls().close(fd);
    } else if (errno == ENXIO || errno == ELOOP || errno == EISDIR || errno == ENODEV) {
      what = errno == EISDIR ? "a folder" : errno == ELOOP ? "a loop of links" : "a FIFO, socket or device";
    } else {
      *problem = std::strerror(errno);
      return -1;
    }
    // Something not a file is in the way: it moves aside and a new file starts.
    std::string error;
    // `error` stays empty when the second round fails, and the message then names only the kind of
    // obstacle.
    if (attempt > 0 || !moveAside(file, movedAside, &error)) {
      *problem = "it is " + what + (error.empty() ? std::string() : " (" + error + ")");
      return -1;
    }
  }
  return -1;
}

bool moveAside(const std::filesystem::path& file, std::filesystem::path* aside, std::string* error) {
  // The oldest kept copy goes (a folder only when empty: a person's folder is
  // never emptied here), the rest shift down, and the file takes the first.
  const std::filesystem::path oldest = asideName(file, kKeptAside - 1);
  std::error_code ignored;
  if (presentAt(oldest)) std::filesystem::remove(oldest, ignored);
  // Goes from the older slots to the newer so each name is vacated before it is needed. With
  // kKeptAside 3, ".damaged.2" was removed above, then ".damaged.1" becomes ".damaged.2" and
  // ".damaged" becomes ".damaged.1". The other direction would overwrite a copy not yet shifted.
  for (int slot = kKeptAside - 2; slot >= 0; --slot) {
    const std::filesystem::path from = asideName(file, slot);
    if (presentAt(from)) fileCalls().rename(from.c_str(), asideName(file, slot + 1).c_str());
  }
  const std::filesystem::path target = asideName(file, 0);
  if (aside) *aside = target;
  // Still present means the shift did not free the name. Stopping here keeps that copy, which the
  // rename below could replace.
  if (presentAt(target)) {
    if (error) *error = "'" + target.string() + "' is in the way and cannot be removed";
    errno = EEXIST;
    return false;
  }
  if (fileCalls().rename(file.c_str(), target.c_str()) != 0) {
    const int failure = errno;
    if (error) *error = "cannot move '" + file.string() + "' to '" + target.string() + "': " + std::strerror(failure);
    // Building the message may have changed errno, and callers are promised the cause of the
    // failed rename.
    errno = failure;
    return false;
  }
  return true;
}

// Generation 1 of "settings.json" is "settings.json.1"; the number is not checked against
// kGenerations.
std::filesystem::path generationFile(const std::filesystem::path& file, int generation) {
  return withSuffix(file, "." + std::to_string(generation));
}

std::string fileTimeText(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return "";
  std::tm local{};
  const std::time_t when = st.st_mtime;
  if (!::localtime_r(&when, &local)) return "";
  char text[32];
  // strftime returns 0 when the text does not fit and leaves the buffer undefined, so it must not
  // be returned then.
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) return "";
  return text;
}

}  // namespace engine
