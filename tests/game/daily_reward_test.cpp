// The daily calendar on the main menu: a run of days with claims (the same
// day twice, a missed day, the clock set back, day 7 and then day 1), the
// coins and both files after each; the calendar across a restart; the panel
// opening by itself; gifts that add no coins; a damaged calendar file.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/text.h"
#include "game/core/save_data.h"
#include "game/dressup/photo_file.h"
#include "game/game_types.h"
#include "game/side/daily_reward.h"
#include "game/side/daily_reward_file.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::fileText;
using testing_support::LogCapture;
using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/daily";
// Noon plus n of these stays on the wanted date even over a daylight-saving change, when the local
// hour reads 11 or 13 instead of 12.
constexpr double kDay = 86400;

// Runs the menu fixture under a clock the test moves by hand. Results are read from the scene's
// objects and from the two JSON files in dataDir().
struct DailyHost : TestHost {
  DailyHost() : TestHost(kContent, registerGameTypes) {
    // Every test runs from local noon of the machine's today, so a step of a
    // whole day lands on the next calendar day whatever the hour the test starts.
    const std::tm local = localTimeOf(engine().utcNow());
    // The step may go either way: a start at 15:30 is 55800 s into the day, so the clock moves by
    // 43200 - 55800 = -12600 s, and a start at 09:00 moves it forward by 10800 s.
    clock().advance(12 * 3600.0 - (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec));
    // Read back after the advance, because goToDay and dateOfDay both count from this noon.
    noon_ = engine().utcNow();
  }
  // A cast to a reference throws std::bad_cast if the host runs on another kind of clock, so a
  // wrong set-up fails at once.
  engine::ManualClock& clock() { return dynamic_cast<engine::ManualClock&>(engine().clock()); }
  // To noon of day `n` of the test (0: the first), forward or back.
  void goToDay(int n) { clock().advance(noon_ + n * kDay - engine().utcNow()); }
  // "yyyy-MM-dd" of day `n`, by the C library, not by the game's own helper.
  std::string dateOfDay(int n) const {
    const std::tm local = localTimeOf(noon_ + n * kDay);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
  }
  // The frame after the load lets the menu do its first update before a test looks at it. Calling
  // this again on the same host counts as another menu visit.
  bool openMenu() {
    if (!load("Menu")) return false;
    step();
    return true;
  }
  DailyReward& daily() { return component<DailyReward>("MainMenu"); }
  bool panelOpen() { return object("Canvas/Daily").activeSelf(); }
  bool claimable() { return component<engine::Button>("Canvas/Daily/Claim").interactable(); }
  std::string coinText() { return component<engine::Text>("Canvas/Menu/Coins").text(); }
  // Which badge card `day` shows: "claimed", "today", "locked", or several.
  std::string look(int day) {
    const std::string card = "Canvas/Daily/Day" + std::to_string(day) + "/";
    std::string shown;
    for (const char* badge : {"Claimed", "Today", "Locked"})
      if (object(card + badge).activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(badge);
    return shown;
  }
  // Read from disk again at each call, so a check sees what the last claim wrote. Text that is not
  // JSON makes parse throw, which fails the test.
  nlohmann::json progressFile() { return nlohmann::json::parse(fileText(dataDir() / "SavedGame.json")); }
  nlohmann::json calendarFile() { return nlohmann::json::parse(fileText(dataDir() / "daily_reward.json")); }

 private:
  double noon_ = 0;
};

// One host serves all the rows, so each row starts from the coins, files and clock that the row
// before left. Moving or removing a row changes what the later ones must expect.
TEST(DailyReward, ARunOfDaysPaysEachGiftOnceAndKeepsBothFilesInStep) {
  struct Row {
    const char* what;
    int day;            // of the test
    bool waiting;       // a gift can be claimed on opening the panel
    // Rows with nothing waiting hold 0 here, and the card checks are skipped for them.
    int claimDay;       // the calendar day that gift is (waiting rows)
    int coins;          // after the press
    int lastClaimed;    // the test day in the calendar file after the press
    int streak;
  };
  // The coins start at 700, so day 1's 100 makes 800 and day 2's 150 makes 950. Test day 2 is
  // missed, so test day 3 pays 100 again, giving 1050 with streak 1. Back on test day 1 the date
  // lies before the last claim, so nothing is paid and the file keeps day 3. The unbroken run from
  // there adds 150, 200, 250, 300, 400 and 1000 to reach 3350.
  const Row rows[] = {
      {"first claim", 0, true, 1, 800, 0, 1},
      {"the same day again", 0, false, 0, 800, 0, 1},
      {"the next day", 1, true, 2, 950, 1, 2},
      {"after a missed day", 3, true, 1, 1050, 3, 1},
      {"clock set back two days", 1, false, 0, 1050, 3, 1},
      {"back at the day of the claim", 3, false, 0, 1050, 3, 1},
      {"day 2 of the new streak", 4, true, 2, 1200, 4, 2},
      {"day 3", 5, true, 3, 1400, 5, 3},
      {"day 4", 6, true, 4, 1650, 6, 4},
      {"day 5", 7, true, 5, 1950, 7, 5},
      {"day 6", 8, true, 6, 2350, 8, 6},
      {"day 7, the big gift", 9, true, 7, 3350, 9, 7},
      {"after day 7, day 1 again", 10, true, 1, 3450, 10, 1},
  };
  DailyHost host;
  ASSERT_TRUE(host.openMenu());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    host.goToDay(r.day);
    // In the first row the panel has already opened by itself with the menu, and this press must
    // leave it open.
    host.click("Canvas/Menu/OpenDaily");
    ASSERT_TRUE(host.panelOpen());
    EXPECT_EQ(host.claimable(), r.waiting);
    EXPECT_EQ(host.object("Canvas/Daily/ComeBack").activeSelf(), !r.waiting);
    if (r.waiting) {
      EXPECT_EQ(host.look(r.claimDay), "Today");
      // Day 1 has no card before it and day 7 none after it, so these guards keep look from asking
      // for Day0 or Day8. In the last row the calendar has wrapped, and the card of day 2 must be
      // locked again.
      if (r.claimDay > 1) {
        EXPECT_EQ(host.look(r.claimDay - 1), "Claimed");
      }
      if (r.claimDay < 7) {
        EXPECT_EQ(host.look(r.claimDay + 1), "Locked");
      }
    }
    // Pressed in the rows without a gift as well, where the switched-off button must change
    // neither coins nor files.
    host.click("Canvas/Daily/Claim");
    host.daily().Claim();  // reached another way than the button: still once a day
    // Memory, label and file are held against one number, so a claim that reaches just some of
    // them shows up.
    EXPECT_EQ(SaveData::Instance().Coins, r.coins);
    EXPECT_EQ(host.coinText(), std::to_string(r.coins));
    EXPECT_EQ(host.progressFile()["Coins"], r.coins);
    const nlohmann::json calendar = host.calendarFile();
    // This is the date of the last claim, not of today: with the clock set back to test day 1 the
    // file must still name test day 3.
    EXPECT_EQ(calendar["lastClaimedDay"], host.dateOfDay(r.lastClaimed));
    EXPECT_EQ(calendar["streakDay"], r.streak);
    EXPECT_FALSE(host.claimable()) << "the button goes off with the claim";
    EXPECT_TRUE(host.object("Canvas/Daily/ComeBack").activeSelf());
    if (r.waiting) {
      EXPECT_EQ(host.look(r.claimDay), "Claimed");
    }
    host.click("Canvas/Daily/Close");
    EXPECT_FALSE(host.panelOpen());
  }
}

