// The dress-up screens: the start (intro, settings keys), the lazy build of
// each category with its stored locks, icons and badges, wearing, locked
// items, rewarded videos through the real ad manager, the "not available"
// notice, the backdrop category, the three screens alike, and indices the
// scene or the file get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/audio/audio.h"
#include "engine/core/process_context.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/platform/os_services.h"
#include "game/ads/my_ads_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_mode1.h"
#include "game/dressup/dress_up_mode2.h"
#include "game/dressup/itemdetail.h"
#include "game/game_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using engine::adnet::AdFormat;
using engine::adnet::NetworkConfig;
using testing_support::LogCapture;
using testing_support::TestHost;

// The fixture content folder handed to TestHost. The art paths are kept separately because
// picture() passes them to engine::Asset without this folder in front.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/dressup";
const std::string kArt = "art/dressup_fixture/";
// In the same order as the category numbers. A key reads 1 once its category has been built, and
// opening the screen removes all five, so every visit builds its categories afresh.
const char* const kBuiltKeys[] = {"Dress", "Glasses", "Necklace", "Earrings", "BackGround"};

// The fixture's categories (see prefabs/StudioCanvas.json):
//   0 dresses   D0..D5 active (D2 opens by video, D3 stays locked), D6 off;
//               4 icons, 4 worn pictures
//   1 glasses   G0, G1 (locked);                 2 icons, 2 worn pictures
//   2 necklaces N0, N1 (locked), N2 (video);     3 icons, 3 worn pictures
//   3 earrings  E0, E1;                          3 icons, 1 worn picture
//   4 backdrops B0, B1 (video), B2, each with the scene's thumbnail; 3 backdrops
struct Panel {
  // The outer box: it closes when an item is worn and stays open when a press changes nothing.
  const char* box;
  // The direct parent of the item objects. For backdrops it is the box itself, as they have no
  // inner panel.
  const char* panel;
  const char* sibling;  // the other category of the same box
  const char* prefix;
  // The Image whose sprite becomes the worn picture; its child named Shine is what wornChildOn()
  // looks at.
  const char* worn;
};
// Indexed by category number, and the same number names the button Cat0 to Cat4 in choose(), so
// the rows must keep the order of the list above.
const Panel kPanels[5] = {
    {"Canvas/DressBox", "Canvas/DressBox/DressPanel", "Canvas/DressBox/GlassesPanel", "D", "Canvas/Figure/Dress"},
    {"Canvas/DressBox", "Canvas/DressBox/GlassesPanel", "Canvas/DressBox/DressPanel", "G", "Canvas/Figure/Glasses"},
    {"Canvas/JewellerBox", "Canvas/JewellerBox/NecklacePanel", "Canvas/JewellerBox/EarringsPanel", "N",
     "Canvas/Figure/Necklace"},
    {"Canvas/JewellerBox", "Canvas/JewellerBox/EarringsPanel", "Canvas/JewellerBox/NecklacePanel", "E",
     "Canvas/Figure/Earrings"},
    {"Canvas/BackgroundBox", "Canvas/BackgroundBox", nullptr, "B", "Canvas/Backdrop"},
};

// The checks compare texture handles, not pixels, so they count on the engine giving back the same
// texture when a path is asked for again.
std::shared_ptr<engine::Texture> picture(const std::string& name) {
  return engine::Asset<engine::Texture>(kArt + name + ".png").get();
}

// Reads the disk on each call, so a check sees what was really written and not what SaveData holds
// in memory. A missing file makes the parse throw, which is why tests that delete it assert that
// it exists before reading.
nlohmann::json savedFile() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in);
}

// Drives one run of the screen. The order is bootAds() if the test needs an ad manager, then
// open(), then choose() to open a panel and build its category, and only then pressItem(). After
// an item is worn its box is closed, so choose() is needed again before the next press.
class Studio : public TestHost {
 public:
  Studio() : TestHost(kContent, registerGameTypes) {}

