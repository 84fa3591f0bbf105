// Mode selection: opening modes with coins, the not-enough-coins notice, the
// loading bar and the scene of each mode, rewarded-video rewards, and the
// lock flags shared with character selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/screens/mode_selection.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/select";

// The fixture has four modes: 0 open, 1 for 500 coins, 2 open, 3 for a
// rewarded video; the loading bar takes 4 s.
class ModeScreen : public TestHost {
 public:
  ModeScreen() : TestHost(kContent, registerGameTypes) {
    // Keeps the names of the scenes switched to, in order. The listener holds this object's
    // address, so a ModeScreen must stay where it was built while its engine runs.
    engine().scenes().addSwitchListener([this](const std::string& name) { switches.push_back(name); });
  }

  // Puts the balance into the record before the scene loads, so the screen starts with it. A test
  // that needs stored locks or a progress file has to set them up before calling this.
  void open(int coins = 700) {
    SaveData::Instance().Coins = coins;
    // Throws instead of asserting, because a gtest ASSERT in a helper would only leave the helper,
    // while an exception ends the calling test as a failure.
    if (!load("ModeSelection")) throw std::runtime_error("mode selection did not load");
    // Drops whatever loading this screen recorded, so the list holds only the switches the test
    // itself causes.
    switches.clear();
    step();
  }
  ModeSelection& screen() { return component<ModeSelection>("ModeSelection"); }
  // Looked up anew on each call, so a test sees the current lock state. The access is checked, and
  // a wrong index throws instead of reading past the list.
  ItemValues& mode(int i) { return screen().modeList->itemValues.at(i); }
  void pressMode(int i) { click("Canvas/ModePanel/Mode" + std::to_string(i)); }
  // Takes the parents into account: a lock inside a hidden ModePanel counts as not shown, even if
  // its own flag is on.
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  std::string coinsText() { return component<engine::Text>("Canvas/TopBar/Coins").text(); }
  // The length of the play log, useful only as a difference: two equal readings mean that no sound
  // was started between them.
  size_t sounds() { return engine().service<engine::Audio>().playLog().size(); }

  std::vector<std::string> switches;
};

// Parses the file afresh on each call. A missing or broken file makes parse throw, which fails the
// test.
nlohmann::json savedFile() {
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in);
}

TEST(ModeSelectionStart, ShowsCoinsAndLocksAndStoresTheSceneFlags) {
  ModeScreen s;
  s.open(700);
  EXPECT_EQ(s.coinsText(), "700");
  // Nothing has been pressed yet, so these entries show that opening the screen is enough to write
  // the scene's flags to the file.
  const nlohmann::json modes = savedFile()["StudioLocks"]["Modes"];
  // Has to stop the test on a mismatch, because indexing a const json array past its end is
  // undefined.
  ASSERT_EQ(modes.size(), 4u);
  const std::vector<bool> locked = {false, true, false, true};
  for (size_t i = 0; i < locked.size(); ++i) EXPECT_EQ(modes[i], locked[i]) << "mode " << i;
  // Compares with an empty array, not with null, so a file without the Players key would fail here
  // too.
  EXPECT_EQ(savedFile()["Players"], nlohmann::json::array()) << "the guests' locks are not the studios'";

  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode0/CoinLock"));
  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode0/VideoLock"));
  EXPECT_TRUE(s.shown("Canvas/ModePanel/Mode1/CoinLock"));
  EXPECT_EQ(s.component<engine::Text>("Canvas/ModePanel/Mode1/CoinLock/Tag/Price").text(), "500");
  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode1/VideoLock"));
  EXPECT_TRUE(s.shown("Canvas/ModePanel/Mode3/VideoLock"));
  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode3/CoinLock"));
}

