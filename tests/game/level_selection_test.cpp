// Level selection: the endless level carousel, the level cards' badges and
// Play, and the two ways back to the menu; the phase carousel; the panels'
// slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/screens/handle_phase.h"
#include "game/screens/level_card_button.h"
#include "game/screens/panel_slide.h"
#include "game/screens/level_selection_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

// Screens here load from the test fixtures, whose scenes are laid out for these cases; the tests
// that build a plain TestHost with {} load the game's own content instead.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/menus";
// 0.2 s × 60 = 12 frames, plus one. A test that checks a resting position has to wait at least
// this long after the last arrow press.
constexpr int kSlideFrames = 13;  // a 0.2 s slide at 60 frames a second, and a frame to spare

// A TestHost that is already on the wanted screen, with the progress file in place before that
// screen loads. A non-empty `file` wins over `levelsUnlocked`; with neither, no file is written
// and the screen sees a fresh start.
struct LevelsHost : TestHost {
  // `levelsUnlocked`: the progress file the screen finds, as a player's earlier visits left it.
  // `file`, when given, is the whole progress file instead.
  explicit LevelsHost(const std::string& scene = "MyLevelSelection", std::optional<int> levelsUnlocked = {},
                      const std::string& file = "")
      : TestHost(kContent, registerGameTypes) {
    // Both streams are temporaries, so the file is flushed and closed at the end of its statement,
    // before load() below can read it.
    if (!file.empty()) {
      std::ofstream(VELMORA_SaveLoad::filePath()) << file;
    } else if (levelsUnlocked) {
      std::ofstream(VELMORA_SaveLoad::filePath()) << R"({"LevelsUnlocked": )" << *levelsUnlocked << "}";
    }
    // gtest's ASSERT macros return from the function and cannot be used in a constructor, so a
    // scene that fails to load stops the test by throwing.
    if (!load(scene)) throw std::runtime_error("cannot load " + scene);
    step();
  }
  std::string scene() { return engine().scenes().activeSceneName(); }
  // Counts the frames stepped until the named scene is active, starting at 1 because it steps
  // before it looks. It returns -1 on giving up, which fails both the EXPECT_GT(..., 0) and the
  // EXPECT_NEAR checks that callers make.
  int framesUntil(const std::string& name, int maxFrames = 600) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      step();
      if (scene() == name) return frame;
    }
    return -1;
  }
  engine::Vec3 at(const std::string& path) { return object(path).localPosition(); }
  VELMORA_LevelSelection& levels() { return component<VELMORA_LevelSelection>("LevelSelection"); }
};

// Compares within a thousandth of a unit and expects z to be 0, so a slide that moved a panel in
// depth fails too.
void expectAt(engine::Vec3 got, float x, float y, const std::string& what) {
  EXPECT_NEAR(got.x, x, 1e-3f) << what;
  EXPECT_NEAR(got.y, y, 1e-3f) << what;
  EXPECT_NEAR(got.z, 0, 1e-3f) << what;
}

// Cards count from 0, following the panels' object names.
std::string panel(int i) { return "Canvas/UI/Carousel/Panel" + std::to_string(i); }
// Mixes two bases: the card counts from 0, the level from 1. badge(0, 2) is
// "Canvas/UI/Carousel/Panel0/Levels/Level2", and GameManager's selectedLevel for it is 1.
std::string badge(int card, int level) { return panel(card) + "/Levels/Level" + std::to_string(level); }

// One host takes all the presses, so each row starts where the row before it ended: right goes 0,
// 1, 2, 0 and left then goes 2, 1. The old panel leaves to -1300 on Right and to 1300 on Left,
// also when the index wraps round.
TEST(LevelCarousel, ArrowsTurnTheThreePanelsEndlesslyBothWays) {
  struct Press { const char* arrow; int middle; int out; float outX; };
  const std::vector<Press> presses = {
      {"Canvas/UI/Right", 1, 0, -1300}, {"Canvas/UI/Right", 2, 1, -1300}, {"Canvas/UI/Right", 0, 2, -1300},
      {"Canvas/UI/Left", 2, 0, 1300},   {"Canvas/UI/Left", 1, 2, 1300}};
  LevelsHost host;
  for (const Press& p : presses) {
    const std::string what = std::string(p.arrow) + " to " + std::to_string(p.middle);
    host.click(p.arrow);
    // The positions are exact only once the slide is over; checked sooner, both panels would still
    // be between their places.
    host.step(kSlideFrames);
    EXPECT_EQ(host.levels().selectedIndex, p.middle) << what;
    EXPECT_EQ(GameManager::Instance().selectedPlayer, p.middle) << what;
    expectAt(host.at(panel(p.middle)), 0, 67, what + ": the new panel in the middle");
    expectAt(host.at(panel(p.out)), p.outX, 67, what + ": the old one out to the side");
  }
}

