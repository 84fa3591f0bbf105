/*
 * Turns the argument list into a RunOptions record, and holds the help text. One pass goes from
 * left to right, starting from the defaults, and the first bad option stops it with a message in
 * the caller's error string. An option given twice keeps its last value. Paths, scene names and
 * addresses are taken as they come; only numbers and the window size are checked here.
 */
#include "engine/runner/run_options.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The whole text must be the number: "60" passes, while "60fps" stops at the "f" and is refused.
// Empty text, a leading space or plus sign, and a number too big for T are refused too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves the loop's own index past it, so the value is
    // not read again as an option. Whatever stands there is taken: "--scene --headless" names a
    // scene "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    // Ends the parsing at once, so a bad option after it goes unnoticed, while one before it has
    // already failed.
    if (a == "--help" || a == "-h") {
      o.help = true;
      return o;
    } else if (a == "--version") {
      o.version = true;
      return o;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--plain-drawing") {
      o.plainDrawing = true;
    } else if (a == "--without-saving") {
      o.withoutSaving = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--fps") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
        error = "--fps wants a whole number from 1 to 1000, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      int64_t n = 0;
      // Held to the limit while still a 64-bit number; a count too big even for that fails in
      // parseNumber.
      if (!parseNumber(v, n) || n < 0 || n > kMaxRunFrames) {
        error = "--frames wants a whole number of frames from 0 to " + std::to_string(kMaxRunFrames) + ", not '" +
                v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      double s = 0;
      // from_chars reads "nan" and "inf" as numbers; neither ends a run.
      if (!parseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMaxRunSeconds) {
        // Cast to int so that the message says 86400 and not 86400.000000.
        error = "--seconds wants a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxRunSeconds)) +
                ", not '" + v + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--pictures-dir") {
      if (!value(o.picturesDir)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Unsigned, so all 64 bits can be given and a minus sign is refused.
      uint64_t s = 0;
      if (!parseNumber(v, s)) {
        error = "--seed wants a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      const size_t x = v.find('x');
      int w = 0, h = 0;
      // The missing "x" is tested first because the substr calls rely on its position. "1280x720"
      // splits into 1280 and 720; "1280x720x2" leaves "720x2" for the height, which parseNumber
      // refuses.
      if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) ||
          w < 16 || h < 16 || w > 8192 || h > 8192) {
        error = "--window wants WIDTHxHEIGHT, such as 1280x720, not '" + v + "'";
        return std::nullopt;
      }
      o.windowWidth = w;
      o.windowHeight = h;
      // Records that the size was asked for, since 1280x720 given by hand looks the same as the
      // default.
      o.windowSizeGiven = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dump)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(o.content)) return std::nullopt;
    } else if (a == "--ads") {
      if (!value(o.adsConfig)) return std::nullopt;
    } else if (a == "--feed-base") {
      if (!value(o.feedBase)) return std::nullopt;
    } else if (a == "--feed-ca") {
      if (!value(o.feedCa)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

// The program name goes into the first line only; the rest is fixed text. It repeats the defaults
// and option names by hand, so a change in parseRunOptions or RunOptions must be made here as
// well.
std::string usageText(const std::string& program) {
  return "Usage: " + program + R"( [OPTION]...
Snip & Style, a hair salon and fashion game. Without options it opens in a
window and plays; progress is saved in the data folder.

  -h, --help            show this help and exit
      --version         show the version and exit
      --data-dir DIR    keep progress, settings and the log in DIR
                        (default: $XDG_DATA_HOME/snip-and-style, else
                        ~/.local/share/snip-and-style)
      --pictures-dir DIR  save the photos in DIR
      --window WxH      open the window at this size (default 1280x720)

Options for tests and scripted plays:
      --headless        no window, silent audio, manual clock
      --fixed-step      a window run on the manual clock
      --fps N           frame rate of the manual clock (default 60)
      --frames N        stop after N frames
      --seconds S       stop after S seconds
      --scene NAME      start at this scene
      --seed N          seed of the random source
      --script FILE     timed input steps (JSON)
      --trace FILE      JSON lines of what happened (- for standard output)
      --dump FILE       the active scene as JSON at the end
      --content DIR     another content folder
      --ads FILE        how the simulated ad network behaves (JSON)
      --feed-base URL   where the "More games" feed is fetched from (https)
      --feed-ca FILE    a certificate trusted for the feed
      --plain-drawing   draw every frame the plain, slow way

Exit status: 0 at a normal end, 1 when the game cannot start (no display,
no content, a broken first scene), 2 for bad options, a bad script or a bad
ads file, 3 when a script step finds nothing.
)";
}

}  // namespace engine