  // The ad manager's scene first, until a rewarded video is loaded (or not).
  MyAdsManager& bootAds(NetworkConfig config = {}) {
    // The network is configured before the scene loads, so that the manager's first requests
    // already meet the given fill rates.
    engine().service<engine::adnet::AdNetwork>().configure(std::move(config));
    engine().service<engine::adnet::AdNetwork>().addListener(
        [this](AdFormat format, const std::string& what, const nlohmann::json&) {
          // Only the reward event of a rewarded ad counts; other events and formats leave the
          // counter alone, which watchRewardedToEnd() depends on.
          if (format == AdFormat::Rewarded && what == "reward") ++rewards;
        });
    // Throws because gtest's ASSERT macros need a function returning void, and this one returns a
    // reference.
    if (!load("AdsBoot")) throw std::runtime_error("the ads scene did not load");
    stepSeconds(4);
    return component<MyAdsManager>("name:AdsManager");
  }
  // The extra frame after the load lets the screen's start run, so tests can check its effects as
  // soon as this returns.
  void open(const std::string& scene = "Studio") {
    if (!load(scene)) throw std::runtime_error(scene + " did not load");
    step();
  }
  // The object is called Studio in the mode scenes too, but there the tests ask for DressUpMode1
  // or DressUpMode2 themselves.
  DressUp& screen() { return component<DressUp>("Studio"); }

  // What the real scene's category button does: its panel opens (other
  // entries of the click list), then SelecCategory; the screen builds the
  // category on the next frame at the latest.
  void choose(int category) {
    // Leaves exactly one box open. The std::string makes this a comparison of text; two const
    // char* would be compared by address.
    for (const char* box : {"Canvas/DressBox", "Canvas/JewellerBox", "Canvas/BackgroundBox"})
      object(box).setActive(box == std::string(kPanels[category].box));
    // The panel must be open before the click: a category built while its box is closed collects
    // no items, and a later visit does not collect them again.
    object(kPanels[category].panel).setActive(true);
    if (kPanels[category].sibling) object(kPanels[category].sibling).setActive(false);
    click("Canvas/Categories/Cat" + std::to_string(category));
    step();
  }
  // For example, category 2 and item 1 give Canvas/JewellerBox/NecklacePanel/N1.
  std::string itemPath(int category, int i) {
    return std::string(kPanels[category].panel) + "/" + kPanels[category].prefix + std::to_string(i);
  }
  Itemdetail& item(int category, int i) { return component<Itemdetail>(itemPath(category, i)); }
  // Goes through the button, so an item whose button is not interactable ignores it. To reach the
  // handler with any index at all, a test calls ButtonClickListner itself.
  void pressItem(int category, int i) { click(itemPath(category, i)); }

  engine::Image& worn(int category) { return component<engine::Image>(kPanels[category].worn); }
  bool wornChildOn(int category) { return object(std::string(kPanels[category].worn) + "/Shine").activeSelf(); }
  bool boxOpen(int category) { return object(kPanels[category].box).activeSelf(); }
  bool badgeOn(int category, int i) { return object(itemPath(category, i) + "/Video").activeSelf(); }
  bool noticeShown() { return object("Canvas/NotAdAvailablePanel").activeSelf(); }

  // Counts over the whole play log, so the number adds up across presses: a second item press in
  // the same Studio is expected to give 2.
  int played(const std::string& clip) {
    const auto& log = engine().service<engine::Audio>().playLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "audio/" + clip));
  }
  // The count is taken first, so a reward earned earlier cannot end the wait. The ad is closed
  // only after the reward has come, and the wait gives up after 60 * 30 = 1800 steps.
  void watchRewardedToEnd() {
    const int before = rewards;
    if (!stepUntil([&] { return rewards > before; }, 60 * 30)) throw std::runtime_error("no reward was earned");
    click("name:AdClose");
    stepSeconds(1.2);  // the manager raises its event a second after the reward
  }

  // Raised by the listener that bootAds() adds; without that call it stays 0.
  int rewards = 0;
};

// The list in memory, returned as a copy; savedFile() is the counterpart on disk.
std::vector<bool> storedDresses() { return SaveData::Instance().SalonDressUpItems.Dresslock; }

// ---------------------------------------------------------------- start