TEST(LevelCarousel, TheNewPanelComesInFromTheFarSide) {
  LevelsHost host;
  host.click("Canvas/UI/Left");  // from 0 to the last panel
  // Six frames are 0.1 s of the 0.2 s slide. The checks below ask only for the side and a clear
  // distance from the middle, so they do not depend on the slide's exact curve.
  host.step(6);                  // half way
  EXPECT_EQ(host.levels().selectedIndex, 2);
  const engine::Vec3 coming = host.at(panel(2));
  EXPECT_LT(coming.x, -300) << "panel 2 slides in from the left";
  EXPECT_GT(host.at(panel(0)).x, 300) << "panel 0 slides out to the right";
}

// The second press sends panel 1 out while it is still coming in. Its new slide must replace the
// old one: if the first went on as well, panel 1 could end at 0, on top of panel 2.
TEST(LevelCarousel, PressesDuringASlideLandWhereTheLastOneSent) {
  LevelsHost host;
  host.click("Canvas/UI/Right");
  host.click("Canvas/UI/Right");  // panel 1 is still on its way in
  host.step(kSlideFrames);
  expectAt(host.at(panel(2)), 0, 67, "panel 2");
  expectAt(host.at(panel(1)), -1300, 67, "panel 1");
  expectAt(host.at(panel(0)), -1300, 67, "panel 0");
}

TEST(LevelCarousel, UnsetPanelsAndAStrayStartIndexAreLeftOut) {
  // The capture has to exist before the host, because the message about the unset panel is logged
  // while the scene loads.
  LogCapture log;
  LevelsHost host("GappyLevels");  // modesInfo: Panel0, none, Panel2; selectedIndex 7
  EXPECT_TRUE(log.contains("panel 1 is not set"));
  EXPECT_EQ(host.levels().selectedIndex, 0);
  // With the gap left out, the list is Panel0, Panel2, so list index 1 is the object named Panel2.
  // That is why one press to the right brings panel(2) to the middle and the next wraps to
  // panel(0).
  ASSERT_EQ(host.levels().mRS_Managers.size(), 2u);
  host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
  expectAt(host.at(panel(2)), 0, 67, "the second panel there is");
  host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
  expectAt(host.at(panel(0)), 0, 67, "round to the first");
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 0);
}

// Buttons and salons run in opposite directions in the fixture: button 0 opens SalonMode3 and
// button 2 opens SalonMode1. Four seconds are 240 frames; the count is taken after the click and
// may be two frames off either way.
TEST(LevelSelection, LevelButtonsOpenTheirSalonAfterFourSeconds) {
  struct Case { int button; const char* scene; };
  for (const Case& c : {Case{0, "SalonMode3"}, Case{1, "SalonMode2"}, Case{2, "SalonMode1"}}) {
    LevelsHost host;
    // Each card's Play is clicked only after that card has been turned to the middle and has come
    // to rest.
    for (int i = 0; i < c.button; ++i) host.click("Canvas/UI/Right");
    host.step(kSlideFrames);
    host.click(panel(c.button) + "/Play");
    EXPECT_FALSE(host.object("Canvas/UI").activeSelf()) << c.scene;
    EXPECT_TRUE(host.object("Canvas/Loading").activeSelf()) << c.scene;
    EXPECT_EQ(static_cast<int>(host.levels().loadLevel), c.button);
    EXPECT_NEAR(host.framesUntil(c.scene), 4 * 60 - 1, 2) << c.scene;
  }
}

// Both ways back run a three-second bar, 180 frames, but Menu hides the interface while Back
// leaves it up. That difference is what makes a second press possible in the next test.
TEST(LevelSelection, MenuAndBackReturnToTheMainMenuAfterThreeSeconds) {
  struct Case { const char* button; bool interfaceStays; };
  for (const Case& c : {Case{"Canvas/UI/Menu", false}, Case{"Canvas/UI/Back", true}}) {
    LevelsHost host;
    host.click(c.button);
    EXPECT_EQ(host.object("Canvas/UI").activeSelf(), c.interfaceStays) << c.button;
    EXPECT_TRUE(host.object("Canvas/Loading").activeSelf()) << c.button;
    EXPECT_NEAR(host.framesUntil("MyMainMenu"), 3 * 60, 2) << c.button;
  }
}

