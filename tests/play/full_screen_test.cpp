// Full screen in a real X server, bare and under a window manager started
// there (openbox): the window covers the display exactly, and F11 round
// trips and restarts bring it back where it was. Where the window is comes
// from the X server itself (the trace's "window" lines), not from SDL.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/own_x_server.h"
#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenW = 1600, kScreenH = 900;
constexpr int kRoundTrips = 10, kRestarts = 3;
constexpr double kStepSeconds = 0.35;  // a window manager has settled by then

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Area& a) {
  return out << a.w << "x" << a.h << "+" << a.x << "+" << a.y;
}

struct GameRun {
  std::vector<nlohmann::json> events;
  // Where the window was just before the time `t` (the last "window" line)
  // while the game played: as it quits, the window manager lets go of the
  // window and puts it where its frame was, which is not where it played.
  std::optional<Area> areaBefore(double t) const {
    std::optional<Area> area;
    for (const auto& e : events) {
      if (e.value("t", 0.0) >= t || e.value("event", "") == "quit") break;
      if (e.value("event", "") == "window") area = Area{e["x"], e["y"], e["w"], e["h"]};
    }
    return area;
  }
  std::vector<double> keyTimes() const {
    std::vector<double> times;
    for (const auto& e : events)
      if (e.value("event", "") == "key") times.push_back(e.value("t", 0.0));
    return times;
  }
};

GameRun readRun(const fs::path& trace) {
  GameRun run;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    auto e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_object()) run.events.push_back(std::move(e));
  }
  return run;
}

struct XSetup {
  const char* name;
  bool windowManager;
};

void PrintTo(const XSetup& setup, std::ostream* out) { *out << setup.name; }

class FullScreen : public testing::TestWithParam<XSetup> {};

TEST_P(FullScreen, CoversTheDisplayAndComesBackWhereItWas) {
  const XSetup setup = GetParam();
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  if (setup.windowManager && std::system("command -v openbox >/dev/null && command -v xprop >/dev/null") != 0)
    GTEST_SKIP() << "openbox or xprop is missing: scripts/install-deps test installs them";
  const fs::path dir = testing_support::uniqueTempDir(std::string("full-screen-") + setup.name);
  testing_support::writeAcceptedConsent(dir / "data");

  std::string trips = "[";
  for (int i = 0; i < 2 * kRoundTrips; ++i)
    trips += R"({"at": )" + std::to_string(1.0 + i * kStepSeconds) + R"(, "key": "F11"}, )";
  // The window is looked at a step after the last press, a step before it closes.
  trips += R"({"at": )" + std::to_string(1.0 + (2 * kRoundTrips + 1) * kStepSeconds) + R"(, "quit": true}])";
  std::ofstream(dir / "trips.json") << trips;
  std::ofstream(dir / "restart.json") << R"([{"at": 1.5, "quit": true}])";

  // One X server for every run, as a player's desktop is; the manager is
  // waited for until it has announced itself on the root window.
  std::string inside = "set -e\n";
  // A busy machine can take seconds to start it (fonts, menus): up to 15
  // a try. Now and then, under a heavy load, openbox cannot open the display
  // that a client started just before or after opens fine: it gets three tries,
  // and what each one said is kept for the failure message.
  if (setup.windowManager)
    inside += "ob='" + (dir / "openbox.txt").string() + "'\n"
              "wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>>\"$ob\" | grep -q 'window id'; }\n"
              "for try in 1 2 3; do\n"
              "  echo \"try $try on $DISPLAY\" >>\"$ob\"\n"
              "  openbox >>\"$ob\" 2>&1 &\n"
              "  wmpid=$!\n"
              "  for i in $(seq 150); do wm && break; kill -0 $wmpid 2>/dev/null || break; sleep 0.1; done\n"
              "  wm && break\n"
              "  kill $wmpid 2>/dev/null || true\n"
              "  wait $wmpid 2>/dev/null || true\n"
              "  sleep 1\n"
              "done\n"
              "wm || { echo 'openbox did not start:'; cat \"$ob\"; exit 3; }\n";
  const std::string game = std::string(SALON_BINARY) + " --scene MyMainMenu --data-dir '" + (dir / "data").string() + "'";
  inside += game + " --script '" + (dir / "trips.json").string() + "' --trace '" + (dir / "run0.jsonl").string() + "'\n";
  for (int r = 1; r <= kRestarts; ++r)
    inside += game + " --script '" + (dir / "restart.json").string() + "' --trace '" +
              (dir / ("run" + std::to_string(r) + ".jsonl")).string() + "'\n";
  std::ofstream(dir / "inside.sh") << inside;
  const std::string cmd = testing_support::onOwnXServer(kScreenW, kScreenH) + "sh '" + (dir / "inside.sh").string() +
                          "' >'" + (dir / "out.txt").string() + "' 2>&1";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << testing_support::fileText(dir / "out.txt");

  const GameRun first = readRun(dir / "run0.jsonl");
  const std::vector<double> keys = first.keyTimes();
  ASSERT_EQ(keys.size(), 2u * kRoundTrips);
  const std::optional<Area> windowed = first.areaBefore(keys[0]);
  ASSERT_TRUE(windowed) << "no window line before the first F11";
  const Area display{0, 0, kScreenW, kScreenH};
  EXPECT_NE(*windowed, display);
  for (size_t i = 1; i <= keys.size(); ++i) {
    const double after = i < keys.size() ? keys[i] : keys.back() + kStepSeconds;
    const std::optional<Area> area = first.areaBefore(after);
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, i % 2 ? display : *windowed) << "after F11 press " << i;
  }
  for (int r = 1; r <= kRestarts; ++r) {
    const std::optional<Area> area = readRun(dir / ("run" + std::to_string(r) + ".jsonl")).areaBefore(1.5);
    ASSERT_TRUE(area) << "restart " << r;
    EXPECT_EQ(*area, *windowed) << "restart " << r;
  }
  const std::string log = testing_support::fileText(dir / "data/log.txt");
  EXPECT_NE(log.find(setup.windowManager ? "window manager: Openbox" : "window manager: none"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("no icon of its own"), std::string::npos) << log;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(UnderX, FullScreen,
                         testing::Values(XSetup{"bare", false}, XSetup{"openbox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
