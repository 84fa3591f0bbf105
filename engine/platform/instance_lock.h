// One copy of the game at a time per data folder: an advisory lock (flock)
// on "instance.lock" in the folder, held until the process ends (the system
// lets go of it even after a kill -9, so a crash never locks the player out).
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class InstanceLock {
 public:
  enum class Outcome { Taken, HeldByAnother, Failed };

  InstanceLock() = default;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  // Takes the lock of `folder` (which exists). Failed: the lock file cannot
  // be made (a read-only folder), `*problem` says why; nothing else is wrong
  // then, and the game plays on.
  Outcome take(const std::filesystem::path& folder, std::string* problem);
  void release();

  static constexpr const char* kFileName = "instance.lock";

 private:
  int fd_ = -1;
};

}  // namespace engine