// Back leaves the level buttons up; a press on one must not start a second bar.
TEST(LevelSelection, TheFirstWayOutTakenIsTheOneFollowed) {
  // Back's bar takes 3 s, so it gains about 1/180 a frame and stands near 30/180 when the level's
  // Play is clicked.
  LevelsHost host;
  host.click("Canvas/UI/Back");
  host.step(30);
  const float fill = host.component<engine::Image>("Canvas/Loading/Fill").fillAmount();
  host.click(panel(0) + "/Play");
  // A second bar would restart the fill from 0, then fill it twice as fast.
  const float after = host.component<engine::Image>("Canvas/Loading/Fill").fillAmount();
  // The click itself takes frames, so the fill must have grown a little, yet by less than three
  // frames' share. A restarted bar would fail the first check, a doubled one is meant to fail the
  // second.
  EXPECT_GT(after, fill);
  EXPECT_LT(after, fill + 3.0f / 180) << "the bar goes on filling from where it was, at its own pace";
  // About 150 of the 180 frames are left, so 200 are enough. A level's bar begun at the second
  // press would need 240.
  EXPECT_GT(host.framesUntil("MyMainMenu", 200), 0);
}

// -1 and 3 lie just outside the valid buttons 0 to 2. No badge or Play in the scene is used for
// them, so SelectItem is called directly.
TEST(LevelSelection, AButtonWithoutASalonOpensNothing) {
  for (int button : {-1, 3}) {
    LevelsHost host;
    LogCapture log;
    host.levels().SelectItem(button);
    EXPECT_TRUE(log.contains("has no salon scene")) << button;
    EXPECT_FALSE(host.object("Canvas/Loading").activeSelf()) << button;
    // 300 frames are five seconds, longer than the four-second bar, so a load started by mistake
    // would have changed the scene by now.
    host.step(300);
    EXPECT_EQ(host.scene(), "MyLevelSelection") << button;
  }
}

// What the last salon left behind: the level reached there and her guest.
void leaveStaleChoice() {
  // GameManager is a single shared instance, so these values stay until something writes over
  // them. They lie outside the 0 to 2 that three levels and three guests allow: a test that finds
  // 0 knows it was written, and one that finds 7 or 5 knows nothing touched it.
  GameManager& gm = GameManager::Instance();
  gm.selectedLevel = 7;
  gm.selectedPlayer = 5;
  gm.selectedTexture = 5;
}

// Makes all the presses first and waits for one slide, relying on the carousel to honour presses
// made during a slide. For card 0 it only waits.
void turnTo(LevelsHost& host, int card) {
  for (int i = 0; i < card; ++i) host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
}

// A progress file of a player who has played on since salons kept their own
// levels: `salonMode3` is that salon's level list as JSON.
std::string salonFile(const std::string& salonMode3, int levelsUnlocked = 1, const std::string& more = "") {
  // salonFile("[]", 2) gives {"LevelsUnlocked": 2, "SalonProgress": {"derived": true,
  // "SalonMode3": []}}. With "derived" true the old number opens nothing by itself: the badge test
  // below passes 2 here and still expects the other two salons to have only level 1 open.
  return R"({"LevelsUnlocked": )" + std::to_string(levelsUnlocked) +
         R"(, "SalonProgress": {"derived": true, "SalonMode3": )" + salonMode3 + "}" + more + "}";
}

// Every file here opens three levels and unlocks guests 0 and 2, leaving guest 1 locked. So guest
// 2 is seated as chosen, while 1 (locked) and 7 (no such guest) both fall back to 0. The rows also
// cover all three cards, to show that the salon comes from the card and not from the level.
TEST(LevelCards, ABadgePlaysItsLevelWithTheChosenGuestInTheCardsSalon) {
  struct Case { int card; int level; const char* scene; int guest; const char* players; int seated; };
  const std::string open3 = R"(, "Players": [{"isLocked": false}, {"isLocked": true}, {"isLocked": false}])";
  const std::vector<Case> cases = {
      {0, 1, "SalonMode3", 0, "", 0},   {0, 2, "SalonMode3", 2, "", 2}, {0, 3, "SalonMode3", 2, "", 2},
      {1, 1, "SalonMode2", 2, "", 2},   {2, 3, "SalonMode1", 2, "", 2},
      {1, 1, "SalonMode2", 1, "", 0},   // chosen, but still locked (an edited file): the first guest
      {1, 1, "SalonMode2", 7, "", 0}};  // no such guest
  for (const Case& c : cases) {
    const std::string what = badge(c.card, c.level) + " with guest " + std::to_string(c.guest);
    LevelsHost host("MyLevelSelection", {},
                    R"({"LevelsUnlocked": 3, "SelectedGuest": )" + std::to_string(c.guest) + open3 + "}");
    // Set after the screen has loaded, so the values checked below can only come from the click on
    // the badge.
    leaveStaleChoice();
    turnTo(host, c.card);
    host.click(badge(c.card, c.level));
    const GameManager& gm = GameManager::Instance();
    // The badge's label counts from 1, selectedLevel from 0: Level3 hands over 2.
    EXPECT_EQ(gm.selectedLevel, c.level - 1) << what;
    EXPECT_EQ(gm.selectedPlayer, c.seated) << what << ": the chosen guest";
    EXPECT_EQ(gm.selectedTexture, c.seated) << what << ": and her skin";
    EXPECT_TRUE(host.object("Canvas/Loading").activeSelf()) << what;
    EXPECT_NEAR(host.framesUntil(c.scene), 4 * 60 - 1, 2) << what;
  }
}

