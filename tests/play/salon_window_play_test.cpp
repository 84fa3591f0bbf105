// Every level of every salon played through the game itself, in a real
// window, with the mouse: the scripted player plays a salon in-process from
// level selection (its card's level 1 badge, then Next after each level) and
// every pointer event she makes is written down with its frame; the salon
// executable then replays that script in a window under Xvfb, where the
// events go in as SDL mouse events, and must end with the same coins, open
// levels and stars. Before each tool she sweeps the mouse over its targets
// with the button up: a hover must change nothing, or the replay would run
// ahead of the script and end elsewhere. A second start of the executable on
// the same progress then opens the card's levels as far as she got.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/pointer.h"
#include "game/game_types.h"
#include "game/salon/star_rating.h"
#include "tests/play/salon_player.h"
#include "tests/support/own_x_server.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;
using salon_play::SalonPlayer;

constexpr int kFps = 60;

// Writes down the pointer events of an in-process play as script steps of
// the frame that dispatches them (the runner runs a step due at k/fps on
// frame k; the host injects before it steps frame k, at (k-1)/fps).
class PlayRecorder {
 public:
  explicit PlayRecorder(TestHost& host) : host_(host) {
    id_ = host.pointer().addInjectListener([this](const engine::PointerEvent& e) {
      nlohmann::json step = {{"at", nextFrameTime()}};
      const nlohmann::json at = {std::round(e.screen.x * 100) / 100, std::round(e.screen.y * 100) / 100};
      switch (e.kind) {
        case engine::PointerEvent::Kind::Press: step["press"] = at; break;
        case engine::PointerEvent::Kind::Move: step["move"] = at; break;
        case engine::PointerEvent::Kind::Release: step["move"] = at; break;
      }
      steps_.push_back(step);
      if (e.kind == engine::PointerEvent::Kind::Release) steps_.push_back({{"at", nextFrameTime()}, {"release", true}});
    });
  }
  ~PlayRecorder() { host_.pointer().removeInjectListener(id_); }

  double nextFrameTime() const {
    const long frame = std::lround(host_.engine().realNow() * kFps) + 1;
    return static_cast<double>(frame) / kFps;
  }
  void screenshot(const std::string& file) { steps_.push_back({{"at", nextFrameTime()}, {"screenshot", file}}); }
  void quit() { steps_.push_back({{"at", nextFrameTime()}, {"quit", true}}); }
  const nlohmann::json& steps() const { return steps_; }

 private:
  TestHost& host_;
  int id_ = 0;
  nlohmann::json steps_ = nlohmann::json::array();
};

struct SalonCard {
  int card;           // its place in the carousel
  const char* scene;  // the salon it opens
};

struct PlayResult {
  int coins = 0;
  int levelsUnlocked = 0;
  int lastStars = 0;
};

bool on(TestHost& host, const std::string& scene) { return host.engine().scenes().activeSceneName() == scene; }

// The mouse goes over every place the step's tool works with the button up.
void hoverOverTargets(TestHost& host, SalonPlayer& player) {
  const TreatmentStep& s = player.step();
  std::vector<engine::GameObject*> places = player.stepTargets(s);
  if (s.hair) places.push_back(&s.hair->gameObject());
  for (const engine::GameObject* place : places) {
    host.pointer().move(player.boxPoint(*place));
    host.step(2);
  }
}

PlayResult playSalonInProcess(const SalonCard& salon, PlayRecorder& recorder, const std::filesystem::path& shots,
                              TestHost& host) {
  PlayResult result;
  for (int i = 0; i < salon.card; ++i) {
    host.click("Canvas/UI/Right");
    host.step(20);  // the slide takes 0.2 s
  }
  host.click("Canvas/UI/Carousel/Panel" + std::to_string(salon.card) + "/Levels/Level1");
  EXPECT_TRUE(host.stepUntil([&] { return on(host, salon.scene); }, 8 * kFps)) << "the salon did not open";
  for (int level = 1; level <= 3 && !::testing::Test::HasFailure(); ++level) {
    host.step(2);
    SalonPlayer player(host);
    EXPECT_EQ(player.controller().currentLevel, level - 1);
    player.startPlaying();
    EXPECT_TRUE(host.stepUntil([&] { return player.steps().currentStep >= 0; }, 10)) << "the treatment did not begin";
    while (!player.steps().finished() && !::testing::Test::HasFailure()) {
      EXPECT_TRUE(host.stepUntil([&] { return player.tool().activeInHierarchy(); }, 3 * kFps));
      hoverOverTargets(host, player);
      player.playStep();
    }
    const Gameplay_UI& ui = player.controller().gameplay_UI;
    const bool last = level == 3;
    const engine::Ref<engine::GameObject> panel = last ? ui.gameCompletePanel : ui.levelCompletePanel;
    EXPECT_TRUE(host.stepUntil([&] { return panel->activeInHierarchy(); }, 5 * kFps)) << "no result panel";
    host.step(30);  // the stars and coins have counted up
    recorder.screenshot((shots / (std::string(salon.scene) + "_level" + std::to_string(level) + ".png")).string());
    host.step();
    for (StarRating* stars : panel->getComponentsInChildren<StarRating>()) result.lastStars = stars->stars;
    if (!last) {
      host.click("op:NextLevel");
      EXPECT_TRUE(host.stepUntil([&] {
        const engine::GameObject* c = host.engine().activeScene().find(salon_play::kController);
        const auto* controller = c ? c->getComponent<ZEM_GameController>() : nullptr;
        return controller && controller->currentLevel == level;
      }, 5 * kFps))
          << "the next level did not open";
    }
  }
  result.coins = SaveData::Instance().Coins;
  result.levelsUnlocked = SaveData::Instance().LevelsUnlocked;
  recorder.quit();
  return result;
}

