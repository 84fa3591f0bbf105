/*
 * Holds the one context in a function-local static and lets reset() swap it, with settings kept in
 * memory or in a file depending on the data folder.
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

ProcessContext::ProcessContext(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  if (dataFolder_.empty()) {
    settings_ = std::make_unique<SettingsStore>();
    return;
  }
  std::string error;
  // A failure is only logged; the store is still built, because settings() dereferences settings_
  // unchecked.
  if (!ensureFolder(dataFolder_, &error)) logError("data folder: " + error);
  settings_ = std::make_unique<SettingsStore>(dataFolder_ / "settings.json");
}

ProcessContext& ProcessContext::current() {
  // With no earlier reset(), the first caller gets a context without a data folder.
  if (!slot()) slot().reset(new ProcessContext({}));
  return *slot();
}

void ProcessContext::reset(std::filesystem::path dataFolder) {
  slot().reset();  // old instances go before the new ones are made
  slot().reset(new ProcessContext(std::move(dataFolder)));
}

}  // namespace engine
