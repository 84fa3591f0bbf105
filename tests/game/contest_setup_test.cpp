// The contest's set-up: the twelve categories collected one every 0.2 s in
// their set-up order and saved once, stored lock lists merged with the
// scene's flags, the badges of the shown category, presses before a
// category is ready, and the state the screen starts in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "tests/support/all_log_lines.h"
#include "tests/support/contest_host.h"

namespace {

using testing_support::AllLogLines;
using testing_support::ContestHost;
using testing_support::contestPicture;
using testing_support::kContestFps;
using testing_support::savedProgress;
using Screen = ZorivUnicornGame_Mode2;


// Each category's stored list, by the name the file gives it.
struct StoredList {
  // Also the key under which the list is looked up in the progress file.
  const char* name;
  // A pointer to member, so that one loop can reach every list in memory while the name finds the
  // same list in the file.
  std::vector<bool> UniCornMode2Items::*list;
};
// Name and member must match in each pair, since one expected list is compared with both.
const StoredList kStoredLists[] = {
    {"DressLock", &UniCornMode2Items::DressLock},       {"ClosedEyesLock", &UniCornMode2Items::ClosedEyesLock},
    {"HairLock", &UniCornMode2Items::HairLock},         {"LipsLock", &UniCornMode2Items::LipsLock},
    {"NecklaceLock", &UniCornMode2Items::NecklaceLock}, {"EarringsLock", &UniCornMode2Items::EarringsLock},
    {"GlassesLock", &UniCornMode2Items::GlassesLock},   {"BracletsLock", &UniCornMode2Items::BracletsLock},
    {"StickLock", &UniCornMode2Items::StickLock},       {"HairsBannedLock", &UniCornMode2Items::HairsBannedLock},
    {"BagLock", &UniCornMode2Items::BagLock},           {"WingLock", &UniCornMode2Items::WingLock},
};

// Returns a reference into the live save data. Writing through it before the set-up runs stands
// for what an earlier session left behind.
UniCornMode2Items& stored() { return SaveData::Instance().UniCornMode2Items; }

// Reads the flags from the items themselves, not from the save data, so a test can tell whether a
// stored list really reached the scene. The order D0 to D4 matches the order of the stored list.
std::vector<bool> dressFlags(ContestHost& host) {
  std::vector<bool> flags;
  for (const char* name : {"D0", "D1", "D2", "D3", "D4"}) flags.push_back(host.item("DressRow", name).isLocked);
  return flags;
}

// ---------------------------------------------------------------- the catalogue

TEST(ContestSetup, CollectsACategoryEveryFifthOfASecondInSetUpOrderAndSavesOnceAtTheEnd) {
  ContestHost host;
  int frame = 0;
  // Each captured line is stamped with the value of frame at that moment, so frame has to be
  // advanced after every step. A line logged during a step carries the number from before the
  // increment.
  AllLogLines log(&frame);
  ASSERT_TRUE(host.load("Contest"));
  host.step();  // the start: the progress load guard, then the first category
  ++frame;
  // From here every save is held and says so: one line a save.
  VELMORA_SaveLoad::holdSaves("counting the contest's saves");
  const auto bagSetUp = [&] { return !host.screen().BagList.empty(); };
  // Runs on well past the 2.2 s the catalogue takes, so that a second save would be caught too.
  while (frame < kContestFps * 3) {
    // The last category comes eleven waits of 12 frames after the first, so its list is filled
    // once frame reaches 1 + 132 = 133. Comparing for equality fails if it comes early as well as
    // late.
    EXPECT_EQ(bagSetUp(), frame >= 1 + 11 * 12) << "frame " << frame << ": the catalogue is whole at 2.2 s";
    host.step();
    ++frame;
  }

  struct Expected {
    const char* line;
    int step;
  };
  // A category without items still takes its turn and its 0.2 s: Glasses and Braclets hold steps 3
  // and 4, and Wing follows at step 5, 1.0 s in.
  const Expected order[] = {{"Dress: 5 items", 0},      {"Hair: 1 items", 1},     {"HairsBanned: 1 items", 2},
                            {"Glasses: 0 items", 3},    {"Braclets: 0 items", 4}, {"Wing: 1 items", 5},
                            {"Stick: 1 items", 6},      {"Necklace: 1 items", 7}, {"Earrings: 1 items", 8},
                            {"ClosedEyes: 2 items", 9}, {"Lips: 1 items", 10},    {"Bag: 1 items", 11}};
  std::vector<const AllLogLines::Line*> setUp;
  for (const AllLogLines::Line& line : log.lines)
    if (line.text.find("(contest)") != std::string::npos && line.text.ends_with(" items")) setUp.push_back(&line);
  ASSERT_EQ(setUp.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(order[i].line);
    EXPECT_NE(setUp[i]->text.find(order[i].line), std::string::npos) << setUp[i]->text;
    // Frame 1 is t = 0; 12 frames are 0.2 s.
    const double at = (setUp[i]->frame - 1) / static_cast<double>(kContestFps);
    // The margin of a frame and a half allows for waits that end on the nearest frame, and is far
    // below the 12 frames between two categories.
    EXPECT_NEAR(at, 0.2 * order[i].step, 1.5 / kContestFps);
  }

  std::vector<int> saves;
  for (const AllLogLines::Line& line : log.lines)
    if (line.text.find("progress file: not saved") != std::string::npos) saves.push_back(line.frame);
  ASSERT_EQ(saves.size(), 1u) << "one save for the whole catalogue";
  // The same frame number means that the save does not wait another 0.2 s after the last category.
  EXPECT_EQ(saves[0], setUp[11]->frame) << "right after the last category";
}

TEST(ContestSetup, ACategoryWithoutARowOffersNothingAndKeepsItsStoredList) {
  ContestHost host;
  // Set before the scene opens, and unlike both an empty list and one of all false, so any
  // rewriting by the set-up would show.
  stored().BracletsLock = {true, false, true};
  AllLogLines log;
  host.openSetUp();
  EXPECT_TRUE(host.screen().BracletsList.empty());
  EXPECT_EQ(stored().BracletsLock, (std::vector<bool>{true, false, true}));
  // The save at the end of the set-up writes the whole progress, so the untouched list must come
  // through in the file too.
  const std::vector<bool> inFile = savedProgress()["UniCornMode2Items"]["BracletsLock"];
  EXPECT_EQ(inFile, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(log.contains("Braclets has no row of items; it offers none"));
}

TEST(ContestSetup, StoredLockListsMergeWithTheSceneFlags) {
  struct Case {
    const char* what;
    std::vector<bool> storedBefore;
    std::vector<bool> itemFlags;  // D0..D4 afterwards
    std::vector<bool> storedAfter;
  };
  // The flags as the scene has them: D0 open and the other four locked.
  const std::vector<bool> scene = {false, true, true, true, true};
  // An entry that is stored wins, and the scene fills in what is missing. With {false, false}
  // stored, D1 opens although the scene locks it, and D2 to D4 keep the scene's true. Entries past
  // the fifth have no item but must not be cut off.
  const Case cases[] = {
      {"fresh install: the scene's flags in item order", {}, scene, scene},
      {"a longer list: its extra entries stay as they are",
       {false, false, false, false, false, true, false},
       {false, false, false, false, false},
       {false, false, false, false, false, true, false}},
      {"a shorter list grows, and its own flags replace the scene's",
       {false, false},
       {false, false, true, true, true},
       {false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContestHost host;
    // Has to come before the set-up, which is when the merge takes place.
    stored().DressLock = c.storedBefore;
    host.openSetUp();
    ASSERT_EQ(host.screen().dressList.size(), 5u) << "the switched-off D5 is not collected";
    EXPECT_EQ(dressFlags(host), c.itemFlags);
    EXPECT_EQ(stored().DressLock, c.storedAfter);
    const std::vector<bool> inFile = savedProgress()["UniCornMode2Items"]["DressLock"];
    EXPECT_EQ(inFile, c.storedAfter);
  }
}

TEST(ContestSetup, AFreshInstallStoresEveryCategorysFlags) {
  ContestHost host;
  host.openSetUp();
  const nlohmann::json file = savedProgress()["UniCornMode2Items"];
  for (const StoredList& list : kStoredLists) {
    SCOPED_TRACE(list.name);
    // Stays empty for Glasses and Braclets, which offer no items. Every other list gets one entry
    // per item, false where the item is open.
    std::vector<bool> expected;
    if (list.list == &UniCornMode2Items::DressLock) expected = {false, true, true, true, true};
    else if (list.list == &UniCornMode2Items::ClosedEyesLock) expected = {false, false};
    else if (list.list != &UniCornMode2Items::GlassesLock && list.list != &UniCornMode2Items::BracletsLock)
      expected = {false};
    // Memory and file are held against the same list, so a merge that was never saved fails as
    // well.
    EXPECT_EQ(stored().*(list.list), expected);
    const std::vector<bool> inFile = file[list.name];
    EXPECT_EQ(inFile, expected);
  }
}

// ---------------------------------------------------------------- badges

TEST(ContestSetup, BadgesShowVideoOverBonusOverCoins) {
  struct Case {
    const char* item;
    bool video, coin, reward;
    const char* price;   // the price tag's text
    const char* amount;  // the bonus's text
  };
  const Case cases[] = {
      {"D0", false, false, false, "", ""},     // open: all three hidden (the scene had them on)
      {"D1", false, true, false, "500", ""},   // coins
      {"D2", true, false, false, "", ""},      // video and coins: only the video
      {"D3", false, false, true, "", "100"},   // bonus
      {"D4", false, true, false, "", ""},      // locked, no way to open it: as the scene made it
  };
  // One host is enough for all five items, since the cases only read.
  ContestHost host;
  host.openSetUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string at = ContestHost::itemPath("DressRow", c.item);
    EXPECT_EQ(host.shown(at + "/Video"), c.video);
    EXPECT_EQ(host.shown(at + "/Coin"), c.coin);
    EXPECT_EQ(host.shown(at + "/Reward"), c.reward);
    // The texts are checked behind hidden badges too: D2 can also be had for coins, but with the
    // video badge on top its price is left unwritten.
    EXPECT_EQ(host.textOf(at + "/Coin/Price"), c.price);
    EXPECT_EQ(host.textOf(at + "/Reward/Amount"), c.amount);
  }
  EXPECT_EQ(host.image(ContestHost::itemPath("DressRow", "D1") + "/Icon").sprite(), contestPicture("wear_2"))
      << "an item's icon is the picture she wears";
}

// ---------------------------------------------------------------- before and at the start

TEST(ContestSetup, AnItemPressedBeforeItsCategoryIsSetUpDoesNothing) {
  // Opens the scene without waiting for the set-up. The bags are only ready 2.2 s later, so the
  // first press comes too early.
  ContestHost host;
  host.open();
  host.choose(10);  // bags: the last to be set up
  host.pressItem("BagRow", "G0");
  EXPECT_EQ(host.image("Canvas/Stage1/Player/Bag").sprite(), nullptr);
  EXPECT_EQ(host.screen().readyCount, 0);
  EXPECT_EQ(host.screen().BagRank, 0);
  EXPECT_EQ(host.played("item"), 0) << "no handler yet";

  // The same press is repeated once the set-up is over, to show that only the timing made the
  // first one fail.
  host.stepSeconds(testing_support::kContestSetUpSeconds);
  host.pressItem("BagRow", "G0");
  EXPECT_EQ(host.image("Canvas/Stage1/Player/Bag").sprite(), contestPicture("wear_1"));
  EXPECT_EQ(host.screen().BagRank, 1);
  // One sound in all: the early press was dropped, not kept until its category was ready.
  EXPECT_EQ(host.played("item"), 1);
}

TEST(ContestStart, StartsAtFullSpeedWithTheBaseRanksOnDressesAndShowsTheCoins) {
  ContestHost host;
  // Set before the scene opens, because the label is filled in when the screen starts.
  SaveData::Instance().Coins = 1234;
  // Stands for a slowed clock left over from before; the start has to put it back to 1.
  host.engine().time().timeScale = 0.25f;
  host.open();
  Screen& s = host.screen();
  EXPECT_EQ(host.engine().time().timeScale, 1);
  // What she has on from the start counts 1, while the bag, necklace, earrings and stick begin at
  // 0 and count only once worn. That is why putting on a bag takes BagRank from 0 to 1.
  const struct {
    const char* name;
    int32_t Screen::*rank;
    int32_t value;
  } ranks[] = {{"dressRank", &Screen::dressRank, 1},         {"hairsRank", &Screen::hairsRank, 1},
               {"ClosedEyesRank", &Screen::ClosedEyesRank, 1}, {"lipsRank", &Screen::lipsRank, 1},
               {"shoesRank", &Screen::shoesRank, 1},         {"BagRank", &Screen::BagRank, 0},
               {"necklaceRank", &Screen::necklaceRank, 0},   {"earringsRank", &Screen::earringsRank, 0},
               {"StickRank", &Screen::StickRank, 0}};
  for (const auto& r : ranks) EXPECT_EQ(s.*(r.rank), r.value) << r.name;
  EXPECT_EQ(s.selectedItem, Screen::SelectedItem::Dress);
  EXPECT_EQ(host.textOf("Canvas/TotalCoins"), "1234");
}

}  // namespace
