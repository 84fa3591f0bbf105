// The main menu's "More games" panel as a player meets it, in a real window
// on a virtual display: with the sample feed served over HTTPS
// (content/promo-sample through scripts/promo-server) the panel, opened,
// closed and opened again, shows the four games' icons in their frames, each
// where the feed lists it; with no feed configured it says there are no
// games to show, and Close hides it. Read from the scene dump at the end,
// the trace, the server's request log and the screenshot's pixels.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/texture.h"
#include "tests/support/own_x_server.h"
#include "tests/support/https_server.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ServerProcess;

const fs::path kSample = fs::path(SALON_SOURCE_DIR) / "content/promo-sample";
const char* const kGames[] = {"PuppyPatisserie", "NailStudioStars", "GardenTeaParty", "PixelPetVet"};

struct WindowRun {
  int status = -1;
  std::vector<nlohmann::json> trace;
  nlohmann::json dump;
  fs::path dir;
};

// Straight into the main menu: what comes before it is not this play's
// concern. The window is the reference size, so the screenshot's pixels are
// reference pixels.
WindowRun runInWindow(const fs::path& dir, const std::string& feedArgs, const std::string& steps) {
  fs::create_directories(dir);
  const fs::path script = dir / "play.json";
  std::ofstream(script) << "[" << steps << "]";
  // The environment's base would stand in for a missing --feed-base.
  const std::string cmd = "env -u SNIP_FEED_BASE " + testing_support::onOwnXServer(1920, 1080) +
                          SALON_BINARY + " --fixed-step --window 1920x1080 --scene MyMainMenu --seed 3 --data-dir " +
                          (dir / "data").string() + " " + feedArgs + " --script " + script.string() + " --trace " +
                          (dir / "trace.txt").string() + " --dump " + (dir / "dump.json").string() + " >>" +
                          (dir / "out.txt").string() + " 2>&1";
  WindowRun run;
  run.dir = dir;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(dir / "trace.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
  run.dump = nlohmann::json::parse(testing_support::fileText(dir / "dump.json"), nullptr, false);
  return run;
}

const nlohmann::json* objectAt(const WindowRun& run, const std::string& path) {
  if (!run.dump.is_object() || !run.dump["objects"].is_array()) return nullptr;
  for (const auto& o : run.dump["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

bool activeInHierarchy(const WindowRun& run, const std::string& path) {
  const nlohmann::json* o = objectAt(run, path);
  return o && o->value("activeInHierarchy", false);
}

bool activeSelf(const WindowRun& run, const std::string& path) {
  const nlohmann::json* o = objectAt(run, path);
  return o && o->value("activeSelf", false);
}

// A field of the first component of that type on the object; null when missing.
nlohmann::json fieldOf(const WindowRun& run, const std::string& path, const std::string& type,
                       const std::string& field) {
  const nlohmann::json* o = objectAt(run, path);
  if (!o) return nullptr;
  for (const auto& c : (*o)["components"])
    if (c.value("type", "") == type) return c["fields"].value(field, nlohmann::json());
  return nullptr;
}

bool componentEnabled(const WindowRun& run, const std::string& path, const std::string& type) {
  const nlohmann::json* o = objectAt(run, path);
  if (!o) return false;
  for (const auto& c : (*o)["components"])
    if (c.value("type", "") == type) return c.value("enabled", false);
  return false;
}

std::vector<std::string> clickTargets(const WindowRun& run) {
  std::vector<std::string> targets;
  for (const auto& e : run.trace)
    if (e.value("event", "") == "click") targets.push_back(e.value("target", ""));
  return targets;
}

bool logged(const WindowRun& run, const std::string& part) {
  for (const auto& e : run.trace)
    if (e.value("event", "") == "log" && e.value("text", "").find(part) != std::string::npos) return true;
  return false;
}

std::shared_ptr<engine::Texture> readPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return bytes.empty() ? nullptr : engine::decodePng(bytes);
}

// The average colour of a 9 x 9 patch, in 0..255.
std::vector<int> patch(const engine::Texture& t, int cx, int cy) {
  float sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = cy - 4; y <= cy + 4; ++y)
    for (int x = cx - 4; x <= cx + 4; ++x) {
      if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
      const engine::Color c = t.pixel(x, y);
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
      ++n;
    }
  if (n == 0) return {-1, -1, -1};
  return {static_cast<int>(sum[0] * 255 / n), static_cast<int>(sum[1] * 255 / n), static_cast<int>(sum[2] * 255 / n)};
}

bool near(const std::vector<int>& a, const std::vector<int>& b, int tolerance) {
  for (size_t i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

const std::string kOpenAndReopen =
    R"({"at": 4, "click": "Canvas/Menu/More"}, {"at": 5, "click": "Canvas/MoreGames/Close"},)"
    R"( {"at": 6, "click": "Canvas/Menu/More"}, {"at": 7, "screenshot": "SHOT"}, {"at": 7.5, "quit": true})";

std::string withShot(std::string steps, const fs::path& shot) {
  steps.replace(steps.find("SHOT"), 4, shot.string());
  return steps;
}

class PromoWindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
    dir_ = testing_support::uniqueTempDir("promo-window");
  }
  fs::path dir_;
};

TEST_F(PromoWindowPlay, SampleFeedShowsFourIconsInTheirSlots) {
  if (!testing_support::haveOpenssl()) GTEST_SKIP() << "openssl is not installed: no local HTTPS server";
  ServerProcess server(testing_support::promoServerCommand(kSample), dir_ / "server.log");
  ASSERT_TRUE(server.ready()) << "scripts/promo-server did not start: " << server.logText();

  const fs::path shot = dir_ / "panel.png";
  const WindowRun run = runInWindow(dir_ / "feed", "--feed-base " + server.url + " --feed-ca " + server.ca,
                                    withShot(kOpenAndReopen, shot));
  ASSERT_EQ(run.status, 0) << testing_support::fileText(run.dir / "out.txt");
  ASSERT_TRUE(run.dump.is_object()) << "no scene dump";
  EXPECT_EQ(run.dump.value("scene", ""), "MyMainMenu");
  EXPECT_EQ(clickTargets(run), (std::vector<std::string>{"Canvas/Menu/More", "Canvas/MoreGames/Close",
                                                         "Canvas/Menu/More"}));

  std::vector<std::string> expected{"/snip-and-style/Links/LinksForCustomAdSequence.json"};
  for (const char* game : kGames) expected.push_back("/Icons/" + std::string(game) + ".png");
  // The icons come side by side, in any order.
  std::vector<std::string> requests = server.requests("/");
  if (!requests.empty()) std::sort(requests.begin() + 1, requests.end());
  std::sort(expected.begin() + 1, expected.end());
  EXPECT_EQ(requests, expected) << "the feed once, then each icon once";
  EXPECT_TRUE(logged(run, "cross promotion: the feed lists 4 games"));

  const nlohmann::json links =
      nlohmann::json::parse(testing_support::fileText(kSample / "snip-and-style/Links/LinksForCustomAdSequence.json"));
  ASSERT_TRUE(activeInHierarchy(run, "Canvas/MoreGames"));
  for (int i = 0; i < 4; ++i) {
    const std::string slot = "Canvas/MoreGames/Icon" + std::to_string(i);
    SCOPED_TRACE(slot);
    EXPECT_TRUE(activeInHierarchy(run, slot + "/Ad"));
    EXPECT_EQ(fieldOf(run, slot + "/Ad", "Button", "interactable"), true);
    EXPECT_TRUE(componentEnabled(run, slot + "/Ad/Picture", "Image"));
    EXPECT_EQ(fieldOf(run, slot, "IconAd", "appLink"), links["gamesData"][i]["appLink"]);
  }
  EXPECT_FALSE(activeInHierarchy(run, "Canvas/MoreGames/NoGames/Line"));

  // Each frame holds its own game's picture: the tile's colour at the
  // icon's left edge (peach, mint, green, blue) is the PNG's own. The window
  // is the reference size, so a dumped position is a pixel (y up, from the
  // middle).
  const auto screen = readPng(shot);
  ASSERT_TRUE(screen) << "no screenshot at " << shot;
  ASSERT_EQ(screen->width(), 1920);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kGames[i]);
    const nlohmann::json* picture = objectAt(run, "Canvas/MoreGames/Icon" + std::to_string(i) + "/Ad/Picture");
    ASSERT_TRUE(picture);
    const auto icon = readPng(kSample / "Icons" / (std::string(kGames[i]) + ".png"));
    ASSERT_TRUE(icon);
    // Icon pixel (24, 128) of 256, drawn 200 px wide around the picture's centre.
    const int x = 960 + static_cast<int>((*picture)["position"][0].get<double>()) - 100 + 24 * 200 / 256;
    const int y = 540 - static_cast<int>((*picture)["position"][1].get<double>());
    const std::vector<int> drawn = patch(*screen, x, y);
    const std::vector<int> own = patch(*icon, 24, 128);
    EXPECT_TRUE(near(drawn, own, 20)) << ::testing::PrintToString(drawn) << " vs " << ::testing::PrintToString(own);
  }
}

