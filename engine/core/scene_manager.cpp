#include "engine/core/scene_manager.h"
#include "engine/core/background.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/platform/freed_memory.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"
#include "engine/serial/scene_loader.h"

namespace engine {

namespace {

// At most one byte past the JSON size limit: the scene loader refuses a
// longer text by its length anyway, so a huge file is never read whole.
std::optional<std::string> readText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const size_t most = JsonLimits{}.maxBytes + 1;
  std::string text;
  char chunk[64 * 1024];
  while (text.size() < most && (in.read(chunk, sizeof chunk) || in.gcount() > 0))
    text.append(chunk, std::min(static_cast<size_t>(in.gcount()), most - text.size()));
  if (in.bad()) return std::nullopt;
  return text;
}

// The file read and parsed (off the main thread too); null, with the
// errors, when it cannot be read or is not a scene file.
std::shared_ptr<SceneDescription> describe(const std::string& file, std::vector<std::string>& errors) {
  const auto text = readText(file);
  if (!text) {
    errors.push_back("scene file " + file + " cannot be read");
    return nullptr;
  }
  return SceneDescription::parse(*text, file, errors);
}

}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  active_->engine_ = &engine_;
  persistent_->engine_ = &engine_;
}

SceneManager::~SceneManager() = default;

bool SceneManager::loadBuildList(const std::string& file) {
  std::string error;
  const auto doc = readJsonFile(file, error);
  if (!doc) {
    logError("build list '" + file + "' cannot be read: " + error);
    return false;
  }
  if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
    logError("build list '" + file + "' is not an object with a \"scenes\" array");
    return false;
  }
  std::vector<std::string> names;
  for (const auto& n : (*doc)["scenes"]) {
    if (!n.is_string()) {
      logError("build list '" + file + "': scene names must be strings");
      return false;
    }
    // A name is a file under scenes/; one with a slash could reach any file.
    const std::string name = n.get<std::string>();
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
      logError("build list '" + file + "': scene name '" + name + "' is not a file name under scenes/");
      return false;
    }
    names.push_back(name);
  }
  build_ = std::move(names);
  return true;
}