TEST(DressUpStart, ClearsOnlyItsOwnKeysAndShowsTheIntroForThreeSeconds) {
  Studio s;
  engine::SettingsStore& settings = engine::settings();
  settings.setInt("IsFirstTime", 1);
  settings.setInt("Sound", 0);
  settings.setInt("Level", 4);
  // As if an earlier visit had built every category.
  for (const char* key : kBuiltKeys) settings.setInt(key, 1);
  // Switched on first, so that finding it off afterwards shows the screen did it.
  engine::os().setMultiTouch(true);
  s.open();

  // The fallback of -1 matters: a Sound key that had been wiped would otherwise read 0, the very
  // value stored above.
  EXPECT_EQ(settings.getInt("IsFirstTime", -1), 1);
  EXPECT_EQ(settings.getInt("Sound", -1), 0);
  EXPECT_EQ(settings.getInt("Level", -1), 4);
  for (const char* key : kBuiltKeys) EXPECT_FALSE(settings.hasKey(key)) << key;
  EXPECT_FALSE(engine::os().multiTouch());

  EXPECT_TRUE(s.object("Canvas/AnimationPanel").activeSelf());
  // 2.8 seconds is still inside the three-second intro, and the next 0.3 brings it to 3.1, just
  // past the end.
  s.stepSeconds(2.8);
  EXPECT_TRUE(s.object("Canvas/AnimationPanel").activeSelf());
  s.stepSeconds(0.3);
  EXPECT_FALSE(s.object("Canvas/AnimationPanel").activeSelf());
}

// ---------------------------------------------------------------- building a category

TEST(DressUpBuild, StoredLocksMergeWithTheSceneFlags) {
  struct Case {
    const char* what;
    // The saved list as it stands before the dress category is first built.
    std::vector<bool> storedBefore;
    std::vector<bool> itemFlags;  // D0..D5 afterwards
    std::vector<bool> storedAfter;
  };
  // The locks as the scene sets them: only D2 and D3 are locked. D6 is switched off and has no
  // entry.
  const std::vector<bool> scene = {false, false, true, true, false, false};
  // Stored entries win over the scene, and the scene fills in only what the list lacks. In the
  // second case three stored false values open D2 although the scene locks it, while D3 to D5 take
  // the scene's true, false, false. In the third the six items use the first six entries and the
  // last two stay in the list untouched.
  const Case cases[] = {
      {"first visit: the scene's flags are stored", {}, scene, scene},
      {"a shorter list grows with the scene's flags",
       {false, false, false},
       {false, false, false, true, false, false},
       {false, false, false, true, false, false}},
      {"a longer list keeps its extra entries",
       {false, false, false, false, false, false, true, true},
       {false, false, false, false, false, false},
       {false, false, false, false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Studio s;
    // Has to come before choose(), since the merge happens when the category is built.
    SaveData::Instance().SalonDressUpItems.Dresslock = c.storedBefore;
    s.open();
    s.choose(0);
    ASSERT_EQ(s.screen().dresslist.size(), 6u) << "the switched-off seventh item is not collected";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.item(0, i).isLocked, c.itemFlags[i]) << "item " << i;
    EXPECT_EQ(storedDresses(), c.storedAfter);
    const std::vector<bool> inFile = savedFile()["SalonDressUpItems"]["Dresslock"];
    EXPECT_EQ(inFile, c.storedAfter);
    EXPECT_EQ(engine::settings().getInt("Dress", 0), 1);
  }
}

TEST(DressUpBuild, TheFileIsWrittenOncePerCategoryBuilt) {
  Studio s;
  s.open();
  // With the file gone, its return proves that building the category wrote it.
  std::filesystem::remove(VELMORA_SaveLoad::filePath());
  s.choose(0);
  ASSERT_TRUE(std::filesystem::exists(VELMORA_SaveLoad::filePath()));
  EXPECT_TRUE(savedFile()["SalonDressUpItems"]["Glasseslock"].empty()) << "glasses are not built yet";

  std::filesystem::remove(VELMORA_SaveLoad::filePath());
  s.choose(0);  // already built: only the icons are refreshed
  // Some spare frames, so that a late write would show up too.
  s.step(5);
  EXPECT_FALSE(std::filesystem::exists(VELMORA_SaveLoad::filePath()));
  EXPECT_EQ(s.screen().dresslist.size(), 6u) << "collected once";

  s.choose(1);
  ASSERT_TRUE(std::filesystem::exists(VELMORA_SaveLoad::filePath()));
  const std::vector<bool> glasses = savedFile()["SalonDressUpItems"]["Glasseslock"];
  EXPECT_EQ(glasses, (std::vector<bool>{false, true}));
}

TEST(DressUpBuild, ACategoryOffersAsManyItemsAsItHasIcons) {
  Studio s;
  s.open();
  s.choose(0);
  const char* icons[] = {"icon_1", "icon_2", "icon_3", "icon_4"};
  // Four icons for six items: D0 to D3 get one each, and the loop after this expects D4 and D5 to
  // have their icon hidden and their button off.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Itemdetail& item = s.item(0, i);
    EXPECT_EQ(item.ItemIcon->sprite(), picture(icons[i]));
    // The icons are drawn in different sizes, 100, 110, 120 and 130 for items 0 to 3, so a size
    // left over from the scene or from another icon is noticed.
    const float side = 100.0f + 10.0f * i;  // the picture's own size
    EXPECT_EQ(item.ItemIcon->getComponent<engine::UiRect>()->size, (engine::Vec2{side, side}));
    EXPECT_TRUE(item.ItemIcon->gameObject().activeSelf());
    EXPECT_TRUE(item.ItemBtn->interactable());
  }
  for (int i : {4, 5}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(s.item(0, i).ItemIcon->gameObject().activeSelf());
    EXPECT_FALSE(s.item(0, i).ItemBtn->interactable());
  }

  // Items 0 to 3 have handlers; item 4 cannot be pressed.
  s.pressItem(0, 1);
  // Items count from 0 and pictures from 1, so item 1 wears wear_2.
  EXPECT_EQ(s.worn(0).sprite(), picture("wear_2"));
  // Wearing the item closed the box; it must be open again, so that only the disabled button can
  // stop the next press.
  s.choose(0);
  s.pressItem(0, 4);
  EXPECT_EQ(s.worn(0).sprite(), picture("wear_2"));
  // Still the item worn before: the press on item 4 did not reach the screen.
  EXPECT_EQ(s.screen().selectedIndex, 1);
}

