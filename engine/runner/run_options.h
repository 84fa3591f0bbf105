// The executable's options. -h/--help and --version answer and end the run.
// The test options let whole plays run from outside the process:
//   --headless            no window, silent audio, manual clock
//   --fps N               frame rate of the manual clock (default 60)
//   --fixed-step          a window run on the manual clock too: each frame
//                         is exactly 1/fps of game time, as fast as it draws
//   --frames N | --seconds S   stop after
//   --scene NAME          start there instead of build position 0
//   --data-dir DIR        where progress, settings and the log live
//   --pictures-dir DIR    where the player's photos go (pictures_folder.h)
//   --seed N              seed of the one random source
//   --window WxH          window (or headless surface) size, default 1280x720
//   --script FILE         timed input steps (see script.h)
//   --trace FILE|-        JSON lines of what happened
//   --dump FILE           the active scene as JSON at the end
//   --content DIR         another content folder (test fixtures)
//   --ads FILE            how the simulated ad network behaves (fill, latency...)
//   --feed-base URL       where the cross-promotion feed is fetched from
//   --feed-ca FILE        a certificate trusted for it besides the system's (tests)
//   --plain-drawing       every picture stretched and blended every frame, and
//                         every frame drawn: the picture the speed-ups must keep
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// No test run lasts longer; a bigger number (1e300, inf, nan) is a typo
// that would otherwise run forever. Script times are held to it too.
inline constexpr double kMaxRunSeconds = 24 * 60 * 60;
// The most frames that many seconds make at the highest --fps.
inline constexpr int64_t kMaxRunFrames = static_cast<int64_t>(kMaxRunSeconds) * 1000;

struct RunOptions {
  bool help = false;     // -h, --help: the usage, on standard output
  bool version = false;  // --version
  bool headless = false;
  bool fixedStep = false;
  int fps = 60;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  std::string scene;
  std::string dataDir;
  std::string picturesDir;
  std::optional<uint64_t> seed;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool windowSizeGiven = false;  // --window: wins over the size the window was closed at
  std::string script;
  std::string trace;
  std::string dump;
  std::string content;
  std::string adsConfig;
  std::string feedBase;
  std::string feedCa;
  bool plainDrawing = false;
  // With another copy running on the data folder: play anyway, reading the
  // files but writing none (--without-saving).
  bool withoutSaving = false;
};

// --feed-base and --feed-ca as the game reads them: a single instance of the
// process context (ProcessContext::current().single<FeedOptions>()), empty
// when not given.
struct FeedOptions {
  std::string base;
  std::string caFile;
};

// Parses argv (without argv[0]). On a bad option returns nullopt and sets
// `error`. -h, --help and --version end the parsing: what follows is not read.
std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args, std::string& error);

// What --help prints, for the program called `program`.
std::string usageText(const std::string& program);

}  // namespace engine
