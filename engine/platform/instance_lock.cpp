/*
 * Holds a folder's lock through an open descriptor: take() opens the lock file, locks it and
 * stores the descriptor, and release() or the destructor closes it. A descriptor is kept only once
 * the lock is held.
 */
#include "engine/platform/instance_lock.h"

#include <cerrno>
#include <cstring>

#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/data_file.h"
#include "engine/platform/log.h"

namespace engine {

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
  // Makes a second release() harmless; the number may belong to another file by then.
  fd_ = -1;
}

InstanceLock::Outcome InstanceLock::take(const std::filesystem::path& folder, std::string* problem) {
  // flock ties the lock to one opening of the file, so a lock still held here would refuse the new
  // one.
  release();
  const std::filesystem::path file = folder / kFileName;
  std::filesystem::path movedAside;
  const int fd = openRegularFileForAppend(file, problem, &movedAside);
  if (!movedAside.empty())
    logError("instance lock: '" + file.string() + "' was not a file; moved it to '" + movedAside.string() + "'");
  if (fd < 0) {
    *problem = "cannot open '" + file.string() + "': " + *problem;
    return Outcome::Failed;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int failure = errno;
    ::close(fd);
    // LOCK_NB makes flock return this at once instead of waiting for the holder.
    if (failure == EWOULDBLOCK) return Outcome::HeldByAnother;
    *problem = "cannot lock '" + file.string() + "': " + std::strerror(failure);
    return Outcome::Failed;
  }
  fd_ = fd;
  return Outcome::Taken;
}

}  // namespace engine
