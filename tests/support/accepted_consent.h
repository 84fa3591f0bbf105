// A run of the game starts at the prompt before the game until the player
// accepted it. Plays that are about something else write her accepted
// answer into the run's data folder first, so the game opens the splash at
// once, as it does for a returning player.
#pragma once

#include <filesystem>

namespace testing_support {

// Writes "IsFirstTime" = 1 into `dataDir`/settings.json (made if missing),
// through the engine's own settings store.
void writeAcceptedConsent(const std::filesystem::path& dataDir);

}  // namespace testing_support
