// A new player's first day: the consent prompt accepted, the splash, the
// menu coming in, the daily gift claimed, then level 1 of Wash & Dry with
// each tutorial message beside the tool it names and moved on by that
// tool's step, and the completed level's reward doubled by the offer's
// video. The play is made in-process and written down as a script, which
// the salon executable then plays headless from the first scene of a fresh
// data folder to the same coins in its saved file. A second start the same
// day goes past the prompt at once and has no second gift.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/physics/box_collider_2d.h"
#include "game/game_types.h"
#include "game/side/game_tutorial.h"
#include "tests/play/salon_player.h"
#include "tests/support/test_host.h"

namespace {

using salon_play::kPanels;
using salon_play::SalonPlayer;
using testing_support::TestHost;

// The test drives the game through a TestHost while ScriptRecorder listens to the injected pointer
// events and turns them into timed script steps. Those steps go to script.json, and runSalon
// replays them in the executable at the same frame rate, so that the coin totals of both plays can
// be compared. The box helpers bring UI rectangles and colliders to one form for the overlap
// checks of the tutorial messages. The in-process play must end without a failure before the
// replay starts, and the second start relies on the data folder the first one left.
constexpr int kFps = 60;
const std::string kTutorial = "Level1/Tutorial";
// Read in parallel with kTools: entry n of both belongs to the same tutorial step, so "Shampoo"
// goes with "ShampoDrag". The strings are compared with object names and must keep their spelling.
const char* const kMessages[] = {"Shampoo", "Shower", "Dryer"};
const char* const kTools[] = {"ShampoDrag", "Shawer", "Dryer"};

// The pointer events of the in-process play as script steps of the frame
// that dispatches them (a step due at k/fps runs on frame k; the host
// injects before it steps frame k, at (k-1)/fps).
class ScriptRecorder {
 public:
  // The listener captures this, so a recorder must stay where it was built until its destructor
  // takes the listener off. Every kind but Press is written as a move; a Release adds a release
  // step with the same time, so the pointer is first brought to the point where it is let go.
  explicit ScriptRecorder(TestHost& host) : host_(host) {
    id_ = host.pointer().addInjectListener([this](const engine::PointerEvent& e) {
      // Positions are kept to hundredths: 412.3456 is written as 412.35.
      const nlohmann::json at = {std::round(e.screen.x * 100) / 100, std::round(e.screen.y * 100) / 100};
      const char* action = e.kind == engine::PointerEvent::Kind::Press ? "press" : "move";
      steps_.push_back({{"at", due()}, {action, at}});
      if (e.kind == engine::PointerEvent::Kind::Release) steps_.push_back({{"at", due()}, {"release", true}});
    });
  }
  ~ScriptRecorder() { host_.pointer().removeInjectListener(id_); }
  // Only adds a step to the script; no picture is taken in-process, the files appear when the
  // executable replays it.
  void screenshot(const std::string& file) { steps_.push_back({{"at", due()}, {"screenshot", file}}); }
  void quit() { steps_.push_back({{"at", due()}, {"quit", true}}); }
  const nlohmann::json& steps() const { return steps_; }

 private:
  // The time of the next frame. With realNow at 2/60, lround gives 2 and the result is 3/60 =
  // 0.05. Rounding to a whole frame first keeps small floating-point errors in the clock from
  // shifting a step to a neighbouring frame.
  double due() const { return static_cast<double>(std::lround(host_.engine().realNow() * kFps) + 1) / kFps; }
  TestHost& host_;
  int id_ = 0;
  nlohmann::json steps_ = nlohmann::json::array();
};

// Boxes in world units, which the canvas shares.
struct Box {
  float x0, y0, x1, y1;
  // Strict comparisons: boxes that merely share an edge do not overlap. For x ranges 0 to 2 and 2
  // to 4 the test 2 < 2 fails.
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
// The smallest upright box around the four corners, so a turned rectangle is covered whole. The
// box starts inside out at plus and minus 1e9, which lets the first corner set all four sides.
Box rectBox(const engine::UiRect& r) {
  const engine::Quad q = r.worldQuad();
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vec2& c : q.corner) {
    b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y), b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
  }
  return b;
}
Box colliderBox(const engine::BoxCollider2D& box) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vec2& c : box.worldBox().corner) {
    b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y), b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
  }
  return b;
}

bool on(TestHost& host, const std::string& scene) { return host.engine().scenes().activeSceneName() == scene; }

int runSalon(const std::filesystem::path& dir, const std::string& args) {
  const std::string cmd = std::string(SALON_BINARY) + " --headless --fps " + std::to_string(kFps) +
                          " --window 1920x1080 " + args + " --data-dir " + (dir / "data").string() + " >>" +
                          (dir / "out.txt").string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Scene names in the order they were entered. Parsing without exceptions turns a broken line into
// a discarded value, which is_object then drops; a trace that cannot be opened gives an empty
// list.
std::vector<std::string> scenesOf(const std::filesystem::path& trace) {
  std::vector<std::string> scenes;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_object() && e.value("event", "") == "scene") scenes.push_back(e.value("name", ""));
  }
  return scenes;
}