// Level i + 1 of a salon opens once its level i is completed there; an older
// file's one number opens the same levels in every salon.
TEST(LevelCards, BadgesOpenAsEachSalonsProgressOpensLevels) {
  // `open` is read as open[card][level - 1]; `stars` belongs to card 0, which leads to SalonMode3,
  // the one salon that salonFile fills. Stored stars are held to 0 to 3, so 9 shows as 3 and -3 as
  // 0.
  struct Case { const char* what; std::string file; std::vector<std::vector<bool>> open; std::vector<int> stars; };
  const std::vector<Case> cases = {
      {"an older file, 1 open", R"({"LevelsUnlocked": 1})", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {0, 0, 0}},
      {"an older file, 2 open", R"({"LevelsUnlocked": 2})", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {0, 0, 0}},
      {"an older file, 3 open", R"({"LevelsUnlocked": 3})", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 0, 0}},
      {"one salon's level 1 done", salonFile(R"([{"completed": true, "bestStars": 2}, {"opened": true}])", 2),
       {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {2, 0, 0}},
      {"stars out of range", salonFile(R"([{"completed": true, "bestStars": 9}, {"opened": true, "bestStars": -3}])"),
       {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    LevelsHost host("MyLevelSelection", {}, c.file);
    for (int card = 0; card < 3; ++card) {
      for (int level = 1; level <= 3; ++level) {
        const std::string what = badge(card, level) + " with " + c.what;
        const bool open = c.open[card][level - 1];
        // A locked badge stays pressable on purpose: its click has to reach the card so that it
        // can shake and show the note. Only the lock and the half-faded number tell it apart.
        EXPECT_TRUE(host.component<engine::Button>(badge(card, level)).interactable()) << what << ": pressable";
        EXPECT_EQ(host.object(badge(card, level) + "/Lock").activeSelf(), !open) << what;
        EXPECT_NEAR(host.component<engine::Text>(badge(card, level) + "/Number").color().a, open ? 1 : 0.5f, 1e-3f)
            << what;
      }
    }
    EXPECT_EQ(host.component<LevelCardButton>(badge(0, 1)).stars->stars, c.stars[0]) << c.what;
    EXPECT_EQ(host.component<LevelCardButton>(badge(0, 2)).stars->stars, c.stars[1]) << c.what;
  }
}

// With two levels open, level 3 is the first locked one. The press must answer the player without
// starting a load or touching the choice in GameManager.
TEST(LevelCards, ALockedBadgeShakesAndSaysWhatOpensIt) {
  LevelsHost host("MyLevelSelection", 2);
  leaveStaleChoice();
  const float restX = host.at(badge(0, 3)).x;
  LogCapture log;
  host.click(badge(0, 3));
  EXPECT_TRUE(log.contains("level 3 is not open"));
  const std::string note = panel(0) + "/LockedNote";
  EXPECT_TRUE(host.object(note).activeInHierarchy());
  EXPECT_EQ(host.component<engine::Text>(note + "/Text").text(), "Complete level 2 to open level 3");
  float furthest = 0;
  // Takes the widest offset over 20 frames, since a shaking badge passes through its resting place
  // and a single look could catch it there.
  for (int frame = 0; frame < 20; ++frame) {
    host.step();
    furthest = std::max(furthest, std::abs(host.at(badge(0, 3)).x - restX));
  }
  EXPECT_GT(furthest, 4) << "it shakes";
  host.step(30);
  EXPECT_NEAR(host.at(badge(0, 3)).x, restX, 1e-3f) << "and comes to rest where it was";
  EXPECT_EQ(GameManager::Instance().selectedLevel, 7);
  EXPECT_EQ(GameManager::Instance().selectedPlayer, 5);
  EXPECT_FALSE(host.object("Canvas/Loading").activeSelf());
  // Long enough for two things at once: a level's four-second bar would have finished, and the
  // note must have gone.
  host.step(300);
  EXPECT_EQ(host.scene(), "MyLevelSelection");
  EXPECT_FALSE(host.object(note).activeInHierarchy()) << "the note goes after a while";
}

// The card's Play: the salon's first level without three stars, or its last.
TEST(LevelCards, PlayOpensTheFirstLevelWithoutThreeStars) {
  // `level` counts from 0. Stars decide, not completion: level 1 done with two stars is offered
  // again, with three Play moves on to index 1, and when all have three it stays on the last,
  // index 2. Older files hold no stars, so 9 open levels still give 0. Three stars on a level that
  // was never opened do not carry Play past it to level 3; it goes back to 0.
  struct Case { const char* what; std::string file; int level; };
  const std::vector<Case> cases = {
      {"a fresh start", "", 0},
      {"level 1 with three stars", salonFile(R"([{"completed": true, "bestStars": 3}, {"opened": true}])"), 1},
      {"level 1 with two stars", salonFile(R"([{"completed": true, "bestStars": 2}, {"opened": true}])"), 0},
      {"levels 1 and 2 with three", salonFile(R"([{"completed": true, "bestStars": 3},
          {"opened": true, "completed": true, "bestStars": 3}, {"opened": true}])"), 2},
      {"every level with three", salonFile(R"([{"completed": true, "bestStars": 3},
          {"opened": true, "completed": true, "bestStars": 3}, {"opened": true, "completed": true, "bestStars": 3}])"), 2},
      {"level 2 skipped", salonFile(R"([{"completed": true, "bestStars": 3}, {"opened": true}, {"opened": true}])"), 1},
      {"three stars on a level an edited file never opened",
       salonFile(R"([{"completed": true, "bestStars": 3}, {"bestStars": 3}, {"opened": true}])"), 0},
      {"an older file, 9 open", R"({"LevelsUnlocked": 9})", 0},
      {"an older file, a damaged count", R"({"LevelsUnlocked": -4})", 0},
  };
  for (const Case& c : cases) {
    // An empty `file` makes LevelsHost write no progress file at all, which is the fresh start of
    // the first row.
    LevelsHost host("MyLevelSelection", {}, c.file);
    leaveStaleChoice();
    host.click(panel(0) + "/Play");
    EXPECT_EQ(GameManager::Instance().selectedLevel, c.level) << c.what;
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 0) << c.what;
    EXPECT_GT(host.framesUntil("SalonMode3"), 0) << c.what;
  }
}

// The screen already follows only its first way out; a later press must not
// change what that way out hands the salon either.
TEST(LevelCards, APressWhileTheScreenLeavesHandsNothingOver) {
  // In the first row a badge has already handed over level index 1, and the late press on level 3
  // must not make it 2. In the second, Back hands over nothing, so the stale 7 has to survive.
  struct Case { std::string first; const char* scene; int level; };
  const std::vector<Case> cases = {{badge(0, 2), "SalonMode3", 1}, {"Canvas/UI/Back", "MyMainMenu", 7}};
  for (const Case& c : cases) {
    // All three levels are open, so the late press cannot be refused merely because its badge is
    // locked.
    LevelsHost host("MyLevelSelection", 3);
    leaveStaleChoice();
    host.click(c.first);
    host.step(30);
    // Back leaves the badges up; a level's own bar hides them, so this one
    // comes some other way than the pointer.
    host.component<LevelCardButton>(badge(0, 3)).Play();
    EXPECT_EQ(GameManager::Instance().selectedLevel, c.level) << c.first;
    EXPECT_GT(host.framesUntil(c.scene), 0) << c.first;
  }
}

// Unlike the level carousel, this one has ends. The same host goes through the rows: Right reaches
// panel 1 and hides the arrow, Left returns to panel 0 with the arrow still hidden, and only a
// Left pressed on panel 0 shows it again, with the index staying 0.
TEST(PhaseCarousel, TheRightArrowHidesAtTheLastPanelAndComesBackOnlyFromTheFirst) {
  struct Press { const char* arrow; int middle; bool rightShown; };
  const std::vector<Press> presses = {
      {"Canvas/Right", 1, false},  // the last panel: nothing further right
      {"Canvas/Left", 0, false},   // from panel 1 the arrow stays as it was
      {"Canvas/Left", 0, true},    // from panel 0: shown, panel 0 slides in again
  };
  LevelsHost host("Phases");
  for (const Press& p : presses) {
    const std::string what = std::string(p.arrow) + " to " + std::to_string(p.middle);
    host.click(p.arrow);
    host.step(kSlideFrames);
    EXPECT_EQ(host.component<HandlePhase>("Phases").selectedIndex, p.middle) << what;
    EXPECT_EQ(GameManager::Instance().selectedPlayer, p.middle) << what;
    EXPECT_EQ(host.object("Canvas/Right").activeSelf(), p.rightShown) << what;
    expectAt(host.at("Canvas/Row/Phase" + std::to_string(p.middle)), 0, 0, what);
  }
  // Panel 1 left on the first press of Left; the second, made on panel 0, must not have moved it.
  expectAt(host.at("Canvas/Row/Phase1"), 2300, 0, "panel 1 went out to the right");
}

// 600 units in 0.5 s are 20 a frame, and one pass is 30 frames. After 50 frames pingPong has come
// back 20 frames, 600 - 400 = 200, and loop is 20 frames into its second pass, 400. The tolerance
// of 12 is less than one frame's travel, so a count that is one frame off fails.
TEST(PanelMove, LoopsAndTimeStreams) {
  struct Case { LoopType loop; bool realTime; float timeScale; int frames; float x; };
  const std::vector<Case> cases = {
      {LoopType::none, false, 1, 90, 600},      // arrives and stays
      {LoopType::pingPong, false, 1, 50, 200},  // on its way back
      {LoopType::loop, false, 1, 50, 400},      // started over from 0
      {LoopType::none, false, 0, 60, 0},        // game time stands still
      {LoopType::none, true, 0, 60, 600},       // real time goes on
  };
  for (const Case& c : cases) {
    LevelsHost host;
    // Scale 0 is also what a paused level sets; a real-time move must still finish under it, while
    // a game-time move must not start.
    host.engine().time().timeScale = c.timeScale;
    auto& mover = host.component<MRS_Manager>(panel(1));
    // Starting from 0 makes the x checked below equal to the distance travelled.
    host.object(panel(1)).setLocalPosition({0, 0, 0});
    mover.MoveTo({600, 0, 0}, 0.5f, true, c.realTime, engine::Ease::Linear, c.loop);
    host.step(c.frames);
    EXPECT_NEAR(host.at(panel(1)).x, c.x, 12) << static_cast<int>(c.loop) << " after " << c.frames;
  }
}

// The game's own level selection: it loads, and its arrows turn its panels.
TEST(LevelSelection, TheGamesSceneLoadsAndTurns) {
  // Uses the game's content instead of the fixture, so a mistake in the shipped scene, such as a
  // panel left unset, shows up here.
  TestHost host({}, registerGameTypes);
  LogCapture log;
  ASSERT_TRUE(host.load("MyLevelSelection")) << (log.lines.empty() ? "" : log.lines.front());
  host.step();
  auto& levels = host.component<VELMORA_LevelSelection>("LevelSelection");
  EXPECT_EQ(levels.mRS_Managers.size(), 3u);
  host.click("Canvas/UI/Right");
  host.step(kSlideFrames);
  EXPECT_EQ(levels.selectedIndex, 1);
  expectAt(host.object("Canvas/UI/Carousel/Panel1").localPosition(), 0, 67, "the game's panel 1");
}

// The game's cards in the order a player learns the treatments, each leading
// to its salon with the guest it shows, under the title the salon shows.
TEST(LevelCards, TheGamesCardsRunFromWashAndDryToStraightenAndColour) {
  // The game's order is the reverse of the fixture's: here card 0 leads to SalonMode1, while the
  // fixture's Panel0 leads to SalonMode3.
  struct Card { const char* title; const char* salon; };
  const std::vector<Card> cards = {
      {"Wash & Dry", "SalonMode1"}, {"Comb & Cut", "SalonMode2"}, {"Straighten & Colour", "SalonMode3"}};
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    TestHost host({}, registerGameTypes);
    ASSERT_TRUE(host.load("MyLevelSelection"));
    host.step();
    for (int turn = 0; turn < i; ++turn) host.click("Canvas/UI/Right");
    host.step(kSlideFrames);
    EXPECT_EQ(host.component<engine::Text>(panel(i) + "/Title").text(), cards[i].title);
    host.click(badge(i, 1));
    // 300 frames leave a second to spare after the four-second bar.
    ASSERT_TRUE(host.stepUntil([&] { return host.engine().scenes().activeSceneName() == cards[i].salon; }, 5 * 60))
        << "card " << i << " is still on '" << host.engine().scenes().activeSceneName() << "'";
    EXPECT_EQ(GameManager::Instance().selectedLevel, 0) << cards[i].title;
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 0) << cards[i].title << ": no guest chosen yet, the first";
    host.step();
    // The salon may add its level after a dot ("Wash & Dry · Level"); the treatment's name is the card's.
    const std::string salonTitle = host.component<engine::Text>("LevelScreen/Canvas/TopBar/Title").text();
    // When the title has no dot, find() returns npos and substr keeps the whole title, so both
    // forms compare with the card's.
    EXPECT_EQ(salonTitle.substr(0, salonTitle.find(" \u00B7 ")), cards[i].title);
  }
}