TEST_F(PromoWindowPlay, WithoutAFeedThePanelSaysNoGamesAndCloses) {
  const WindowRun run = runInWindow(dir_ / "none", "",
                                    R"({"at": 4, "click": "Canvas/Menu/More"}, {"at": 5, "screenshot": ")" +
                                        (dir_ / "empty.png").string() +
                                        R"("}, {"at": 5.5, "click": "Canvas/MoreGames/Close"}, {"at": 6, "quit": true})");
  ASSERT_EQ(run.status, 0) << testing_support::fileText(run.dir / "out.txt");
  ASSERT_TRUE(run.dump.is_object()) << "no scene dump";
  EXPECT_TRUE(logged(run, "cross promotion: no feed configured"));
  EXPECT_EQ(clickTargets(run), (std::vector<std::string>{"Canvas/Menu/More", "Canvas/MoreGames/Close"}));
  EXPECT_FALSE(activeInHierarchy(run, "Canvas/MoreGames")) << "Close hides the panel";
  // As the panel was left: the line on, every icon off.
  EXPECT_TRUE(activeSelf(run, "Canvas/MoreGames/NoGames/Line"));
  EXPECT_EQ(fieldOf(run, "Canvas/MoreGames/NoGames/Line", "Text", "text"), "No games to show right now");
  for (int i = 0; i < 4; ++i) {
    const std::string slot = "Canvas/MoreGames/Icon" + std::to_string(i);
    EXPECT_FALSE(activeSelf(run, slot + "/Ad")) << slot;
    EXPECT_EQ(fieldOf(run, slot, "IconAd", "appLink"), "") << slot;
  }
}

}  // namespace