TEST(ModeSelectionStart, StoredFlagsWinOverTheScene) {
  ModeScreen s;
  // Entries 0 and 1 are the opposite of the fixture's flags, so neither can come out right by
  // accident. The list is two entries short, which makes the screen fill in modes 2 and 3 from the
  // scene.
  SaveData::Instance().StudioLocks.Modes = {true, false};  // entry 0 stored as locked
  s.open();
  EXPECT_TRUE(s.mode(0).isLocked) << "the stored entry wins over the scene's open mode 0";
  EXPECT_FALSE(s.mode(1).isLocked);
  EXPECT_FALSE(s.mode(2).isLocked) << "appended from the scene";
  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode1/CoinLock"));
}

// ---------------------------------------------------------------- buying

TEST(ModeSelectionCoins, BuyingOpensTheModeWithoutStartingIt) {
  ModeScreen s;
  s.open(700);
  s.pressMode(1);
  EXPECT_FALSE(s.mode(1).isLocked);
  // The price of mode 1 is taken once: 700 - 500 = 200.
  EXPECT_EQ(SaveData::Instance().Coins, 200);
  EXPECT_EQ(s.coinsText(), "200");
  const nlohmann::json saved = savedFile();
  EXPECT_EQ(saved["Coins"], 200);
  EXPECT_EQ(saved["StudioLocks"]["Modes"][1], false);
  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode1/CoinLock"));
  EXPECT_FALSE(s.screen().loadNow);
  EXPECT_TRUE(s.shown("Canvas/ModePanel"));
  EXPECT_FALSE(s.shown("Canvas/LoadingPanel"));

  s.pressMode(1);  // now open: the second press starts the bar
  EXPECT_TRUE(s.screen().loadNow);
  EXPECT_TRUE(s.shown("Canvas/LoadingPanel"));
  EXPECT_FALSE(s.shown("Canvas/ModePanel"));
  // The index of the chosen mode is handed on in selectedPlayer, the same field the menu's reset
  // sets back to 0.
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 1);
  EXPECT_EQ(SaveData::Instance().Coins, 200) << "an open mode costs nothing";
  // The bar takes 4 s, and the extra 0.2 s covers the frames around its end.
  s.stepSeconds(4.2);
  // Comparing the whole list proves that the scene was opened once and that no other came before
  // or after it.
  EXPECT_EQ(s.switches, std::vector<std::string>{"IndianStyle"});
}

TEST(ModeSelectionCoins, TooFewCoinsShowsTheNoticeAndSavesNothing) {
  ModeScreen s;
  s.open(400);
  // Opening the screen has already written the file, so it has a time to compare. The time would
  // give away even a save that wrote the same content again.
  const auto before = std::filesystem::last_write_time(VELMORA_SaveLoad::filePath());
  // A copy, not a reference, so that a change of the record's digest shows up in the comparison
  // below.
  const std::string digest = SaveData::Instance().hashOfSaveData;
  s.pressMode(1);
  EXPECT_TRUE(s.shown("Canvas/NotEnoughPanel"));
  EXPECT_TRUE(s.mode(1).isLocked);
  EXPECT_EQ(SaveData::Instance().Coins, 400);
  EXPECT_EQ(savedFile()["Coins"], 400);
  EXPECT_EQ(savedFile()["StudioLocks"]["Modes"][1], true);
  EXPECT_EQ(std::filesystem::last_write_time(VELMORA_SaveLoad::filePath()), before);
  EXPECT_EQ(SaveData::Instance().hashOfSaveData, digest);
  EXPECT_FALSE(s.screen().loadNow);
}

TEST(ModeSelectionNotices, CloseByThemselvesOrWithOneTap) {
  ModeScreen s;
  s.open(400);
  s.pressMode(1);
  ASSERT_TRUE(s.shown("Canvas/NotEnoughPanel"));
  // Nothing is pressed in these three seconds, so the notice has to close on its own timer.
  s.stepSeconds(3);
  EXPECT_FALSE(s.shown("Canvas/NotEnoughPanel"));

  // The second press also shows that a notice which has timed out can come up again.
  s.pressMode(1);
  ASSERT_TRUE(s.shown("Canvas/NotEnoughPanel"));
  s.click("Canvas/NotEnoughPanel");
  EXPECT_FALSE(s.shown("Canvas/NotEnoughPanel"));
}

