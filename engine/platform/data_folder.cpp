/*
 * Works out where the game's files belong and creates that folder. resolveDataFolder tries its
 * sources in a fixed order and only builds a path; nothing is created until ensureFolder is called
 * with the result. The environment and the account lookup come in as functions, so a caller can
 * replace both.
 */
#include "engine/platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

const char* processEnvironment(const char* name) { return std::getenv(name); }

std::optional<std::filesystem::path> accountHomeFromPasswordDatabase() {
    // sysconf gives -1 when the system names no size, and 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with `found` null means the account has no entry, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    // pw_dir points into `buffer`; the path takes its own copy before the buffer goes.
    std::filesystem::path home(found->pw_dir);
    if (!home.is_absolute()) return std::nullopt;
    return home;
}

std::filesystem::path resolveDataFolder(const std::filesystem::path& overrideDir,
                                        std::string_view gameId, const EnvLookup& getenv,
                                        const AccountHomeLookup& accountHome) {
    // Used exactly as given, with no game folder added below it.
    if (!overrideDir.empty()) return overrideDir;

    const std::filesystem::path game{std::string(gameId)};
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / game;
    }
    // An empty or relative HOME is passed over like an unset one, so the result does not depend on
    // the working folder.
    if (const char* home = getenv("HOME"); home && *home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / game;
    }
    // An empty std::function would throw when called, so it counts as an account without a home.
    if (const std::optional<std::filesystem::path> home = accountHome ? accountHome() : std::nullopt) {
        logInfo("data folder: HOME is not set to a folder; using the account's home " + home->string());
        return *home / ".local" / "share" / game;
    }
    logWarning("data folder: neither XDG_DATA_HOME nor HOME is set and the account has no home folder, using '" +
               game.string() + "' in the current folder");
    return game;
}

bool ensureFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // The folder may have existed already, so the test is whether it is there now, not whether
    // this call made it. The error_code overloads report failures without throwing.
    if (!failure && std::filesystem::is_directory(folder, failure)) return true;
    if (error) {
        *error = "cannot create folder '" + folder.string() + "': " +
                 (failure ? failure.message() : std::string("a file of that name is in the way"));
    }
    return false;
}

}  // namespace engine