TEST(FirstDayPlay, ConsentGiftTutorialAndDoubledRewardThenASecondStart) {
  const auto dir = testing_support::uniqueTempDir("first-day-play");
  const auto shots = dir / "shots";
  std::filesystem::create_directories(shots);
  // Declared outside the block because the replay's saved file is checked against them after the
  // host is gone.
  int coinsBefore = 0, reward = 0, coinsAfter = 0, gift = 0;
  {
    TestHost host({}, registerGameTypes, kFps);  // at build position 0: the prompt
    // Declared after the host so that it is destroyed first, while the pointer it unhooks from
    // still exists.
    ScriptRecorder recorder(host);
    ASSERT_TRUE(on(host, "Consent"));
    host.step(2);
    recorder.screenshot((shots / "consent.png").string());
    // This frame keeps the picture and the click apart: without it both would be due at the same
    // time in the script. The same single step follows the later screenshots that come before
    // input.
    host.step();
    host.click("op:Yes");
    ASSERT_TRUE(host.stepUntil([&] { return on(host, "MyMainMenu"); }, 5 * kFps));
    host.step(12);
    recorder.screenshot((shots / "menu.png").string());  // the buttons coming in
    host.step(kFps);

    // The gift is measured as a difference, so this check does not depend on the starting sum.
    const int coinsAtStart = SaveData::Instance().Coins;
    host.click("Canvas/Menu/TopBar/Daily");
    host.step(2);
    recorder.screenshot((shots / "daily.png").string());
    host.step();
    host.click("Canvas/Daily/Card/Claim");
    host.step();
    gift = SaveData::Instance().Coins - coinsAtStart;
    EXPECT_EQ(gift, 100) << "the first day's gift";
    host.click("Canvas/Daily/Card/Close");
    host.step(kFps);  // the ad manager has its video by now
    // Taken after the gift, so that the reward computed later holds the level's coins alone.
    coinsBefore = SaveData::Instance().Coins;
    host.click("op:PlayBtn");
    ASSERT_TRUE(host.stepUntil([&] { return on(host, "MyLevelSelection"); }, 5 * kFps));
    host.step(kFps);  // the cards come in
    host.click("Canvas/UI/Carousel/Panel0/Levels/Level1");
    ASSERT_TRUE(host.stepUntil([&] { return on(host, "SalonMode1"); }, 5 * kFps));
    host.step(2);

    SalonPlayer player(host);
    ASSERT_NE(host.object(kTutorial).getComponent<GameTutorial>(), nullptr);
    player.startPlaying();
    ASSERT_TRUE(host.stepUntil([&] { return player.steps().currentStep >= 0; }, 10));
    // Gives "" while the panel is hidden and "?" when the panel is up with none of the known
    // messages. "?" equals neither a message name nor "", so that state fails the checks for both.
    const auto messageOnShow = [&]() -> std::string {
      if (!host.object(kTutorial + "/Panel").activeInHierarchy()) return "";
      for (const char* m : kMessages)
        if (host.object(kTutorial + "/Panel/" + m).activeInHierarchy()) return m;
      return "?";
    };
    // Every place the level's tools work: the hair's trigger boxes.
    std::vector<Box> hair;
    for (auto* box : player.level().getComponentsInChildren<engine::BoxCollider2D>(true))
      if (!box->gameObject().getComponent<Drag>()) hair.push_back(colliderBox(*box));

    // Each pass needs the one before it: playStep finishes the current tool's step, and the next
    // message is then waited for. Limits are in frames, so 4 * kFps allows 240.
    for (int n = 0; n < 3; ++n) {
      SCOPED_TRACE(kMessages[n]);
      ASSERT_TRUE(host.stepUntil([&] { return messageOnShow() == kMessages[n]; }, 4 * kFps))
          << "on show: '" << messageOnShow() << "'";
      ASSERT_TRUE(host.stepUntil([&] { return player.tool().activeInHierarchy(); }, 3 * kFps));
      EXPECT_EQ(player.tool().name(), kTools[n]) << "the message names the tool offered";
      const Box panel = rectBox(host.component<engine::UiRect>(kTutorial + "/Panel"));
      EXPECT_FALSE(panel.overlaps(colliderBox(*player.tool().getComponent<engine::BoxCollider2D>())))
          << "the message covers its tool";
      for (const Box& h : hair) EXPECT_FALSE(panel.overlaps(h)) << "the message covers the hair";
      recorder.screenshot((shots / ("message" + std::to_string(n + 1) + ".png")).string());
      host.step();
      player.playStep();
      // Checked without further frames: the message must be gone by the time playStep returns.
      EXPECT_EQ(messageOnShow(), "") << "the step done puts its message away";
    }
    ASSERT_TRUE(host.stepUntil([&] { return player.shown("LevelCompletePanel"); }, 5 * kFps));
    host.step(30);
    EXPECT_EQ(messageOnShow(), "") << "no message over the result panel";
    reward = SaveData::Instance().Coins - coinsBefore;
    // Fatal because a reward of 0 would make the doubling check below true before any video was
    // watched.
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(player.shown("LevelCompletePanel/DoubleOffer"));
    recorder.screenshot((shots / "complete.png").string());
    host.step();

    auto& network = host.engine().service<engine::adnet::AdNetwork>();
    host.click(kPanels + "LevelCompletePanel/DoubleOffer");
    ASSERT_TRUE(network.fullScreenShowing()) << "the video plays";
    // The total is counted from before the level: with 800 coins and a reward of 50, the balance
    // is 850 here and must reach 900. The ad is closed only after the coins have arrived.
    ASSERT_TRUE(host.stepUntil([&] { return SaveData::Instance().Coins == coinsBefore + 2 * reward; }, 10 * kFps))
        << "the watched video doubles the reward";
    host.click("name:AdClose");
    host.step(10);
    EXPECT_FALSE(network.fullScreenShowing());
    EXPECT_TRUE(player.shown("LevelCompletePanel"));
    EXPECT_FALSE(player.shown("LevelCompletePanel/DoubleOffer")) << "no second doubling on offer";
    recorder.screenshot((shots / "doubled.png").string());
    host.step(5);
    recorder.quit();
    coinsAfter = SaveData::Instance().Coins;
    EXPECT_EQ(salon_play::savedProgress().value("Coins", -1), coinsAfter);
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the executable reads it.
    std::ofstream(dir / "script.json") << recorder.steps().dump(1);
  }
  // A failed EXPECT does not end the test, so this stops a faulty play from being replayed.
  ASSERT_FALSE(::testing::Test::HasFailure()) << "the in-process play went wrong; nothing to replay";

  ASSERT_EQ(runSalon(dir, "--seed 7 --script " + (dir / "script.json").string() + " --dump " +
                              (dir / "end.json").string() + " --trace " + (dir / "first.trace").string()),
            0)
      << testing_support::fileText(dir / "out.txt");
  // The whole list is compared, so an extra, missing or repeated scene fails too.
  EXPECT_EQ(scenesOf(dir / "first.trace"),
            (std::vector<std::string>{"Consent", "MySplashScreen", "MyMainMenu", "MyLevelSelection", "SalonMode1"}));
  const nlohmann::json saved =
      nlohmann::json::parse(testing_support::fileText(dir / "data" / "SavedGame.json"), nullptr, false);
  EXPECT_EQ(saved.value("Coins", -1), coinsBefore + 2 * reward) << "the executable's play paid otherwise";
  // Ties the result to a fixed starting sum: 700 plus the gift of 100 makes 800.
  EXPECT_EQ(coinsBefore, 700 + gift);
  EXPECT_EQ(saved.value("LevelsUnlocked", -1), 2);
  const nlohmann::json end = nlohmann::json::parse(testing_support::fileText(dir / "end.json"), nullptr, false);
  EXPECT_EQ(end.value("scene", ""), "SalonMode1");
  // Kept as text so that the file can be compared character for character after the second start.
  const std::string calendar = testing_support::fileText(dir / "data" / "daily_reward.json");
  EXPECT_NE(calendar.find("\"streakDay\": 1"), std::string::npos) << calendar;
  for (const char* shot : {"consent.png", "menu.png", "daily.png", "message1.png", "message2.png", "message3.png",
                           "complete.png", "doubled.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  // The same day, a second start: past the prompt at once, and the gift
  // button pays nothing more.
  std::ofstream(dir / "second.json") << R"([{"at": 3, "click": "Canvas/Menu/TopBar/Daily"},
                                           {"at": 3.5, "click": "Canvas/Daily/Card/Claim"},
                                           {"at": 4, "quit": true}])";
  // The same dir means the same data folder, which is what makes this a second start.
  ASSERT_EQ(runSalon(dir, "--seed 7 --script " + (dir / "second.json").string() + " --trace " +
                              (dir / "second.trace").string()),
            0)
      << testing_support::fileText(dir / "out.txt");
  // Consent is still entered first, but the script has no step for it, so the game must leave it
  // unaided.
  EXPECT_EQ(scenesOf(dir / "second.trace"), (std::vector<std::string>{"Consent", "MySplashScreen", "MyMainMenu"}));
  const nlohmann::json again =
      nlohmann::json::parse(testing_support::fileText(dir / "data" / "SavedGame.json"), nullptr, false);
  EXPECT_EQ(again.value("Coins", -1), coinsBefore + 2 * reward) << "no second gift the same day";
  EXPECT_EQ(testing_support::fileText(dir / "data" / "daily_reward.json"), calendar) << "the calendar stands";
  // Shows that the claim click found its target; otherwise unchanged coins could simply mean that
  // nothing was pressed.
  EXPECT_NE(testing_support::fileText(dir / "second.trace").find("\"target\":\"Canvas/Daily/Card/Claim\""),
            std::string::npos)
      << "she pressed the gift's button again";
  // Reached only if no ASSERT ended the test earlier. The variable names the folder that receives
  // the pictures, replacing those of the same name.
  if (const char* keep = std::getenv("FIRST_DAY_SHOTS")) std::filesystem::copy(shots, keep,
      std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

}  // namespace