// ---------------------------------------------------------------- loading

TEST(ModeSelectionLoading, EachModeOpensItsSceneWhenTheBarIsFull) {
  struct Case { int mode; const char* scene; };
  for (const Case& c : {Case{0, "FashionStyle"}, Case{1, "IndianStyle"}, Case{2, "RedCarpetStyle"}}) {
    SCOPED_TRACE(c.scene);
    ModeScreen s;
    // All three modes are stored as open, so mode 1 starts its bar at the first press instead of
    // being bought by it.
    SaveData::Instance().StudioLocks.Modes = {false, false, false};
    s.open();
    s.pressMode(c.mode);
    // 3.8 of 4 s is 0.95 of the bar: more than the 0.9 checked below, yet not full. The 0.4 s that
    // follow bring the total to 4.2 s and past the end.
    s.stepSeconds(3.8);
    EXPECT_TRUE(s.switches.empty()) << "not before the bar is full";
    EXPECT_GT(s.component<engine::Image>("Canvas/LoadingPanel/Fill").fillAmount(), 0.9f);
    s.stepSeconds(0.4);
    EXPECT_EQ(s.switches, std::vector<std::string>{c.scene});
    EXPECT_EQ(GameManager::Instance().selectedPlayer, c.mode);
  }
}

TEST(ModeSelectionLoading, APressWhileLoadingDoesNothing) {
  ModeScreen s;
  s.open(700);
  s.pressMode(2);
  s.step(30);
  // Counted after the accepted press on mode 2, so that press's own sound is not held against the
  // two that follow.
  const size_t soundsBefore = s.sounds();
  s.pressMode(1);  // a coin mode the balance could pay for
  s.pressMode(0);
  EXPECT_EQ(s.sounds(), soundsBefore) << "not even the sound";
  EXPECT_EQ(SaveData::Instance().Coins, 700);
  EXPECT_TRUE(s.mode(1).isLocked);
  // If a later press could replace selectedMode, the running bar would open the wrong scene when
  // it filled.
  EXPECT_EQ(s.screen().selectedMode, 2) << "the bar still leads to the first choice";
  // With the half second already stepped this makes at least 4.5 s, enough for the bar that was
  // started first.
  s.stepSeconds(4);
  EXPECT_EQ(s.switches, std::vector<std::string>{"RedCarpetStyle"});
}

// A mode whose scene is not there yet, or does not load, never leaves the
// player behind a full bar: the row of modes comes back.
TEST(ModeSelectionLoading, AModeThatCannotOpenGivesTheRowBack) {
  // Works on a copy, because the test deletes one scene and breaks another, and the other tests
  // read the same fixtures.
  const auto content = testing_support::uniqueTempDir("modes");
  std::filesystem::copy(kContent, content, std::filesystem::copy_options::recursive);
  std::filesystem::remove(content / "scenes" / "FashionStyle.json");
  // The file exists but names a component type that cannot be created, so the failure comes from
  // loading the scene and not from looking for it.
  std::ofstream(content / "scenes" / "RedCarpetStyle.json") << R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})";
  struct Case { int mode; const char* why; double seconds; };
  // The two failures show at different times. A missing file must give the row back within 0.2 s
  // of the press, while a scene that does not load is found out only when the bar is full, so that
  // case waits 4.2 s.
  for (const Case& c : {Case{0, "no scene file", 0.2}, Case{2, "a scene that does not load", 4.2}}) {
    SCOPED_TRACE(c.why);
    // A plain TestHost, because ModeScreen is tied to the unchanged fixtures.
    TestHost host(content, registerGameTypes);
    SaveData::Instance().StudioLocks.Modes = {false, false, false};
    ASSERT_TRUE(host.load("ModeSelection"));
    host.step();
    // Starts after the screen has loaded, so the lines it holds come from the failed attempt.
    LogCapture log;
    host.click("Canvas/ModePanel/Mode" + std::to_string(c.mode));
    host.stepSeconds(c.seconds);
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "ModeSelection");
    EXPECT_FALSE(host.object("Canvas/LoadingPanel").activeInHierarchy());
    EXPECT_TRUE(host.object("Canvas/ModePanel").activeInHierarchy());
    EXPECT_FALSE(host.component<ModeSelection>("ModeSelection").loadNow);
    EXPECT_FALSE(log.lines.empty()) << "the reason is logged";
    // Another mode still opens.
    host.click("Canvas/ModePanel/Mode1");
    // This works only if the failure has cleared loadNow, since a press during loading is ignored.
    host.stepSeconds(4.2);
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "IndianStyle");
  }
}