TEST(DailyReward, CardsShowTheGiftsTheyPay) {
  DailyHost host;
  ASSERT_TRUE(host.openMenu());
  // These are the same amounts that the run of days adds up in coins. A gift counted in Coins
  // shows its bare number, while other units are written out after it.
  const char* gifts[] = {"100", "150", "200", "250", "300", "400", "1000"};
  for (int day = 1; day <= 7; ++day) {
    const std::string card = "Canvas/Daily/Day" + std::to_string(day) + "/";
    EXPECT_EQ(host.component<engine::Text>(card + "Gift").text(), gifts[day - 1]);
    EXPECT_EQ(host.component<engine::Text>(card + "Title").text(), "Day " + std::to_string(day));
  }
}

TEST(DailyReward, ThePanelOpensByItselfOnTheFirstMenuVisitOfADayWithAGift) {
  DailyHost host;
  ASSERT_TRUE(host.openMenu());
  EXPECT_TRUE(host.panelOpen()) << "a gift waits on the first visit";
  host.click("Canvas/Daily/Close");
  // Loading the menu again on the same date must not open the panel, so the mark that it has
  // opened today has to outlast the scene.
  ASSERT_TRUE(host.openMenu());
  EXPECT_FALSE(host.panelOpen()) << "once a day, even with the gift still waiting";
  host.click("Canvas/Menu/OpenDaily");
  host.click("Canvas/Daily/Claim");
  // The claim just made belongs to day 0, so the new date brings both a new gift and a new first
  // visit.
  host.goToDay(1);
  ASSERT_TRUE(host.openMenu());
  EXPECT_TRUE(host.panelOpen()) << "the next day's gift";
  host.click("Canvas/Daily/Claim");
  ASSERT_TRUE(host.openMenu());
  EXPECT_FALSE(host.panelOpen()) << "nothing waits";
}

