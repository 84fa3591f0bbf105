/*
 * Keeps the current ProcessContext in a function-local static, made on first use or replaced whole
 * by reset(). Its constructor settles whether the settings store is tied to a file.
 */
#include "engine/core/process_context.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
std::unique_ptr<ProcessContext>& slot() {
  static std::unique_ptr<ProcessContext> c;
  return c;
}
}  // namespace

ProcessContext::ProcessContext(std::filesystem::path dataFolder, bool savesOff)
    : dataFolder_(std::move(dataFolder)), savesOff_(savesOff) {
  if (dataFolder_.empty()) {
    settings_ = std::make_unique<SettingsStore>();
    return;
  }
  std::string error;
  // A failure here is only logged; the store is still made on the same path.
  if (!ensureFolder(dataFolder_, &error)) logError("data folder: " + error);
  settings_ = std::make_unique<SettingsStore>(dataFolder_ / "settings.json",
                                              savesOff ? SettingsStore::Access::ReadOnly : SettingsStore::Access::ReadWrite);
}

// The reference is valid only until the next reset(), which destroys the object behind it, so
// fetch it anew rather than keeping it.
ProcessContext& ProcessContext::current() {
  if (!slot()) slot().reset(new ProcessContext({}, false));
  return *slot();
}

void ProcessContext::reset(std::filesystem::path dataFolder, bool savesOff) {
  slot().reset();  // old instances go before the new ones are made
  slot().reset(new ProcessContext(std::move(dataFolder), savesOff));
}

}  // namespace engine
