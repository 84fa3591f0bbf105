// Running the salon executable on a script, as the window plays do: in a
// real window on a virtual display (scripts/with-own-x, --fixed-step) or headless,
// with the consent already given, its data and pictures in a folder of the
// test's own, and the trace read back.
//
//   const GameRun run = runGame(dir, "fashion", steps);   // steps: the script's array, without the brackets
//   EXPECT_EQ(scenesOf(run).back(), "MyLevelSelection");
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/own_x_server.h"
#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace game_run {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::vector<nlohmann::json> trace;
  fs::path dir;
};

struct GameRunOptions {
  bool window = true;  // else headless
  int seed = 7;
  bool consentGiven = true;  // else the first start's prompt comes first
  std::string args;  // more options ("--scene MyLevelSelection --dump FILE")
};

// The script is written to DIR/NAME.json and the trace to DIR/NAME.trace;
// the game keeps its files in DIR/data and its photos in DIR/pictures, and
// what it prints goes to DIR/out.txt.
inline GameRun runGame(const fs::path& dir, const std::string& name, const std::string& steps,
                       GameRunOptions options = {}) {
  fs::create_directories(dir);
  const fs::path script = dir / (name + ".json");
  const fs::path trace = dir / (name + ".trace");
  std::ofstream(script) << "[" << steps << "]";
  if (options.consentGiven) testing_support::writeAcceptedConsent(dir / "data");
  const std::string launch = options.window ? testing_support::onOwnXServer(1920, 1080) +
                                                  SALON_BINARY + " --fixed-step"
                                            : std::string(SALON_BINARY) + " --headless";
  const std::string cmd = launch + " --window 1280x720 --seed " + std::to_string(options.seed) + " " + options.args +
                          " --data-dir " +
                          (dir / "data").string() + " --pictures-dir " + (dir / "pictures").string() +
                          " --script " + script.string() + " --trace " + trace.string() + " >>" +
                          (dir / "out.txt").string() + " 2>&1";
  GameRun run;
  run.dir = dir;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
  return run;
}

inline std::vector<std::string> scenesOf(const GameRun& run) {
  std::vector<std::string> scenes;
  for (const auto& e : run.trace)
    if (e.value("event", "") == "scene") scenes.push_back(e.value("name", ""));
  return scenes;
}

// Ad events of one format ("rewarded") and kind ("reward", "shown").
inline int adEvents(const GameRun& run, const std::string& format, const std::string& what) {
  int n = 0;
  for (const auto& e : run.trace)
    if (e.value("event", "") == "ad" && e.value("format", "") == format && e.value("what", "") == what) ++n;
  return n;
}

// The photos kept in DIR/pictures.
inline size_t photosIn(const fs::path& dir) {
  size_t n = 0;
  if (fs::exists(dir / "pictures"))
    for (const auto& f : fs::recursive_directory_iterator(dir / "pictures"))
      if (f.path().extension() == ".png") ++n;
  return n;
}

inline nlohmann::json savedProgress(const fs::path& dir) {
  return nlohmann::json::parse(testing_support::fileText(dir / "data" / "SavedGame.json"), nullptr, false);
}

}  // namespace game_run