TEST(DressUpBuild, BadgesShowForVideoItemsHideForOpenOnesAndStayForOtherLockedOnes) {
  Studio s;
  s.open();
  s.choose(0);
  EXPECT_FALSE(s.badgeOn(0, 0)) << "open";
  EXPECT_TRUE(s.badgeOn(0, 2)) << "opens by video; the scene had it off";
  EXPECT_TRUE(s.badgeOn(0, 3)) << "locked with no video: as the scene made it";
}

// ---------------------------------------------------------------- wearing

TEST(DressUpWear, AnOpenItemIsWornAndClosesItsPanel) {
  struct Case { int category, item; const char* wear; };
  // One open item from each category with a Shine child to switch on. Backdrops leave theirs off
  // and have their own test.
  for (const Case& c : {Case{0, 1, "wear_2"}, Case{1, 0, "wear_1"}, Case{2, 0, "wear_1"}, Case{3, 0, "wear_1"}}) {
    SCOPED_TRACE(c.category);
    Studio s;
    s.open();
    s.choose(c.category);
    s.pressItem(c.category, c.item);
    EXPECT_EQ(s.worn(c.category).sprite(), picture(c.wear));
    EXPECT_FALSE(s.boxOpen(c.category));
    EXPECT_TRUE(s.wornChildOn(c.category));
    EXPECT_EQ(s.played("item.wav"), 1);
    EXPECT_EQ(s.played("select.wav"), 1);
  }
}

TEST(DressUpWear, ALockedItemWithoutVideoOnlyPlaysAndSwitchesTheFirstChildOn) {
  struct Case { int category, item; };
  // Earrings are absent because both are open, and backdrops because their only locked item opens
  // by video.
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{2, 1}}) {
    SCOPED_TRACE(c.category);
    Studio s;
    s.open();
    s.choose(c.category);
    // Gives the later check a picture that could be lost. It also closes the box, hence the second
    // choose().
    s.pressItem(c.category, 0);  // something worn first
    s.choose(c.category);
    // Taken after the category was built, so the save made by building is not mistaken for one
    // made by the press.
    const nlohmann::json before = savedFile()["SalonDressUpItems"];
    s.pressItem(c.category, c.item);
    // One for the open item and one for the locked one: a locked press is heard as well.
    EXPECT_EQ(s.played("item.wav"), 2);
    EXPECT_TRUE(s.wornChildOn(c.category));
    EXPECT_EQ(s.worn(c.category).sprite(), picture("wear_1")) << "the worn picture stays";
    EXPECT_TRUE(s.boxOpen(c.category)) << "the panel stays";
    EXPECT_FALSE(s.noticeShown());
    EXPECT_TRUE(s.item(c.category, c.item).isLocked);
    EXPECT_EQ(savedFile()["SalonDressUpItems"], before);
  }
}