TEST(DailyReward, TheCalendarSurvivesARestart) {
  const std::filesystem::path kept = testing_support::uniqueTempDir("daily-restart");
  {
    // This host ends with the block, before the second one is made. The two files are copied out
    // while it still lives, and they carry the claim over to the second host.
    DailyHost first;
    ASSERT_TRUE(first.openMenu());
    first.click("Canvas/Daily/Claim");
    ASSERT_EQ(SaveData::Instance().Coins, 800);
    for (const char* file : {"SavedGame.json", "daily_reward.json"})
      std::filesystem::copy_file(first.dataDir() / file, kept / file);
  }
  DailyHost second;  // the same day of the same machine
  // The files have to be in place before openMenu, so that the menu starts from them and not from
  // a fresh save.
  for (const char* file : {"SavedGame.json", "daily_reward.json"})
    std::filesystem::copy_file(kept / file, second.dataDir() / file);
  ASSERT_TRUE(second.openMenu());
  EXPECT_EQ(SaveData::Instance().Coins, 800);
  EXPECT_FALSE(second.panelOpen()) << "today's gift was claimed before the restart";
  second.click("Canvas/Menu/OpenDaily");
  EXPECT_FALSE(second.claimable());
  EXPECT_EQ(second.look(1), "Claimed");
  // Both hosts count from noon of the machine's today, so day 1 here is the day after the claim
  // made by the first.
  second.goToDay(1);
  second.step();  // the open panel follows the turn of the day
  EXPECT_TRUE(second.claimable());
  second.click("Canvas/Daily/Claim");
  // The amount tells the two outcomes apart: 800 + 150 is 950, while a streak begun anew would pay
  // 100 and give 900.
  EXPECT_EQ(SaveData::Instance().Coins, 950) << "day 2 of the streak read from the file";
  std::filesystem::remove_all(kept);
}

TEST(DailyReward, AGiftOfNoCoinsPaysNothingButTheProgressIsStillSaved) {
  struct Case { int amount; const char* unit; const char* label; };
  // An amount of zero or below is shown as "0" and takes nothing away. The unit is matched by
  // exact case, so "coins" is treated like "Gems": it is named on the card and adds nothing.
  for (const Case& c : {Case{0, "Coins", "0"}, Case{-50, "Coins", "0"}, Case{500, "Gems", "500 Gems"},
                        Case{500, "coins", "500 coins"}}) {
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.amount));
    DailyHost host;
    ASSERT_TRUE(host.openMenu());
    // The gift is changed after the menu has loaded, so the card shows it only if OpenDaily writes
    // the card texts again. Index 0 is calendar day 1, the one waiting for a new player.
    host.daily().gifts[0] = {c.amount, c.unit};
    host.click("Canvas/Menu/OpenDaily");
    EXPECT_EQ(host.component<engine::Text>("Canvas/Daily/Day1/Gift").text(), c.label);
    // With the old file gone, its presence after the press proves that this claim saved the
    // progress.
    std::filesystem::remove(host.dataDir() / "SavedGame.json");
    host.click("Canvas/Daily/Claim");
    EXPECT_EQ(SaveData::Instance().Coins, 700);
    ASSERT_TRUE(std::filesystem::exists(host.dataDir() / "SavedGame.json")) << "saved in either case";
    EXPECT_EQ(host.progressFile()["Coins"], 700);
    EXPECT_EQ(host.calendarFile()["streakDay"], 1) << "the day is used up all the same";
    EXPECT_FALSE(host.claimable());
  }
}

