// The contest screen on its small fixture scene (tests/fixtures/contest):
// a test host that opens it, lets the set-up finish, presses items and
// category buttons, and plays rewarded videos through the real ad manager.
//
// The fixture's rows (Canvas/Dressing/Rows/...), by category button:
//   0 DressRow      D0 open (every badge on in the scene), D1 500 coins,
//                   D2 video (and coins), D3 bonus of 100, D4 locked with no
//                   way to open it (its price tag on in the scene), D5 off
//   1 ClosedEyesRow C0, C1      2 HairRow H0       3 LipsRow L0
//   4 NecklaceRow   N0          5 EarringsRow E0   6 GlassesRow, empty
//   7 bracelets: no row         8 StickRow S0      9 HeadbandRow HB0
//  10 BagRow        G0         11 WingRow W0
// Pictures art/contest_fixture/wear_1..5 (dresses; wear_1 for every other
// category), shadow_1..2 (eye shadows), avatar_0..4 (opponent search),
// backdrop_1..3.
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/audio/audio.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/button.h"
#include "game/ads/my_ads_manager.h"
#include "game/contest/contest_screen.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "tests/support/test_host.h"

namespace testing_support {

inline const std::string kContestContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/contest";
inline constexpr int kContestFps = 60;
// The set-up's last category comes 2.2 s after the start.
inline constexpr double kContestSetUpSeconds = 2.3;

inline std::shared_ptr<engine::Texture> contestPicture(const std::string& name) {
  return engine::Asset<engine::Texture>("art/contest_fixture/" + name + ".png").get();
}

inline nlohmann::json savedProgress() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in);
}

class ContestHost : public TestHost {
 public:
  explicit ContestHost(std::optional<Screen> draw = std::nullopt)
      : TestHost(kContestContent, registerGameTypes, kContestFps, draw) {}

  // The ad manager's scene first, until its first ads are loaded (or not).
  MyAdsManager& bootAds(engine::adnet::NetworkConfig config = {}) {
    network().configure(std::move(config));
    network().addListener([this](engine::adnet::AdFormat format, const std::string& what, const nlohmann::json&) {
      if (format == engine::adnet::AdFormat::Rewarded && what == "reward") ++rewards;
    });
    if (!load("AdsBoot")) throw std::runtime_error("the ads scene did not load");
    stepSeconds(4);
    return component<MyAdsManager>("name:AdsManager");
  }

  // The contest's first frame: the screen starts and sets up its first category.
  void open() {
    if (!load("Contest")) throw std::runtime_error("the contest scene did not load");
    step();
  }
  // Opened, with every category set up.
  void openSetUp() {
    open();
    stepSeconds(kContestSetUpSeconds);
  }

  ZorivUnicornGame_Mode2& screen() { return component<ZorivUnicornGame_Mode2>("Contest"); }
  engine::adnet::AdNetwork& network() { return engine().service<engine::adnet::AdNetwork>(); }

  void choose(int button) {
    screen().ZorivUniCornGame_SelectCategory(button);
    step();
  }
  static std::string itemPath(const std::string& row, const std::string& item) {
    return "Canvas/Dressing/Rows/" + row + "/" + item;
  }
  ItemInfo& item(const std::string& row, const std::string& name) {
    return component<ItemInfo>(itemPath(row, name));
  }
  // What the item's button does when pressed (the pointer path ends there).
  void pressItem(const std::string& row, const std::string& name) {
    component<engine::Button>(itemPath(row, name)).click();
    step();
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  engine::Image& image(const std::string& path) { return component<engine::Image>(path); }
  std::string textOf(const std::string& path) { return component<engine::Text>(path).text(); }

  int played(const std::string& clip) {
    const auto& log = engine().service<engine::Audio>().playLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "audio/" + clip + ".wav"));
  }
  int wornSoundsPlayed() { return played("worn_1") + played("worn_2") + played("worn_3"); }

  // Plays the rewarded video in front to its end, closes it, and waits for
  // the manager to hand out the reward (a second after it was earned).
  void watchRewardedToEnd() {
    const int before = rewards;
    if (!stepUntil([&] { return rewards > before; }, kContestFps * 30))
      throw std::runtime_error("no reward was earned");
    click("name:AdClose");
    stepSeconds(1.2);
  }

  int rewards = 0;
};

}  // namespace testing_support
