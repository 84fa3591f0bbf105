#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Looks up an environment variable; nullptr when unset.
using EnvLookup = std::function<const char*(const char*)>;

// The real process environment.
const char* processEnvironment(const char* name);

// The home folder of the account running the game, from the password
// database; nullopt when it has none (or no absolute one).
using AccountHomeLookup = std::function<std::optional<std::filesystem::path>()>;
std::optional<std::filesystem::path> accountHomeFromPasswordDatabase();

// Where the game keeps its files: `overrideDir` when given, else
// $XDG_DATA_HOME/<gameId> when that is set and absolute, else
// $HOME/.local/share/<gameId>. With HOME unset (or relative), the account's
// home from the password database stands in for it; with neither it warns
// and falls back to <gameId> under the current folder.
std::filesystem::path resolveDataFolder(const std::filesystem::path& overrideDir,
                                        std::string_view gameId,
                                        const EnvLookup& getenv = processEnvironment,
                                        const AccountHomeLookup& accountHome = accountHomeFromPasswordDatabase);

// Creates the folder and its parents; true if it exists as a folder afterwards.
bool ensureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace engine
