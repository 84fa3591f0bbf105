/*
 * Chooses the folder for the game's files and, as a separate step, creates it, so resolving a path
 * leaves the disk untouched. The environment is read through the lookup the caller passes in, so
 * the choice can be driven without changing the process's own variables.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {

const char* processEnvironment(const char* name) { return std::getenv(name); }

std::filesystem::path resolveDataFolder(const std::filesystem::path& overrideDir,
                                        std::string_view gameId, const EnvLookup& getenv) {
    if (!overrideDir.empty()) return overrideDir;

    const std::filesystem::path game{std::string(gameId)};
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        // A relative value is dropped here and the search goes on to HOME.
        if (base.is_absolute()) return base / game;
    }
    if (const char* home = getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / game;
    }
    logWarning("data folder: neither XDG_DATA_HOME nor HOME is set, using '" + game.string() +
               "' in the current folder");
    return game;
}

bool ensureFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // Both calls report through `failure`, so the message below carries the reason of whichever
    // one failed.
    if (!failure && std::filesystem::is_directory(folder, failure)) return true;
    if (error) {
        *error = "cannot create folder '" + folder.string() + "': " +
                 (failure ? failure.message() : std::string("a file of that name is in the way"));
    }
    return false;
}

}  // namespace engine
