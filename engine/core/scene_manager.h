// Scene loading by name or build position, at once (the switch happens at
// the end of the frame) or in the background with a progress fraction that
// callers poll each frame; the engine switches by itself when it is done.
//
// The background read runs on a worker thread; on a manual clock (tests,
// headless runs) the next frame waits for it, so the switch always comes on
// the same frame.
//
// A scene that is not in the build, whose file is missing or that fails
// validation is not loaded: the error is logged and the current scene stays.
//
// The description of the scene last built (its file parsed, with the prefab
// files it uses) is kept: a scene asked for again while it is the last one
// built (a level restarted, or the next level of the same room) is built
// from it, checked as the first build was, without reading its file again.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/serial/scene_loader.h"

namespace engine {

class Engine;

class AsyncSceneLoad {
 public:
  // 0 when asked, 0.9 once read and built, 1 when the new scene is live.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  int buildIndex_ = -1;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  // The file read and parsed on a worker thread (or the description kept).
  std::shared_future<std::shared_ptr<SceneDescription>> description_;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // content/scenes/build.json: {"scenes": ["MySplashScreen", "MyMainMenu", ...]}
  bool loadBuildList(const std::string& file);
  void setBuildList(std::vector<std::string> names) { build_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return build_; }
  int buildIndexOf(std::string_view name) const;

  // Whether a load would find the scene: it is in the build and its file is
  // there. A file that fails validation is only found out by loading it.
  bool hasScene(std::string_view name) const;
  bool hasScene(int buildIndex) const;

  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  // Null when the scene is not in the build.
  std::shared_ptr<AsyncSceneLoad> loadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncSceneLoad> loadSceneAsync(int buildIndex);
  bool reloadActive();

  // While a bar runs before a load: the scene's file read and parsed on a
  // worker, so the load of the same scene that follows (either kind) finds
  // it ready, and the pictures its first frame shows are offered for
  // decoding ahead (takePicturesAhead). False when it is not in the build.
  bool prepareScene(std::string_view name);
  bool prepareScene(int buildIndex);
  // The pictures a prepared scene names, those it shows first first, once
  // it is read (the renderer decodes them ahead); each list is handed out once.
  std::vector<std::string> takePicturesAhead();
  // Whether a prepared scene is still being read, or its pictures not yet
  // handed out.
  bool preparing() const { return (prepared_.valid() && !picturesOffered_) || !picturesAhead_.empty(); }

  const std::string& activeSceneName() const { return active_->name(); }
  int activeBuildIndex() const { return active_->buildIndex(); }
  Scene& active() { return *active_; }
  Scene& persistent() { return *persistent_; }
  bool switchPending() const { return pending_ != nullptr; }

  // Scene files read so far (a restarted level reads none).
  int64_t sceneFilesRead() const { return filesRead_; }

  // Called on every switch with the new scene's name.
  int addSwitchListener(std::function<void(const std::string&)> listener);
  void removeSwitchListener(int id);

  // Frame plumbing: picks up background reads; performs a pending switch.
  void pollBackgroundLoads();
  void applyPendingSwitch();
  // Unloads everything (engine shutdown).
  void unloadAll();

 private:
  std::unique_ptr<Scene> build(const std::string& name, int index, std::shared_ptr<SceneDescription> description);
  // The kept description of scene `name`, or null.
  std::shared_ptr<SceneDescription> keptDescription(const std::string& name) const;
  bool checkInBuild(int index, std::string_view askedFor) const;
  std::string fileOf(const std::string& name) const;

  Engine& engine_;
  std::vector<std::string> build_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> pending_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> background_;
  std::shared_ptr<AsyncSceneLoad> switching_;  // the load whose scene is pending
  // Frames the new scene has run while the old one's assets are still held
  // (see letGoOfSceneAssets); -1 when none are.
  int framesSinceSwitch_ = -1;
  static constexpr int kFramesHoldingOldAssets = 3;
  // The description of scene `name`: the kept one, the prepared one, or one
  // read on a worker now; counts the files read.
  std::shared_future<std::shared_ptr<SceneDescription>> describeAsync(const std::string& name);
  std::string preparedName_;
  std::shared_future<std::shared_ptr<SceneDescription>> prepared_;
  bool picturesOffered_ = false;
  std::vector<std::string> picturesAhead_;
  std::string keptName_;
  std::shared_ptr<SceneDescription> kept_;
  int64_t filesRead_ = 0;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
