/*
 * Works out the content folder from the executable's own path and accepts it only when the build
 * file is there.
 */
#include "engine/platform/installed_content.h"

namespace engine {

std::filesystem::path runningExecutable() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

std::optional<std::filesystem::path> installedContentFolder(const std::filesystem::path& executable,
                                                            std::string_view gameId) {
  if (executable.empty() || gameId.empty()) return std::nullopt;
  // The ".." is folded by text alone, without asking the disk: /opt/g/bin/run with the id salon
  // gives /opt/g/share/salon.
  const std::filesystem::path folder =
      (executable.parent_path() / ".." / "share" / std::filesystem::path(gameId)).lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(folder / "scenes" / "build.json", ec)) return std::nullopt;
  return folder;
}

}  // namespace engine