int SceneManager::buildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < build_.size(); ++i)
    if (build_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::fileOf(const std::string& name) const {
  return (contentRoot() / "scenes" / (name + ".json")).string();
}

bool SceneManager::checkInBuild(int index, std::string_view askedFor) const {
  if (index >= 0 && index < static_cast<int>(build_.size())) return true;
  logError("scene " + std::string(askedFor) + " is not in the build; staying on '" +
           active_->name() + "'");
  return false;
}

std::shared_ptr<SceneDescription> SceneManager::keptDescription(const std::string& name) const {
  return name == keptName_ ? kept_ : nullptr;
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name, int index,
                                           std::shared_ptr<SceneDescription> description) {
  SceneBuildResult result = buildScene(*description, name, index);
  if (!result.scene) {
    for (const auto& e : result.errors) logError(e);
    logError("scene '" + name + "' was not loaded (" + std::to_string(result.errors.size()) +
             " errors); staying on '" + active_->name() + "'");
    if (kept_ == description) {
      kept_.reset();
      keptName_.clear();
    }
    return nullptr;
  }
  keptName_ = name;
  kept_ = std::move(description);
  return std::move(result.scene);
}

bool SceneManager::hasScene(std::string_view name) const { return hasScene(buildIndexOf(name)); }

bool SceneManager::hasScene(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(fileOf(build_[buildIndex]), ec);
}

bool SceneManager::loadScene(std::string_view name) {
  const int index = buildIndexOf(name);
  if (!checkInBuild(index, "'" + std::string(name) + "'")) return false;
  return loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
  if (!checkInBuild(buildIndex, "at build position " + std::to_string(buildIndex))) return false;
  const std::string& name = build_[buildIndex];
  std::shared_ptr<SceneDescription> description = keptDescription(name);
  if (!description && prepared_.valid() && preparedName_ == name) {
    try {
      description = describeAsync(name).get();  // read while the bar ran
    } catch (const std::exception& e) {
      logError(std::string(e.what()) + "; scene '" + name + "' was not loaded; staying on '" + active_->name() + "'");
      return false;
    }
  }
  if (!description) {
    const std::string file = fileOf(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      logError("scene '" + name + "' has no file " + file + "; staying on '" + active_->name() + "'");
      return false;
    }
    ++filesRead_;
    std::vector<std::string> errors;
    description = describe(file, errors);
    if (!description) {
      for (const auto& e : errors) logError(e);
      logError("scene '" + name + "' was not loaded (" + std::to_string(errors.size()) + " errors); staying on '" +
               active_->name() + "'");
      return false;
    }
  }
  std::unique_ptr<Scene> scene = build(name, buildIndex, std::move(description));
  if (!scene) return false;
  if (switching_) {  // an immediate load overrides a background one still waiting
    switching_->failed_ = true;
    switching_->done_ = true;
    switching_ = nullptr;
  }
  pending_ = std::move(scene);
  return true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
  const int index = buildIndexOf(name);
  if (!checkInBuild(index, "'" + std::string(name) + "'")) return nullptr;
  return loadSceneAsync(index);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
  if (!checkInBuild(buildIndex, "at build position " + std::to_string(buildIndex))) return nullptr;
  auto op = std::make_shared<AsyncSceneLoad>();
  op->name_ = build_[buildIndex];
  op->buildIndex_ = buildIndex;
  op->description_ = describeAsync(op->name_);
  background_.push_back(op);
  return op;
}

std::shared_future<std::shared_ptr<SceneDescription>> SceneManager::describeAsync(const std::string& name) {
  if (std::shared_ptr<SceneDescription> kept = keptDescription(name)) {
    std::promise<std::shared_ptr<SceneDescription>> ready;
    ready.set_value(std::move(kept));
    return ready.get_future().share();
  }
  if (prepared_.valid() && preparedName_ == name) {
    preparedName_.clear();
    return std::exchange(prepared_, {});
  }
  ++filesRead_;
  const std::string file = fileOf(name);
  // Only the read and the parse happen on the worker (and the guess at the
  // pictures it shows first); objects are built on the main thread, and
  // errors logged there.
  return startInBackground([file] {
           std::vector<std::string> errors;
           std::shared_ptr<SceneDescription> description = describe(file, errors);
           if (!description) {
             std::string all;
             for (const auto& e : errors) all += (all.empty() ? "" : "\n") + e;
             throw std::runtime_error(all);
           }
           description->picturesNamed();
           return description;
         })
      .share();
}

bool SceneManager::prepareScene(std::string_view name) {
  const int index = buildIndexOf(name);
  if (!checkInBuild(index, "'" + std::string(name) + "'")) return false;
  return prepareScene(index);
}

bool SceneManager::prepareScene(int buildIndex) {
  if (!checkInBuild(buildIndex, "at build position " + std::to_string(buildIndex))) return false;
  const std::string& name = build_[buildIndex];
  if (keptDescription(name) || (prepared_.valid() && preparedName_ == name)) return true;
  preparedName_.clear();
  prepared_ = describeAsync(name);
  preparedName_ = name;
  picturesOffered_ = false;
  return true;
}

std::vector<std::string> SceneManager::takePicturesAhead() { return std::exchange(picturesAhead_, {}); }

bool SceneManager::reloadActive() {
  if (active_->buildIndex() < 0) {
    logError("the active scene '" + active_->name() + "' is not from the build; nothing to reload");
    return false;
  }
  return loadScene(active_->buildIndex());
}

void SceneManager::pollBackgroundLoads() {
  if (prepared_.valid() && !picturesOffered_) {
    if (dynamic_cast<ManualClock*>(&engine_.clock())) prepared_.wait();
    if (prepared_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      picturesOffered_ = true;
      try {
        picturesAhead_ = prepared_.get()->picturesNamed();
      } catch (const std::exception&) {
        // Logged by the load that takes it.
      }
    }
  }
  for (size_t i = 0; i < background_.size();) {
    auto op = background_[i];
    // On a manual clock (tests, headless runs) frames take no real time, so
    // wait for the read: the switch then comes on a fixed frame every run.
    if (dynamic_cast<ManualClock*>(&engine_.clock())) op->description_.wait();
    if (op->description_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    background_.erase(background_.begin() + static_cast<long>(i));
    std::shared_ptr<SceneDescription> description;
    try {
      description = op->description_.get();
    } catch (const std::exception& e) {
      logError(std::string(e.what()) + "; scene '" + op->name_ + "' was not loaded; staying on '" +
               active_->name() + "'");
      op->failed_ = op->done_ = true;
      continue;
    }
    std::unique_ptr<Scene> scene = build(op->name_, op->buildIndex_, std::move(description));
    if (!scene) {
      op->failed_ = op->done_ = true;
      continue;
    }
    if (switching_) switching_->failed_ = switching_->done_ = true;
    pending_ = std::move(scene);
    switching_ = op;
    op->progress_ = 0.9f;
  }
}

void SceneManager::applyPendingSwitch() {
  if (!pending_) {
    // By now the new scene has drawn what it shows and taken over the old
    // one's pictures it uses; the rest go.
    if (framesSinceSwitch_ >= 0 && ++framesSinceSwitch_ >= kFramesHoldingOldAssets) {
      framesSinceSwitch_ = -1;
      letGoOfPreviousSceneAssets();
    }
    return;
  }
  // The old scene is still the active one while it unloads: its components
  // may look things up (the open scene, the ad manager) as they switch off.
  if (active_) engine_.unloadScene(*active_);
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(pending_);
  old.reset();
  letGoOfSceneAssets();  // held a few frames more, for the new scene to take over
  framesSinceSwitch_ = 0;
  returnFreedMemoryNow();  // the old scene's objects and pictures are gone
  active_->engine_ = &engine_;
  // Wake the roots as they were: an object that moves itself to the
  // survivors while it wakes leaves the list, and the next must not be skipped.
  std::vector<GameObject*> roots;
  for (const auto& r : active_->roots_) roots.push_back(r.get());
  for (GameObject* r : roots) {
    if (r->activeSelf() && !r->activeInHierarchy()) engine_.activateTree(*r);
  }
  if (switching_) {
    switching_->progress_ = 1;
    switching_->done_ = true;
    switching_ = nullptr;
  }
  logInfo("scene '" + active_->name() + "' is active");
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners) fn(active_->name());
}

void SceneManager::unloadAll() {
  for (auto& op : background_) {
    if (op->description_.valid()) op->description_.wait();
  }
  background_.clear();
  if (prepared_.valid()) prepared_.wait();
  prepared_ = {};
  pending_.reset();
  if (active_) {
    engine_.unloadScene(*active_);
    active_->roots_.clear();
  }
  if (persistent_) {
    engine_.unloadScene(*persistent_);
    persistent_->roots_.clear();
  }
  letGoOfSceneAssets();
  letGoOfPreviousSceneAssets();
}

int SceneManager::addSwitchListener(std::function<void(const std::string&)> listener) {
  const int id = nextListener_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void SceneManager::removeSwitchListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