TEST(DailyCalendarText, DamagedTextsAreRefusedWithTheirReason) {
  struct Case { const char* text; const char* reason; };
  // Each reason is a fragment looked for in the whole message. 2024-02-30 has the right shape but
  // is no real date. The streak 18446744073709551615 is the largest unsigned 64-bit number and
  // would turn into -1 if narrowed to a signed one, so the range has to be checked before any such
  // conversion.
  const Case cases[] = {
      {"not json", "daily_reward.json"},
      {"[1, 2]", "not a JSON object"},
      {R"({"streakDay": 2})", "both needed"},
      {R"({"lastClaimedDay": "2024-03-07"})", "both needed"},
      {R"({"lastClaimedDay": 20240307, "streakDay": 2})", "expected a date text"},
      {R"({"lastClaimedDay": "2024-02-30", "streakDay": 2})", "not a yyyy-MM-dd date"},
      {R"({"lastClaimedDay": "07/03/2024", "streakDay": 2})", "not a yyyy-MM-dd date"},
      {R"({"lastClaimedDay": "2024-03-07", "streakDay": "2"})", "expected an integer"},
      {R"({"lastClaimedDay": "2024-03-07", "streakDay": 2.5})", "expected an integer"},
      {R"({"lastClaimedDay": "2024-03-07", "streakDay": 0})", "not a day of the calendar"},
      {R"({"lastClaimedDay": "2024-03-07", "streakDay": 8})", "not a day of the calendar"},
      {R"({"lastClaimedDay": "2024-03-07", "streakDay": 18446744073709551615})", "not a day of the calendar"},
      {R"({"lastClaimedDay": "2024-03-07", "streakDay": 2, "x": [[[[[1]]]]]})", "daily_reward.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DailyCalendarRead read = readDailyCalendarText(c.text);
    EXPECT_NE(read.problem.find(c.reason), std::string::npos) << read.problem;
    // A refused text must not leave a half-read state: the date stays empty even where it was
    // valid and the streak was at fault.
    EXPECT_FALSE(read.state.lastClaimedDay);
  }
  const DailyCalendarRead good = readDailyCalendarText(R"({"lastClaimedDay": "2024-03-07", "streakDay": 7})");
  EXPECT_EQ(good.problem, "");
  // Stops here if no day was read, as two empty days would compare equal in the round trip below.
  ASSERT_TRUE(good.state.lastClaimedDay);
  EXPECT_EQ(readDailyCalendarText(dailyCalendarText(good.state)).state.lastClaimedDay, good.state.lastClaimedDay);
  EXPECT_EQ(good.state.streakDay, 7);
}

TEST(DailyReward, ADamagedCalendarIsKeptAsideAndStartsOverWithoutTouchingTheCoins) {
  struct Case { const char* what; std::string text; };
  // The first text breaks off in the middle of a date, as a cut-short write would. The second is
  // sound JSON with a streak past 7. The third has 5000 blanks, which JSON allows, so its size is
  // what sets it apart.
  const Case cases[] = {
      {"not JSON", "{\"lastClaimedDay\": \"2024-03-0"},
      {"a streak out of range", R"({"lastClaimedDay": "2999-01-01", "streakDay": 9})"},
      {"too large", std::string(5000, ' ') + "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyHost host;
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the menu loads.
    std::ofstream(host.dataDir() / "SavedGame.json") << R"({"Coins": 1234})";
    std::ofstream(host.dataDir() / "daily_reward.json") << c.text;
    // Starts listening after the host is built and before the load, so that the message about the
    // damage is caught.
    LogCapture log;
    ASSERT_TRUE(host.openMenu());
    EXPECT_TRUE(log.contains("daily_reward.json is damaged")) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_EQ(fileText(host.dataDir() / "daily_reward.json.damaged"), c.text);
    EXPECT_EQ(SaveData::Instance().Coins, 1234);
    EXPECT_TRUE(host.panelOpen()) << "the calendar starts over at day 1";
    EXPECT_EQ(host.look(1), "Today");
    host.click("Canvas/Daily/Claim");
    // Day 1's 100 is added to the 1234 of the progress file, which shows that the damaged calendar
    // did not reset the coins.
    EXPECT_EQ(SaveData::Instance().Coins, 1334);
    EXPECT_EQ(host.calendarFile()["streakDay"], 1) << "the file is whole again";
  }
}

}  // namespace
