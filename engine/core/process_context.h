// The process-wide state of one run: the data folder, the settings store and
// the game's lazily created single instances (SaveData::Instance() and the
// like). A test replaces it with reset() so each test starts as a fresh
// process would.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/platform/settings_store.h"

namespace engine {

class ProcessContext {
 public:
  static ProcessContext& current();
  // Drops every single instance and the settings; `dataFolder` empty keeps
  // everything in memory.
  // With `savesOff` (another copy of the game owns the folder) the files are
  // read but nothing is written, moved or removed there.
  static void reset(std::filesystem::path dataFolder = {}, bool savesOff = false);

  // Empty when the run keeps nothing on disk.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  bool savesOff() const { return savesOff_; }
  SettingsStore& settings() { return *settings_; }

  // The one instance of T for this process, made on first use.
  template <class T>
  T& single() {
    auto it = singles_.find(typeid(T));
    if (it == singles_.end()) it = singles_.emplace(typeid(T), std::make_shared<Holder<T>>()).first;
    return static_cast<Holder<T>&>(*it->second).value;
  }
  // Drops one single instance (the next single<T>() makes a new one).
  template <class T>
  void drop() { singles_.erase(typeid(T)); }

 private:
  struct HolderBase { virtual ~HolderBase() = default; };
  template <class T> struct Holder : HolderBase { T value{}; };

  ProcessContext(std::filesystem::path dataFolder, bool savesOff);

  std::filesystem::path dataFolder_;
  bool savesOff_ = false;
  std::unique_ptr<SettingsStore> settings_;
  std::map<std::type_index, std::shared_ptr<HolderBase>> singles_;
};

// Shorthand for the settings store of this process.
inline SettingsStore& settings() { return ProcessContext::current().settings(); }

}  // namespace engine
