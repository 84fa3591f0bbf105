#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Looks up an environment variable; nullptr when unset.
using EnvLookup = std::function<const char*(const char*)>;

// The real process environment.
const char* processEnvironment(const char* name);

// Where the game keeps its files: `overrideDir` when given, else
// $XDG_DATA_HOME/<gameId> when that is set and absolute, else
// $HOME/.local/share/<gameId>. Without a usable HOME it warns and falls back
// to <gameId> under the current folder.
std::filesystem::path resolveDataFolder(const std::filesystem::path& overrideDir,
                                        std::string_view gameId,
                                        const EnvLookup& getenv = processEnvironment);

// Creates the folder and its parents; true if it exists as a folder afterwards.
bool ensureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace engine