nlohmann::json gameScene(const std::string& name) {
  // Reads the scene as plain JSON from the source tree, without the engine, so a test can compare
  // what is written in two scenes. A file that is absent or malformed makes parse() throw, which
  // fails the test.
  std::ifstream in(std::string(SALON_SOURCE_DIR) + "/content/scenes/" + name + ".json");
  return nlohmann::json::parse(in);
}

nlohmann::json objectAt(const nlohmann::json& file, const std::string& path) {
  // Wraps the top-level objects as the children of a nameless root, so the first name of a path is
  // looked up in the same way as the rest.
  nlohmann::json o = {{"children", file["objects"]}};
  // Takes one name per round. For "A/B", `from` goes 0, 2, 4: at the last name find() gives npos,
  // min() turns it into the length 3, and 4 > 3 ends the loop.
  for (size_t from = 0; from <= path.size();) {
    const size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    nlohmann::json found;
    for (const nlohmann::json& c : o.value("children", nlohmann::json::array()))
      if (found.is_null() && c.value("name", "") == name) found = c;  // the first answers, as in the engine
    // A missing name is recorded as a failure without stopping the test, because an ASSERT cannot
    // return from a function that gives back a value.
    if (found.is_null()) {
      ADD_FAILURE() << "no '" << name << "' on the way to '" << path << "'";
      return nlohmann::json::object();
    }
    o = found;
    from = to + 1;
  }
  return o;
}