// Runs the game in a window on a virtual display; the exit status.
int runInWindow(const std::filesystem::path& dir, const std::string& args) {
  const std::string cmd = testing_support::onOwnXServer(1920, 1080) + SALON_BINARY +
                          " --fixed-step --fps " + std::to_string(kFps) + " --window 1280x720 --seed 7 " + args +
                          " --data-dir " + (dir / "data").string() + " >>" + (dir / "out.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// An object of a scene dump by its path; null when it is not there.
const nlohmann::json* dumpedObject(const nlohmann::json& dump, const std::string& path) {
  if (!dump.contains("objects")) return nullptr;
  for (const auto& o : dump["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

void playSalonInAWindow(const SalonCard& salon) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const auto dir = testing_support::uniqueTempDir("window-play");
  const auto shots = dir / "shots";
  std::filesystem::create_directories(shots);

  PlayResult expected;
  {
    TestHost host({}, registerGameTypes, kFps);
    ASSERT_TRUE(host.load("MyLevelSelection"));
    PlayRecorder recorder(host);
    expected = playSalonInProcess(salon, recorder, shots, host);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the in-process play went wrong; nothing to replay";
    std::ofstream(dir / "script.json") << recorder.steps().dump(1);
  }

  ASSERT_EQ(runInWindow(dir, "--scene MyLevelSelection --script " + (dir / "script.json").string() + " --dump " +
                                 (dir / "end.json").string()),
            0)
      << testing_support::fileText(dir / "out.txt");
  const nlohmann::json saved = nlohmann::json::parse(testing_support::fileText(dir / "data" / "SavedGame.json"), nullptr, false);
  EXPECT_EQ(saved.value("Coins", -1), expected.coins) << "the replay in the window paid otherwise";
  EXPECT_EQ(saved.value("LevelsUnlocked", -1), expected.levelsUnlocked);
  // Her progress is this salon's: its levels done, with their stars; the
  // other salons still start at their level 1.
  for (const char* other : {"SalonMode1", "SalonMode2", "SalonMode3"}) {
    const nlohmann::json levels = saved["SalonProgress"].value(other, nlohmann::json::array());
    if (other == std::string(salon.scene)) {
      ASSERT_EQ(levels.size(), 3u) << other;
      for (const auto& level : levels) {
        EXPECT_TRUE(level["completed"].get<bool>()) << other;
        EXPECT_GE(level["bestStars"].get<int>(), 1) << other;
      }
      EXPECT_EQ(levels[2]["bestStars"], expected.lastStars);
    } else {
      for (size_t level = 1; level < levels.size(); ++level)
        EXPECT_FALSE(levels[level]["opened"].get<bool>()) << other << " level " << level + 1;
    }
  }
  const nlohmann::json end = nlohmann::json::parse(testing_support::fileText(dir / "end.json"), nullptr, false);
  EXPECT_EQ(end.value("scene", ""), salon.scene) << "the replay did not end in the salon";
  std::vector<int> starsShown;
  for (const auto& o : end.value("objects", nlohmann::json::array())) {
    for (const auto& c : o.value("components", nlohmann::json::array())) {
      if (c.value("type", "") == "StarRating" && o.value("activeInHierarchy", false)) {
        starsShown.push_back(c["fields"].value("stars", -1));
      }
    }
  }
  EXPECT_EQ(starsShown, std::vector<int>{expected.lastStars}) << "the stars on the last result panel";
  for (int level = 1; level <= 3; ++level) {
    const auto shot = shots / (std::string(salon.scene) + "_level" + std::to_string(level) + ".png");
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
  }
  EXPECT_GE(expected.lastStars, 1);

  // A second start: the card opens its levels as far as she got.
  ASSERT_EQ(runInWindow(dir, "--scene MyLevelSelection --frames 3 --dump " + (dir / "again.json").string()), 0)
      << testing_support::fileText(dir / "out.txt");
  const nlohmann::json again = nlohmann::json::parse(testing_support::fileText(dir / "again.json"), nullptr, false);
  for (int level = 1; level <= 3; ++level) {
    const std::string badge =
        "Canvas/UI/Carousel/Panel" + std::to_string(salon.card) + "/Levels/Level" + std::to_string(level) + "/Lock";
    const nlohmann::json* lock = dumpedObject(again, badge);
    ASSERT_NE(lock, nullptr) << badge;
    EXPECT_EQ(lock->value("activeSelf", true), level > expected.levelsUnlocked) << badge;
    for (int card = 0; card < 3; ++card) {
      if (card == salon.card) continue;
      const std::string other =
          "Canvas/UI/Carousel/Panel" + std::to_string(card) + "/Levels/Level" + std::to_string(level) + "/Lock";
      const nlohmann::json* otherLock = dumpedObject(again, other);
      ASSERT_NE(otherLock, nullptr) << other;
      EXPECT_EQ(otherLock->value("activeSelf", false), level > 1) << other << ": that salon starts at its level 1";
    }
  }
}

TEST(SalonWindowPlay, WashAndDry) { playSalonInAWindow({0, "SalonMode1"}); }
TEST(SalonWindowPlay, CombAndCut) { playSalonInAWindow({1, "SalonMode2"}); }
TEST(SalonWindowPlay, StraightenAndColour) { playSalonInAWindow({2, "SalonMode3"}); }

}  // namespace