TEST(ModeSelectionBack, LeadsToTheMenuButNotWhileAModeLoads) {
  ModeScreen s;
  s.open();
  s.pressMode(2);
  // Called while the bar of mode 2 is running, so it must neither switch to the menu nor stop the
  // bar.
  s.screen().Back();
  s.stepSeconds(4.2);
  EXPECT_EQ(s.switches, std::vector<std::string>{"RedCarpetStyle"}) << "the mode chosen first wins";

  ModeScreen again;
  again.open();
  again.screen().Back();
  // Going back has no bar, so a single frame is enough to reach the menu.
  again.step();
  EXPECT_EQ(again.switches, std::vector<std::string>{"MyMainMenu"});
}

// ---------------------------------------------------------------- rewarded videos

TEST(ModeSelectionRewards, CoinRewardAddsThreeThousand) {
  ModeScreen s;
  s.open(700);
  s.click("Canvas/FreeCoins");
  EXPECT_EQ(s.screen().rewardType, RewardType::Coins);
  EXPECT_TRUE(s.shown("Canvas/NoVideoPanel")) << "no ad manager yet: no video";
  // Stands in for a finished video. The press has already recorded the kind of reward, and this
  // call pays it out: 700 + 3000 = 3700.
  s.screen().OnRewardedVideoComplete();
  EXPECT_EQ(SaveData::Instance().Coins, 3700);
  EXPECT_EQ(s.coinsText(), "3700");
  EXPECT_EQ(savedFile()["Coins"], 3700);
  // The record is cleared after paying, so a second completion without a new request would add
  // nothing.
  EXPECT_EQ(s.screen().rewardType, RewardType::none);
}

TEST(ModeSelectionRewards, RewardWithNothingRecordedOnlySaves) {
  ModeScreen s;
  s.open(700);
  // Opening the screen wrote this file. With it removed, its presence afterwards proves that the
  // completion saved.
  std::filesystem::remove(VELMORA_SaveLoad::filePath());
  s.screen().OnRewardedVideoComplete();
  EXPECT_EQ(SaveData::Instance().Coins, 700);
  EXPECT_TRUE(std::filesystem::exists(VELMORA_SaveLoad::filePath()));
  // Modes 1 and 3 are the two the fixture locks, so these are the ones a stray reward could open.
  for (int i : {1, 3}) EXPECT_TRUE(s.mode(i).isLocked) << "mode " << i;
  EXPECT_EQ(s.screen().rewardType, RewardType::none);
}

TEST(ModeSelectionRewards, VideoModeStaysLockedUntilTheVideoIsWatched) {
  ModeScreen s;
  s.open(700);
  s.pressMode(3);
  EXPECT_TRUE(s.mode(3).isLocked);
  EXPECT_FALSE(s.screen().loadNow);
  // The chosen mode is kept although it does not start, because the completed video has only
  // selectedMode to tell it which lock to open.
  EXPECT_EQ(s.screen().selectedMode, 3);
  EXPECT_EQ(s.screen().rewardType, RewardType::SelectionItem);
  EXPECT_TRUE(s.shown("Canvas/NoVideoPanel"));

  s.screen().OnRewardedVideoComplete();  // what the ad manager will raise once it exists
  EXPECT_FALSE(s.mode(3).isLocked);
  EXPECT_EQ(savedFile()["StudioLocks"]["Modes"][3], false);
  EXPECT_FALSE(s.shown("Canvas/ModePanel/Mode3/VideoLock"));
}