TEST(DressUpBackdrop, KeepsItsButtonIconsAndNeverSwitchesOnABackdropChild) {
  Studio s;
  s.open();
  s.choose(4);
  // Backdrops keep the thumbnail and the 90 by 90 size the scene gave them, where other categories
  // take a new icon and its size. The choose() at the end of round 0 sets up the refreshed state
  // for round 1, and the one after round 1 leaves the box open for the press.
  for (int round = 0; round < 2; ++round) {  // built, then only refreshed
    SCOPED_TRACE(round);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.item(4, i).ItemIcon->sprite(), picture("thumb")) << i;
      EXPECT_EQ(s.item(4, i).ItemIcon->getComponent<engine::UiRect>()->size, (engine::Vec2{90, 90})) << i;
    }
    s.choose(4);
  }
  EXPECT_TRUE(s.badgeOn(4, 1));
  s.pressItem(4, 2);
  EXPECT_EQ(s.worn(4).sprite(), picture("backdrop_3"));
  EXPECT_FALSE(s.boxOpen(4));
  EXPECT_FALSE(s.wornChildOn(4));
  EXPECT_EQ(s.played("item.wav"), 1);
}

// ---------------------------------------------------------------- rewarded videos

TEST(DressUpVideo, AVideoWatchedToTheEndOpensWearsAndSavesTheItem) {
  Studio s;
  MyAdsManager& ads = s.bootAds();
  // Without a loaded video the press would show the notice, and nothing after it would test the
  // reward.
  ASSERT_TRUE(ads.isAdmobRewardedAvailable);
  s.open();
  s.choose(0);
  s.pressItem(0, 2);
  // The screen remembers what the video is for while the ad is running; the completion handler
  // acts on this.
  EXPECT_EQ(s.screen().rewardType, DressUp::RewardType::SelectionItem);
  ASSERT_EQ(s.engine().service<engine::adnet::AdNetwork>().fullScreenFormat(), AdFormat::Rewarded);
  EXPECT_TRUE(s.item(0, 2).isLocked) << "not before the video is watched";
  EXPECT_EQ(s.played("video.wav"), 0);

  s.watchRewardedToEnd();
  EXPECT_FALSE(s.item(0, 2).isLocked);
  EXPECT_FALSE(storedDresses()[2]);
  EXPECT_EQ(savedFile()["SalonDressUpItems"]["Dresslock"][2], false);
  EXPECT_EQ(s.worn(0).sprite(), picture("wear_3"));
  EXPECT_FALSE(s.boxOpen(0));
  EXPECT_FALSE(s.badgeOn(0, 2));
  EXPECT_EQ(s.played("video.wav"), 1);
  // Cleared once paid, so a further completion finds nothing pending and opens nothing.
  EXPECT_EQ(s.screen().rewardType, DressUp::RewardType::None);
  EXPECT_FALSE(s.noticeShown());
}

TEST(DressUpVideo, WithNoVideoReadyTheNoticeShowsForOneAndAHalfGameSeconds) {
  NetworkConfig noFill;
  // No rewarded request is ever filled, so the manager is there but has nothing to show.
  noFill.rewarded.fillRate = 0;
  struct Case { const char* what; bool withManager; };
  for (const Case& c : {Case{"no ad manager", false}, Case{"no video loaded", true}}) {
    SCOPED_TRACE(c.what);
    Studio s;
    if (c.withManager) {
      ASSERT_FALSE(s.bootAds(noFill).isAdmobRewardedAvailable);
    }
    s.open();
    s.choose(0);
    s.pressItem(0, 2);
    EXPECT_TRUE(s.noticeShown());
    EXPECT_TRUE(s.item(0, 2).isLocked);
    EXPECT_TRUE(s.boxOpen(0));

    // Two seconds of frames would outlast the notice if it ran on real time. With the time scale
    // at 0 its clock does not move, so afterwards it is still up at 1.3 game seconds and gone at
    // 1.6.
    s.engine().time().timeScale = 0;
    s.stepSeconds(2);
    EXPECT_TRUE(s.noticeShown()) << "game time stands still";
    s.engine().time().timeScale = 1;
    s.stepSeconds(1.3);
    EXPECT_TRUE(s.noticeShown());
    s.stepSeconds(0.3);
    EXPECT_FALSE(s.noticeShown());

    // A second press gives the notice its full time again.
    s.pressItem(0, 2);
    s.stepSeconds(1.0);
    s.pressItem(0, 2);
    // Now 2.0 seconds after the first press but only 1.0 after the second. A notice still on its
    // first timer would have closed at 1.5; the restarted one closes within the next 0.6.
    s.stepSeconds(1.0);
    EXPECT_TRUE(s.noticeShown());
    s.stepSeconds(0.6);
    EXPECT_FALSE(s.noticeShown());
    EXPECT_TRUE(storedDresses()[2]);
  }
}

