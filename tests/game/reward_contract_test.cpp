// Every rewarded offer of the game against the real ad manager on the
// simulated network: a watched video pays exactly its own reward, once; a
// video closed early or failing to show pays nothing and leaves nothing for
// the next; a tap on another control of the screen right after the close
// changes nothing of what the video pays; and a screen gone during its video
// is paid nothing, then or later.
//
// What a reward can change is read from the saved file (and, for the level
// screen's revive, from its clock), before and after.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/gfx/ui/button.h"
#include "game/ads/my_ads_manager.h"
#include "game/contest/contest_screen.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_mode1.h"
#include "game/dressup/dress_up_mode2.h"
#include "game/game_types.h"
#include "game/salon/salon_level_screen.h"
#include "game/screens/mode_selection.h"
#include "game/side/offer_wall.h"
#include "tests/support/offer_host.h"

namespace {

using engine::adnet::AdFormat;
using engine::adnet::AdNetwork;
using engine::adnet::NetworkConfig;
using nlohmann::json;
using testing_support::OfferHost;

json savedFile() {
  VELMORA_SaveLoad::SaveProgress();
  std::ifstream in(VELMORA_SaveLoad::filePath());
  json saved = json::parse(in);
  saved.erase("hashOfSaveData");
  return saved;
}

struct Control {
  const char* name;
  std::function<void(OfferHost&)> tap;
};

struct Offer {
  const char* name;
  const char* fixture;
  std::function<void(OfferHost&)> open;   // the screen open, the offer on show
  std::function<void(OfferHost&)> press;  // the offer's own control
  std::function<bool(OfferHost&)> noticeShown;
  std::function<void(json&)> pay;         // what its reward changes in the state
  std::vector<Control> others;            // the screen's other controls that spend nothing
  const char* elsewhere;                  // a scene to leave to while the video plays
  std::function<json(OfferHost&)> extra = [](OfferHost&) { return json(); };
};

json stateOf(const Offer& offer, OfferHost& host) { return {{"saved", savedFile()}, {"screen", offer.extra(host)}}; }

// ---- mode selection (fixture "select": 0 and 2 open, 1 for 500 coins, 3 by video)

void openModes(OfferHost& h) {
  SaveData::Instance().Coins = 100;  // not enough for mode 1: no tap buys
  if (!h.load("ModeSelection")) throw std::runtime_error("mode selection did not load");
  h.step();
}
bool modesNotice(OfferHost& h) { return h.object("Canvas/NoVideoPanel").activeSelf(); }
const std::vector<Control> kModeControls = {
    {"the open mode 0", [](OfferHost& h) { h.click("Canvas/ModePanel/Mode0"); }},
    {"the video mode 3", [](OfferHost& h) { h.click("Canvas/ModePanel/Mode3"); }},
    {"the coin video", [](OfferHost& h) { h.click("Canvas/FreeCoins"); }},
    {"Back", [](OfferHost& h) { h.component<ModeSelection>("ModeSelection").Back(); }},
};

// ---- the studios (fixture "dressup": dresses D0 open, D2 by video; necklaces N2 by video)

void chooseStudioCategory(OfferHost& h, int category) {
  const bool dressBox = category <= 1;
  h.object("Canvas/DressBox").setActive(dressBox);
  h.object("Canvas/JewellerBox").setActive(!dressBox);
  h.object("Canvas/BackgroundBox").setActive(false);
  h.object(dressBox ? "Canvas/DressBox/DressPanel" : "Canvas/JewellerBox/NecklacePanel").setActive(true);
  h.click("Canvas/Categories/Cat" + std::to_string(category));
  h.step();
}
std::function<void(OfferHost&)> openStudio(const char* scene) {
  return [scene](OfferHost& h) {
    if (!h.load(scene)) throw std::runtime_error(std::string(scene) + " did not load");
    h.step();
    // Built (their locks stored) before the offer, so that a tap on them
    // later stores nothing new.
    chooseStudioCategory(h, 2);
    chooseStudioCategory(h, 0);
  };
}
bool studioNotice(OfferHost& h) { return h.object("Canvas/NotAdAvailablePanel").activeSelf(); }
std::vector<Control> studioControls() {
  return {
      {"the necklace category", [](OfferHost& h) { chooseStudioCategory(h, 2); }},
      {"the open dress D0", [](OfferHost& h) { h.click("Canvas/DressBox/DressPanel/D0"); }},
      {"the necklace video N2",
       [](OfferHost& h) {
         chooseStudioCategory(h, 2);
         h.click("Canvas/JewellerBox/NecklacePanel/N2");
       }},
      {"the dress video D2 again", [](OfferHost& h) { h.click("Canvas/DressBox/DressPanel/D2"); }},
  };
}
Offer studioOffer(const char* name, const char* scene, const char* record, std::vector<Control> controls) {
  return {name,
          "dressup",
          openStudio(scene),
          [](OfferHost& h) { h.click("Canvas/DressBox/DressPanel/D2"); },
          studioNotice,
          [record](json& s) { s["saved"][record]["Dresslock"][2] = false; },
          std::move(controls),
          "Boot"};
}

// ---- the contest (fixture "contest": DressRow D0 open, D2 by video; NecklaceRow N0)

const std::string kContestRows = "Canvas/Dressing/Rows/";
ZorivUnicornGame_Mode2& contest(OfferHost& h) { return h.component<ZorivUnicornGame_Mode2>("Contest"); }
void openContest(OfferHost& h) {
  if (!h.load("Contest")) throw std::runtime_error("the contest did not load");
  h.step();
  h.stepSeconds(2.3);  // every category set up
  contest(h).playerScore = 25;
  contest(h).canShowInterstitial = false;  // no interstitial between the presses here
}
void pressContestItem(OfferHost& h, const std::string& row, const std::string& item) {
  h.component<engine::Button>(kContestRows + row + "/" + item).click();
  h.step();
}
bool contestNotice(OfferHost& h) { return h.object("Canvas/NotAvailablePanel").activeSelf(); }
const std::vector<Control> kContestControls = {
    {"the necklace category", [](OfferHost& h) { contest(h).ZorivUniCornGame_SelectCategory(4); }},
    {"the open dress D0", [](OfferHost& h) { pressContestItem(h, "DressRow", "D0"); }},
    {"the dress video D2", [](OfferHost& h) { pressContestItem(h, "DressRow", "D2"); }},
    {"+2000", [](OfferHost& h) { contest(h).ZorivUniCornGame_GetRewardedCoins(); }},
    {"Double", [](OfferHost& h) { contest(h).ZorivUniCornGame_GetDoubleRewarded(); }},
};

// ---- the level screen's offer wall (fixture "tutorial": level 1 of 3, a 40 s clock)

ZEM_GameController& level(OfferHost& h) { return h.component<ZEM_GameController>("Controller"); }
std::function<void(OfferHost&)> openLevel(std::function<void(OfferHost&)> then) {
  return [then](OfferHost& h) {
    GameManager::Instance().selectedLevel = 0;
    SaveData::Instance().LevelsUnlocked = 1;
    if (!h.load("MyGamePlay")) throw std::runtime_error("the level screen did not load");
    h.step();
    then(h);
  };
}
bool levelNotice(OfferHost& h) { return h.object("Canvas/NoVideo").activeSelf(); }
// Whether the level is lost, and whether its clock has time left.
json levelClock(OfferHost& h) {
  if (!h.engine().findByName("Controller")) return json();
  ZEM_GameController& c = level(h);
  return {{"failed", c.levelFailed()}, {"clockRunning", c.totalMinutes * 60 + c.totalSeconds > 0}};
}

std::vector<Offer> offers() {
  return {
      {"mode selection: the video mode", "select", openModes,
       [](OfferHost& h) { h.click("Canvas/ModePanel/Mode3"); }, modesNotice,
       [](json& s) { s["saved"]["StudioLocks"]["Modes"][3] = false; }, kModeControls, "Boot"},
      {"mode selection: 3000 coins", "select", openModes, [](OfferHost& h) { h.click("Canvas/FreeCoins"); },
       modesNotice, [](json& s) { s["saved"]["Coins"] = s["saved"]["Coins"].get<int>() + 3000; }, kModeControls,
       "Boot"},
      studioOffer("studio: a dress", "Studio", "SalonDressUpItems", studioControls()),
      studioOffer("studio mode 1: a dress", "StudioMode1", "SalonDressUpMode1Items", studioControls()),
      studioOffer("studio mode 2: a dress", "StudioMode2", "SalonDressUpMode2Items", studioControls()),
      {"contest: a dress", "contest", openContest, [](OfferHost& h) { pressContestItem(h, "DressRow", "D2"); },
       contestNotice, [](json& s) { s["saved"]["UniCornMode2Items"]["DressLock"][2] = false; }, kContestControls,
       "AdsBoot"},
      {"contest: +2000", "contest", openContest,
       [](OfferHost& h) { contest(h).ZorivUniCornGame_GetRewardedCoins(); }, contestNotice,
       [](json& s) { s["saved"]["Coins"] = s["saved"]["Coins"].get<int>() + 2000; }, kContestControls, "AdsBoot"},
      {"contest: Double", "contest", openContest,
       [](OfferHost& h) { contest(h).ZorivUniCornGame_GetDoubleRewarded(); }, contestNotice,
       [](json& s) { s["saved"]["Coins"] = s["saved"]["Coins"].get<int>() + 25 * 20; }, kContestControls,
       "AdsBoot"},
      {"offer wall: double reward", "tutorial",
       openLevel([](OfferHost& h) {
         h.click("name:Finish");
         h.stepSeconds(level(h).GameWinDelay + 0.1);
       }),
       [](OfferHost& h) { h.click("Canvas/LevelCompletePanel/DoubleBox/Watch"); }, levelNotice,
       [](json& s) { s["saved"]["Coins"] = s["saved"]["Coins"].get<int>() + 100; },
       {{"Next", [](OfferHost& h) { h.click("Canvas/LevelCompletePanel/Next"); }}}, "Plain"},
      {"offer wall: revive", "tutorial",
       openLevel([](OfferHost& h) {
         h.stepSeconds(40 + level(h).GameLooseDelay + 1.2);  // the clock ran out
       }),
       [](OfferHost& h) { h.click("Canvas/LevelFailPanel/Revive"); }, levelNotice,
       [](json& s) {
         s["screen"]["failed"] = false;
         s["screen"]["clockRunning"] = true;
       },
       {{"Pause", [](OfferHost& h) { h.click("Canvas/Pause"); }}}, "Plain", levelClock},
      {"offer wall: skip", "tutorial", openLevel([](OfferHost& h) { h.click("Canvas/Pause"); }),
       [](OfferHost& h) { h.click("Canvas/PausePanel/Skip"); }, levelNotice,
       [](json& s) { s["saved"]["LevelsUnlocked"] = 2; }, {{"Resume", [](OfferHost& h) {
                                                              h.click("Canvas/PausePanel/Resume");
                                                            }}},
       "Plain"},
  };
}

// The state after paying: what `offer` pays applied to `before`.
json paid(const Offer& offer, json before) {
  offer.pay(before);
  return before;
}

// ---------------------------------------------------------------- the contract

TEST(RewardContract, AWatchedVideoPaysExactlyItsOwnRewardOnce) {
  for (const Offer& offer : offers()) {
    SCOPED_TRACE(offer.name);
    OfferHost host(offer.fixture, {});
    offer.open(host);
    const json before = stateOf(offer, host);
    offer.press(host);
    ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
    EXPECT_FALSE(host.ads().isAdmobRewardedAvailable) << "the shown video is used up";
    host.watchToEnd();
    host.closeAd();
    EXPECT_EQ(stateOf(offer, host), paid(offer, before));
    host.stepSeconds(3);
    EXPECT_EQ(stateOf(offer, host), paid(offer, before)) << "and paid once";
  }
}

TEST(RewardContract, AVideoClosedEarlyOrFailingToShowPaysNothingAndLeavesNothingForTheNext) {
  enum class Way { ClosedEarly, FailedToShow, NoneLoaded };
  struct Case {
    const char* name;
    Way way;
  };
  for (const Case& c : {Case{"closed after 1.5 s", Way::ClosedEarly}, Case{"failed to show", Way::FailedToShow},
                        Case{"no fill", Way::NoneLoaded}}) {
    for (const Offer& offer : offers()) {
      SCOPED_TRACE(std::string(c.name) + ", " + offer.name);
      NetworkConfig config;
      if (c.way == Way::FailedToShow) config.rewarded.shows = {false};
      // No fill until after the press: the retries then get one.
      if (c.way == Way::NoneLoaded) config.rewarded.fillRate = 0;
      OfferHost host(offer.fixture, config);
      offer.open(host);
      const json before = stateOf(offer, host);
      offer.press(host);
      if (c.way == Way::ClosedEarly) {
        ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
        host.stepSeconds(1.5);
        host.closeAd();
        EXPECT_FALSE(offer.noticeShown(host));
      } else {
        host.step();
        EXPECT_FALSE(host.network().fullScreenShowing());
        EXPECT_TRUE(offer.noticeShown(host)) << "the player is told there is no video";
        if (c.way == Way::NoneLoaded) host.network().configure({});
      }
      host.stepSeconds(3);
      EXPECT_EQ(stateOf(offer, host), before);
      EXPECT_EQ(host.probeVideo(), 1) << "the next video pays its own";
      EXPECT_EQ(stateOf(offer, host), before) << "and nothing of the first offer";
    }
  }
}

TEST(RewardContract, ATapRightAfterTheCloseChangesNothingOfWhatTheVideoPays) {
  for (const Offer& offer : offers()) {
    for (const Control& control : offer.others) {
      for (double after : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(std::string(offer.name) + ", " + control.name + " at " + std::to_string(after) + " s");
        OfferHost host(offer.fixture, {});
        offer.open(host);
        const json before = stateOf(offer, host);
        offer.press(host);
        host.watchToEnd();
        host.closeAd();
        host.stepSeconds(after);
        const json afterClose = stateOf(offer, host);
        EXPECT_EQ(afterClose["saved"], paid(offer, before)["saved"]) << "paid before the tap";
        control.tap(host);
        host.stepSeconds(2);
        EXPECT_FALSE(host.network().fullScreenShowing()) << "no second video: none has loaded yet";
        EXPECT_EQ(savedFile(), paid(offer, before)["saved"]) << "nothing else opened or paid";
      }
    }
  }
}

TEST(RewardContract, AScreenGoneDuringItsVideoIsPaidNothingThenOrLater) {
  for (const Offer& offer : offers()) {
    SCOPED_TRACE(offer.name);
    OfferHost host(offer.fixture, {});
    offer.open(host);
    const json before = savedFile();
    offer.press(host);
    ASSERT_EQ(host.network().fullScreenFormat(), AdFormat::Rewarded);
    ASSERT_TRUE(host.load(offer.elsewhere));
    host.step();
    host.watchToEnd();
    host.closeAd();
    host.stepSeconds(1.2);
    EXPECT_EQ(savedFile(), before);
    EXPECT_EQ(host.probeVideo(), 1);
    EXPECT_EQ(savedFile(), before) << "nor by a later video";
  }
}

}  // namespace