TEST(ModeSelectionRewards, ARecordedModeOutsideTheStoredListIsLoggedNotRead) {
  // One index past the four modes and one below zero, so both ends of the range check are covered.
  for (int mode : {7, -1}) {
    SCOPED_TRACE(mode);
    ModeScreen s;
    s.open(700);
    s.screen().SelectItem(mode);  // a button the scene numbers beyond its modes
    LogCapture log;
    s.screen().OnRewardedVideoComplete();
    EXPECT_TRUE(log.contains("rewarded mode " + std::to_string(mode)));
    // The list must not grow to make room for the index either: it keeps its four entries.
    EXPECT_EQ(SaveData::Instance().StudioLocks.Modes.size(), 4u);
    EXPECT_EQ(s.screen().rewardType, RewardType::none);
  }
}

// ---------------------------------------------------------------- shared locks

TEST(ModeSelectionOwnLocks, BuyingAModeOpensNoGuest) {
  ModeScreen s;
  s.open(700);
  s.pressMode(1);
  ASSERT_FALSE(s.mode(1).isLocked);
  // The same host loads the other screen, so the purchase is still in the record when the guests'
  // locks are read.
  ASSERT_TRUE(s.load("MyPlayerSelection"));
  s.step();
  // Moves on to guest 1, the same index as the mode just bought. If the two screens shared one
  // list, she would be open now.
  s.click("Canvas/Stage/Right");
  EXPECT_FALSE(s.object("Canvas/Side/Play").activeSelf()) << "guest 1 keeps her own lock";
  EXPECT_TRUE(s.object("Canvas/Side/Buy").activeSelf());
}

// A file from before the studios had locks of their own: whatever the shared
// list had open stays open, for the studios and for the guests.
TEST(ModeSelectionOwnLocks, AnOlderFilesSharedListOpensTheSameStudios) {
  ModeScreen s;
  // The file has Players but no StudioLocks, which is what makes the screen take the studios'
  // flags from the guests' list. Entries 2 and 3 differ from the fixture's flags, so the source of
  // each value can be told apart.
  std::ofstream(VELMORA_SaveLoad::filePath())
      << R"({"Players": [{"isLocked": false}, {"isLocked": true}, {"isLocked": true}, {"isLocked": false}]})";
  s.open(700);
  EXPECT_FALSE(s.mode(0).isLocked);
  EXPECT_TRUE(s.mode(1).isLocked);
  EXPECT_TRUE(s.mode(2).isLocked) << "the stored entry wins over the scene, as it did";
  EXPECT_FALSE(s.mode(3).isLocked) << "opened before: stays open";
  EXPECT_EQ(savedFile()["StudioLocks"]["Modes"], nlohmann::json({false, true, true, false}));
  EXPECT_EQ(savedFile()["Players"].size(), 4u) << "the guests keep the list";
  // Copied once: a guest bought afterwards opens no studio.
  SaveData::Instance().Players[1].isLocked = false;
  // Saved before the screen opens again, so the open guest is in the file as well as in the
  // record. A second copy from either would open mode 1.
  VELMORA_SaveLoad::SaveProgress();
  s.open(700);
  EXPECT_TRUE(s.mode(1).isLocked);
}

}  // namespace

namespace {

// The game's own scenes load and start without a complaint.
TEST(SelectionScenes, GameScenesLoadAndStartCleanly) {
  for (const char* scene : {"ModeSelection", "MyPlayerSelection"}) {
    SCOPED_TRACE(scene);
    testing_support::TestHost host({}, registerGameTypes);
    // Starts before the load, so complaints from loading, from the start and from the first three
    // frames all count.
    testing_support::LogCapture log;
    ASSERT_TRUE(host.load(scene));
    host.step(3);
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() is never called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

}  // namespace
