/*
 * Seeds a data folder through the engine's own settings store; it throws when the save fails, so a
 * test stops there instead of meeting the consent prompt.
 */
#include "tests/support/accepted_consent.h"

#include <stdexcept>

#include "engine/platform/settings_store.h"
#include "game/side/consent_screen.h"

namespace testing_support {

void writeAcceptedConsent(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  engine::SettingsStore store(dataDir / "settings.json");
  store.setInt(ZEM_ConsentScript::kFirstTimeKey, 1);
  if (!store.save()) throw std::runtime_error("cannot write the accepted consent into " + dataDir.string());
}

}  // namespace testing_support