// Each picture layer of a figure as its object name, sprite and tint.
std::vector<std::string> layersOf(const nlohmann::json& figure) {
  // Keeps the layers in file order, since that order is part of the picture. A sprite or colour
  // left out of the file reads as "", so two figures match only when both scenes write a default
  // or both omit it.
  std::vector<std::string> out;
  for (const nlohmann::json& layer : figure.value("children", nlohmann::json::array()))
    for (const nlohmann::json& c : layer["components"])
      if (c["type"] == "Image")
        out.push_back(layer.value("name", "") + " " + c["fields"].value("sprite", "") + " " +
                      c["fields"].value("color", ""));
  return out;
}

// Every card pictures the chosen guest as character selection pictures her,
// under her name, and only her.
TEST(LevelCards, EachGameCardPicturesTheChosenGuest) {
  const nlohmann::json levels = gameScene("MyLevelSelection");
  const nlohmann::json selection = gameScene("MyPlayerSelection");
  // Finds the guests by position: the component holding playerProps has to stay the first one on
  // the first object of MyPlayerSelection.
  const nlohmann::json& guests = selection["objects"][0]["components"][0]["fields"]["playerProps"];
  ASSERT_EQ(guests.size(), 3u);
  for (int guest = 0; guest < 3; ++guest) {
    const std::vector<std::string> picture =
        layersOf(objectAt(selection, "Canvas/Stage/Character" + std::to_string(guest)));
    TestHost host({}, registerGameTypes);
    // Written between making the host and loading the scene, as LevelsHost does. All three guests
    // are unlocked because a locked one would be replaced by the first, and guests 1 and 2 would
    // never be pictured.
    std::ofstream(VELMORA_SaveLoad::filePath())
        << R"({"SelectedGuest": )" << guest
        << R"(, "Players": [{"isLocked": false}, {"isLocked": false}, {"isLocked": false}]})";
    ASSERT_TRUE(host.load("MyLevelSelection"));
    host.step();
    for (int card = 0; card < 3; ++card) {
      const std::string what = "card " + std::to_string(card) + ", guest " + std::to_string(guest);
      EXPECT_EQ(host.component<engine::Text>(panel(card) + "/Name").text(), guests[guest]["playerName"]) << what;
      for (int figure = 0; figure < 3; ++figure) {
        const std::string path = panel(card) + "/Guest/Figure" + std::to_string(figure);
        // Every card holds a figure for each guest; exactly the chosen one may be active, or two
        // would be drawn over each other.
        EXPECT_EQ(host.object(path).activeSelf(), figure == guest) << what << ", figure " << figure;
        if (figure == guest) EXPECT_EQ(layersOf(objectAt(levels, path)), picture) << what;
      }
    }
  }
}