TEST(DressUpVideo, AVideoWithNothingPendingOnlyRefreshesAndPlays) {
  Studio s;
  s.open();
  s.choose(0);
  const nlohmann::json before = savedFile();
  // Called directly, as the manager's event would do, with no item pressed before it.
  s.screen().OnRewardedVideoComplete();
  EXPECT_EQ(s.played("video.wav"), 1);
  EXPECT_TRUE(s.item(0, 2).isLocked);
  EXPECT_EQ(savedFile(), before);
  // Nothing has been worn in this run, so the figure still has no picture.
  EXPECT_EQ(s.worn(0).sprite(), nullptr);
}

// ---------------------------------------------------------------- the three screens

TEST(DressUpMembers, TheThreeScreensBehaveAlikeInTheirOwnLockRecords) {
  struct Case {
    const char* scene;
    const char* record;
    // Functions, so that the record is looked up when a check runs and not when the table is made.
    // The lambdas spell out the reference return type because without it they would return a copy
    // of the record.
    std::function<DressUpLocks&()> locks;
    std::function<void(Studio&)> videoWatched;  // what the ad manager's event calls
  };
  const Case cases[] = {
      {"Studio", "SalonDressUpItems", [] () -> DressUpLocks& { return SaveData::Instance().SalonDressUpItems; },
       [](Studio& s) { s.component<DressUp>("Studio").OnRewardedVideoComplete(); }},
      {"StudioMode1", "SalonDressUpMode1Items",
       [] () -> DressUpLocks& { return SaveData::Instance().SalonDressUpMode1Items; },
       [](Studio& s) { s.component<DressUpMode1>("Studio").OnRewardedVideoComplete(); }},
      {"StudioMode2", "SalonDressUpMode2Items",
       [] () -> DressUpLocks& { return SaveData::Instance().SalonDressUpMode2Items; },
       [](Studio& s) { s.component<DressUpMode2>("Studio").OnRewardedVideoComplete(); }},
  };
  const char* records[] = {"SalonDressUpItems", "SalonDressUpMode1Items", "SalonDressUpMode2Items"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Studio s;
    s.open(c.scene);
    s.choose(2);
    // N0 is open, N1 is locked with no video, and N2 opens by video.
    const std::vector<bool> scene = {false, true, true};
    EXPECT_EQ(c.locks().Necklacelock, scene);
    for (const char* record : records) {
      // Each screen must fill only its own record. The other two still have to be in the file with
      // an empty list, as a missing one would make this conversion throw.
      const std::vector<bool> stored = savedFile()[record]["Necklacelock"];
      EXPECT_EQ(stored, record == std::string(c.record) ? scene : std::vector<bool>{}) << record;
    }
    EXPECT_TRUE(s.badgeOn(2, 2));

    s.pressItem(2, 0);
    EXPECT_EQ(s.worn(2).sprite(), picture("wear_1"));
    EXPECT_FALSE(s.boxOpen(2));

    s.choose(2);
    s.pressItem(2, 2);
    EXPECT_TRUE(s.noticeShown()) << "no ad manager here";
    // The notice does not cancel the request: the item stays pending, so this completion still
    // opens N2. N1 has to stay locked.
    c.videoWatched(s);
    EXPECT_EQ(c.locks().Necklacelock, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(savedFile()[c.record]["Necklacelock"][2], false);
    EXPECT_EQ(s.worn(2).sprite(), picture("wear_3"));
    EXPECT_FALSE(s.badgeOn(2, 2));
    EXPECT_EQ(s.played("video.wav"), 1);
  }
}

// ---------------------------------------------------------------- what the scene or the file get wrong

TEST(DressUpGuards, IndicesBeyondTheListsAreLoggedAndNeverRead) {
  struct Case {
    const char* what;
    // Brings about the bad state; check then runs on the same Studio and looks at what was left
    // unharmed.
    std::function<void(Studio&)> act;
    const char* logged;
    std::function<void(Studio&)> check;
  };
  const Case cases[] = {
      {"a category first shown with its panel closed",
       [](Studio& s) {
         // Clicks the category button alone, skipping the part of choose() that opens the box
         // first.
         s.click("Canvas/Categories/Cat0");
         s.step();
       },
       "the panel 'Canvas/DressBox' of dress is closed when the category is first shown",
       [](Studio& s) {
         s.choose(0);  // opened too late: the category was built empty
         EXPECT_TRUE(s.screen().dresslist.empty());
         EXPECT_EQ(engine::settings().getInt("Dress", 0), 1);
       }},
      {"more icons than items",
       [](Studio& s) { s.choose(3); },
       "Earrings has 3 icons but only 2 items",
       [](Studio& s) {
         // The two items there are still get their icons; the third icon has no item to go to.
         EXPECT_EQ(s.item(3, 0).ItemIcon->sprite(), picture("icon_1"));
         EXPECT_EQ(s.item(3, 1).ItemIcon->sprite(), picture("icon_2"));
         EXPECT_TRUE(s.item(3, 1).ItemBtn->interactable());
       }},
      {"an open item without a worn picture",
       [](Studio& s) {
         s.choose(3);
         // Earrings have one worn picture, at index 0, so item 1 is open but has nothing at its
         // index.
         s.pressItem(3, 1);
       },
       "Earrings item 1 has no picture to wear",
       [](Studio& s) {
         EXPECT_EQ(s.worn(3).sprite(), nullptr);
         EXPECT_TRUE(s.boxOpen(3));
       }},
      {"a press beyond the collected items",
       [](Studio& s) {
         s.choose(0);
         // Calls the handler itself, since there is no button with this index to click.
         s.screen().ButtonClickListner(9);
       },
       "dress item 9 is not among the 6 collected items",
       [](Studio& s) {
         EXPECT_EQ(s.worn(0).sprite(), nullptr);
         // The sound is played even though the index is then refused.
         EXPECT_EQ(s.played("item.wav"), 1);
       }},
      {"a video completing after the category changed",
       [](Studio& s) {
         s.choose(0);
         s.pressItem(0, 2);
         // The pending index 2 came from the dresses, but the screen now shows glasses with
         // indices 0 and 1 only.
         s.choose(1);  // glasses: two items, none at index 2
         s.screen().OnRewardedVideoComplete();
       },
       "no longer item 2 of Glasses",
       [](Studio& s) {
         EXPECT_TRUE(storedDresses()[2]);
         EXPECT_TRUE(s.item(0, 2).isLocked);
         // The request is dropped rather than kept for a later video.
         EXPECT_EQ(s.screen().rewardType, DressUp::RewardType::None);
         EXPECT_EQ(s.played("video.wav"), 1);
       }},
      {"the pending item destroyed before the video completed",
       [](Studio& s) {
         s.choose(0);
         s.pressItem(0, 2);
         s.engine().destroy(s.object(s.itemPath(0, 2)));
         // Gives the engine a frame to carry out the destruction before the video completes.
         s.step();
         s.screen().OnRewardedVideoComplete();
       },
       "the item it was for is gone",
       [](Studio& s) {
         EXPECT_TRUE(storedDresses()[2]);
         EXPECT_EQ(savedFile()["SalonDressUpItems"]["Dresslock"][2], true);
         EXPECT_EQ(s.worn(0).sprite(), nullptr);
       }},
      {"the stored lock list shrunk under the screen",
       [](Studio& s) {
         s.choose(0);
         s.pressItem(0, 2);
         // Leaves one stored lock while the screen still holds six items, so index 2 is valid for
         // the items but not for the list.
         SaveData::Instance().SalonDressUpItems.Dresslock.resize(1);
         s.screen().OnRewardedVideoComplete();
       },
       "dress item 2 is not among the 1 stored locks",
       [](Studio& s) {
         EXPECT_EQ(storedDresses().size(), 1u) << "nothing written past the end";
         EXPECT_EQ(s.worn(0).sprite(), picture("wear_3")) << "the watched video still pays for this visit";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Studio s;
    s.open();
    // Created after open(), so that messages from loading the scene cannot satisfy the check.
    LogCapture log;
    c.act(s);
    // Shows the last captured line when the expected one is missing. The empty case is handled
    // apart because back() on an empty list is undefined.
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines.empty() ? "(nothing logged)" : log.lines.back());
    c.check(s);
  }
}

}  // namespace
