// Where an installed game finds its content. `cmake --install` lays the
// program out as <prefix>/bin/<program> with its content, art already
// rasterised, in <prefix>/share/<gameId>; such a copy must run from any
// working folder and after the build folder is gone, so it looks beside
// itself before it trusts the paths compiled in at build time.
//
// The runner's order: --content when given; else the installed content
// beside the executable, when there is one; else the source tree's
// content/ with the build's art cache (build/salon, ./play, the tests).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The running program's own file (/proc/self/exe); empty when it cannot be
// read.
std::filesystem::path runningExecutable();

// <executable's folder>/../share/<gameId> when it holds a game's build
// (scenes/build.json), else nullopt.
std::optional<std::filesystem::path> installedContentFolder(const std::filesystem::path& executable,
                                                            std::string_view gameId);

}  // namespace engine