// Each card lists exactly the tools of the level its Play opens: every tool
// that level's treatment hands her, and no other.
TEST(LevelCards, EachGameCardListsTheToolsOfItsLevels) {
  // Maps a tool's object name in the salon scene to the word on the card. A new tool needs an
  // entry here, or the ASSERT below stops the test and names it. Colour bottles are counted, not
  // named.
  const std::map<std::string, std::string> shownAs = {
      {"ShampoDrag", "shampoo"}, {"Shawer", "shower"}, {"Towel", "towel"},   {"Dryer", "dryer"},
      {"Comb", "comb"},          {"Scissor", "scissors"}, {"StraightLotion", "lotion"}};
  const nlohmann::json levels = gameScene("MyLevelSelection");
  for (int card = 0; card < 3; ++card) {
    const nlohmann::json play = objectAt(levels, panel(card) + "/Play");
    nlohmann::json fields;
    for (const nlohmann::json& c : play["components"])
      if (c["type"] == "LevelCardButton") fields = c["fields"];
    // The card's levelButton picks the salon by the same order the buttons follow: 0 is
    // SalonMode3, 2 is SalonMode1. at() throws on any other index.
    const std::string salon = std::vector<std::string>{"SalonMode3", "SalonMode2", "SalonMode1"}.at(fields["levelButton"]);
    const nlohmann::json salonScene = gameScene(salon);
    ASSERT_EQ(fields["toolLines"].size(), 3u) << salon;
    for (int level = 1; level <= 3; ++level) {
      std::vector<std::string> tools;
      int colours = 0;
      const nlohmann::json levelObject = objectAt(salonScene, "Level" + std::to_string(level));
      for (const nlohmann::json& c : levelObject["components"]) {
        if (c["type"] != "TreatmentSteps") continue;
        for (const nlohmann::json& step : c["fields"]["steps"]) {
          // Keeps what follows the last slash of the tool's path. Without a slash rfind() gives
          // npos, and npos + 1 wraps to 0, so a bare name is kept whole.
          const std::string tool = step["tool"].get<std::string>().substr(step["tool"].get<std::string>().rfind('/') + 1);
          if (tool.ends_with("Bottle")) {
            ++colours;
          } else {
            ASSERT_TRUE(shownAs.count(tool)) << tool;
            // A tool used in several steps is listed once, at its first use, so the card's words
            // follow the order of the treatment.
            if (std::find(tools.begin(), tools.end(), shownAs.at(tool)) == tools.end()) tools.push_back(shownAs.at(tool));
          }
        }
      }
      // Colours come last, whatever step they are used in, and are counted per step with a bottle:
      // one gives "1 colour", two give "2 colours".
      if (colours) tools.push_back(colours == 1 ? "1 colour" : std::to_string(colours) + " colours");
      std::string line = "Level " + std::to_string(level) + ": ";
      for (size_t i = 0; i < tools.size(); ++i) line += (i ? ", " : "") + tools[i];
      // An exact match, so the order, the commas and the "Level 1: " prefix on the card matter as
      // much as the tools.
      EXPECT_EQ(fields["toolLines"][level - 1], line) << salon;
    }
  }
  // And the line shown is the one of the level Play opens.
  TestHost host({}, registerGameTypes);
  // Level 1 of SalonMode1 has its three stars, so card 0 must show the line of level 2. SalonMode2
  // has no record in the file, so card 1 still shows level 1.
  std::ofstream(VELMORA_SaveLoad::filePath())
      << R"({"SalonProgress": {"derived": true, "SalonMode1": [{"completed": true, "bestStars": 3}, {"opened": true}]}})";
  ASSERT_TRUE(host.load("MyLevelSelection"));
  host.step();
  EXPECT_EQ(host.component<engine::Text>(panel(0) + "/Line").text(), "Level 2: shampoo, shower, towel, dryer");
  EXPECT_EQ(host.component<engine::Text>(panel(1) + "/Line").text(), "Level 1: comb, scissors");
}

}  // namespace
