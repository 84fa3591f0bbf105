// The contest's judgement: the countdown, the three stages and their
// count-ups and stars, the winner and the reward, what is ignored once the
// look is submitted, the photo, the ways out, and the judges' card.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/process_context.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/settings_store.h"
#include "game/contest/card_rank.h"
#include "game/contest/contest_points.h"
#include "game/core/save_data.h"
#include "tests/support/all_log_lines.h"
#include "tests/support/contest_host.h"

namespace {

using testing_support::AllLogLines;
using testing_support::ContestHost;
using testing_support::kContestFps;
using testing_support::savedProgress;
using Screen = ZorivUnicornGame_Mode2;

// Drives the contest scene frame by frame through a host and checks the judgement by what the
// screen's fields, the scene's objects and the saved progress hold afterwards. The judging tests
// open the set-up, dress the player, then go through one helper that submits, waits out the
// countdown and overwrites the opponent's points. That order matters, because the points must be
// in place before the first stage counts them. Other tests start a single routine or call a single
// method on an open scene. The coins live in the save data's singleton, so the tests that check
// them set them first.
struct Opponent {
  int32_t dressing, makeup, jewellery;
};

// Submits, waits for the countdown to run out and gives the opponent her
// points (her outfit's draw is the opponent tests' business).
void submitAndJudge(ContestHost& host, Opponent opponent) {
  // The capture has to exist before the submit, since a log line is what tells that the countdown
  // has ended.
  AllLogLines log;
  host.screen().ZorivUniCornGame_Submit();
  // Throws instead of asserting: a fatal gtest assertion inside a helper only returns from the
  // helper, and the test would go on without a judgement.
  if (!host.stepUntil([&] { return log.contains("Time Run Out"); }, kContestFps * 6))
    throw std::runtime_error("the countdown never ran out");
  // The points are written one frame later, so that the draw of her outfit cannot replace them.
  host.step();
  Screen& s = host.screen();
  // With these fields fixed the totals are predictable: {5, 6, 3} brings the opponent to 14 once
  // all three stages have counted.
  s.OP_DressingPoints = opponent.dressing;
  s.OP_MakeupPoints = opponent.makeup;
  s.OP_JewellertPoints = opponent.jewellery;
}

// From the end of the countdown: the stages at 3, 5.5 and 8 s, the winner at 10 s.
constexpr double kDressingStage = 3, kMakeupStage = 5.5, kJewelleryStage = 8, kWinner = 10;

// Chooses the category before pressing the item in its row. The button number and the row must
// belong together, such as 10 with BagRow or 4 with NecklaceRow.
void wear(ContestHost& host, int button, const char* row, const char* item) {
  host.choose(button);
  host.pressItem(row, item);
}

// ---------------------------------------------------------------- the result

TEST(ContestJudgement, TheResultPaysTwentyCoinsAPointWinOrLose) {
  struct Case {
    const char* what;
    // Runs after the set-up is complete, because an item has no handler until its category has
    // been collected.
    std::function<void(ContestHost&)> dress;
    Opponent opponent;
    bool won;
    int32_t player, against, coins;
    double resultsAfter;  // seconds from the winner to the results
  };
  // The reward is the player's own total times twenty, whoever wins: 30 points pay 600 and 12
  // points pay 240. The second case presses nothing, so 12 is what the starting look scores. The
  // results come 3 s after a win but 1 s after a loss.
  const Case cases[] = {
      {"30 against 30: a tie is a win",
       [](ContestHost& h) {
         wear(h, 10, "BagRow", "G0");
         wear(h, 8, "StickRow", "S0");
         wear(h, 4, "NecklaceRow", "N0");
         wear(h, 5, "EarringsRow", "E0");
       },
       {10, 10, 10}, true, 30, 30, 600, 3},
      {"12 against 14", [](ContestHost&) {}, {5, 6, 3}, false, 12, 14, 240, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContestHost host;
    // Starting from nothing makes the total at the end equal to the payment alone.
    SaveData::Instance().Coins = 0;
    host.openSetUp();
    c.dress(host);
    engine::GameObject& player = host.object("Canvas/Stage1/Player");
    engine::GameObject& opponent = host.object("Canvas/Stage2/Opponent");
    engine::GameObject& winner = c.won ? player : opponent;
    engine::GameObject& loser = c.won ? opponent : player;
    submitAndJudge(host, c.opponent);
    Screen& s = host.screen();

    // Stops 0.2 s short of the winner's moment, to see that nobody has been moved yet and to note
    // where she stands.
    host.stepSeconds(kWinner - 0.2);
    EXPECT_NE(winner.parent(), &host.object("Canvas/Winner"));
    const engine::Vec3 before = winner.worldPosition();
    // Stepping one frame at a time stops at the very frame of the re-parenting, so her position is
    // read before anything later can move her.
    ASSERT_TRUE(host.stepUntil([&] { return winner.parent() == &host.object("Canvas/Winner"); }, kContestFps));
    const engine::Vec3 after = winner.worldPosition();
    EXPECT_NEAR(after.x, before.x, 1) << "re-parented where she stood";
    EXPECT_NEAR(after.y, before.y, 1);
    EXPECT_FALSE(loser.activeSelf());
    EXPECT_TRUE(host.shown("Canvas/FinalParticles"));
    // The default of 0 makes a setting that was never written fail the check. The value 2 is
    // expected after a loss as well as after a win.
    EXPECT_EQ(engine::settings().getInt("Level", 0), 2);
    EXPECT_EQ(s.playerScore, c.player);
    EXPECT_EQ(s.opponentScore, c.against);
    EXPECT_EQ(host.textOf("Canvas/LevelComplete/RewardCoins"), std::to_string(c.coins));
    EXPECT_EQ(SaveData::Instance().Coins, c.coins);
    // The file is read as well as the memory: the payment must be saved by the time the winner is
    // shown, before the results open.
    EXPECT_EQ(savedProgress()["Coins"], c.coins);

    // Brackets the opening of the results by 0.1 s on either side: 2.9 and 3.1 s after a win, 0.9
    // and 1.1 s after a loss.
    host.stepSeconds(c.resultsAfter - 0.1);
    EXPECT_FALSE(host.shown("Canvas/LevelComplete"));
    host.stepSeconds(0.2);
    EXPECT_TRUE(host.shown("Canvas/LevelComplete"));

    // The doubled reward shows twice the payment and pays it again.
    s.rewardType = Screen::RewardType::DoubleReward;
    // The callback takes no argument that names the reward, so rewardType has to be set before it.
    // After the win the coins go from 600 to 1200, the same figure as the text shows.
    s.ZorivUniCornGame_OnRewardedVideoComplete();
    EXPECT_EQ(host.textOf("Canvas/LevelComplete/RewardCoins"), std::to_string(2 * c.coins));
    EXPECT_EQ(SaveData::Instance().Coins, 2 * c.coins);
  }
}

TEST(ContestJudgement, TheMakeupStageShowsThePointsItCounts) {
  struct Case {
    const char* what;
    bool closedEyes;
    int32_t makeup;
    bool starLit;  // against an opponent's 10
  };
  // Ten against ten is a tie, which lights the player's star too. Six against ten leaves it dark.
  for (const Case& c : {Case{"closed eyes without a stick", true, 10, true}, Case{"nothing worn", false, 6, false}}) {
    SCOPED_TRACE(c.what);
    ContestHost host;
    host.openSetUp();
    if (c.closedEyes) wear(host, 1, "ClosedEyesRow", "C0");
    submitAndJudge(host, {5, 10, 3});
    Screen& s = host.screen();
    host.stepSeconds(kMakeupStage - 0.1);
    // At this point the score holds only what the dressing stage counted, so the difference taken
    // later is the makeup alone.
    const int32_t before = s.playerScore;
    host.stepSeconds(0.2);
    // Read 0.1 s into the stage: the points appear whole at once, while the score is still
    // counting up.
    EXPECT_EQ(host.textOf("Canvas/Scores/PlayerPoints"), std::to_string(c.makeup));
    EXPECT_EQ(host.textOf("Canvas/Scores/OpponentPoints"), "10");
    // Long enough for ten points at 0.1 s each, yet over before the jewellery stage could add its
    // own: 5.4 + 0.2 + 1.5 is 7.1 s, against 8.
    host.stepSeconds(1.5);
    EXPECT_EQ(s.playerScore - before, c.makeup) << "the value shown is the value counted";
    // A side's stars fill in order, so Star1 needs a second stage won or tied. That makes it the
    // makeup's star here, as the dressing has already given the player Star0.
    EXPECT_EQ(host.shown("Canvas/Scores/PlayerStars/Star1"), c.starLit);
    EXPECT_TRUE(host.shown("Canvas/Scores/OpponentStars/Star0")) << "her dressing was a 5";
    EXPECT_EQ(host.shown("Canvas/Scores/PlayerStars/Star0"), true);
  }
}

// ---------------------------------------------------------------- counting up

TEST(ContestCountUp, PointsCountOntoTheScoreInTenthsOfARealSecond) {
  struct Case {
    int32_t start, points;
    std::vector<int32_t> shown;  // right away, then one value every 0.1 s
  };
  // The first value is written without a wait: 3 points on top of 4 show 5 at once, then 6 and 7,
  // so n points take n - 1 waits.
  const Case cases[] = {
      {0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {4, 3, {5, 6, 7}},
      {12, 0, {12}},  // nothing to add: the text is written at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ContestHost host;
    host.open();
    Screen& s = host.screen();
    s.playerScore = c.start;
    // A text the routine would never write shows that it does write, even with no points to add.
    host.component<engine::Text>("Canvas/Scores/PlayerScore").setText("stale");
    host.engine().time().timeScale = 0;  // real time: it counts on
    // Starting the routine runs it up to its first wait, so the next line can read the first value
    // before any frame has passed.
    s.startRoutine(s.ZorivUniCornGame_AddPlayerScore(c.points));
    std::vector<std::string> texts = {host.textOf("Canvas/Scores/PlayerScore")};
    std::vector<int> frames = {0};
    // Two seconds cover the longest case, nine waits of 0.1 s, and leave time to catch a value too
    // many.
    for (int f = 1; f <= kContestFps * 2; ++f) {
      host.step();
      const std::string t = host.textOf("Canvas/Scores/PlayerScore");
      if (t != texts.back()) {
        texts.push_back(t);
        frames.push_back(f);
      }
    }
    std::vector<std::string> expected;
    for (int32_t v : c.shown) expected.push_back("Score : " + std::to_string(v));
    EXPECT_EQ(texts, expected);
    // A wait can only end on a frame, hence the uneven margins. At 60 frames a second 0.1 s is 6
    // frames; gaps of 6 or 7 pass, 5 or 8 fail. The case with nothing to add has no gaps to check.
    for (size_t i = 1; i < frames.size(); ++i) {
      const double gap = (frames[i] - frames[i - 1]) / static_cast<double>(kContestFps);
      EXPECT_GE(gap, 0.1 - 0.5 / kContestFps) << i;
      EXPECT_LE(gap, 0.1 + 1.5 / kContestFps) << i;
    }
    EXPECT_EQ(s.playerScore, c.start + c.points);
  }
}

TEST(ContestStars, EachStageLightsTheNextStarOfItsWinnerAndATieLightsBoth) {
  ContestHost host;
  host.open();
  Screen& s = host.screen();
  s.ManageStars(10, 10);
  s.ManageStars(10, 6);
  s.ManageStars(3, 6);
  s.ManageStars(3, 6);  // no fourth star: nothing happens
  const char* const player = "Canvas/Scores/PlayerStars/Star";
  const char* const opponent = "Canvas/Scores/OpponentStars/Star";
  EXPECT_TRUE(host.shown(std::string(player) + "0"));
  EXPECT_TRUE(host.shown(std::string(player) + "1"));
  EXPECT_FALSE(host.shown(std::string(player) + "2"));
  EXPECT_TRUE(host.shown(std::string(opponent) + "0"));
  EXPECT_TRUE(host.shown(std::string(opponent) + "1"));
  EXPECT_TRUE(host.shown(std::string(opponent) + "2"));
  // The tie and the 10 against 6 make two for the player. The tie and both calls with 3 against 6
  // make three for the opponent.
  EXPECT_EQ(s.playerStarCount, 2);
  EXPECT_EQ(s.opponentStarCount, 3);
}

// ---------------------------------------------------------------- the countdown

TEST(ContestCountdown, CountsThreeToZeroThenTheJudgementStarts) {
  ContestHost host;
  host.openSetUp();
  AllLogLines log;
  host.screen().ZorivUniCornGame_Submit();
  std::vector<std::string> texts;
  for (int f = 0; f < kContestFps * 6 && !log.contains("Time Run Out"); ++f) {
    host.step();
    const std::string t = host.textOf("Canvas/Timer");
    // Keeps a text only when it differs from the last one, and skips the label while it is still
    // empty, so the list holds the sequence and not the frames.
    if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
  EXPECT_EQ(log.count("Time Run Out"), 1);
  EXPECT_FALSE(host.shown("Canvas/Wait"));
  EXPECT_TRUE(log.contains("the opponent scores")) << "the judgement dressed her";
}

TEST(ContestCountdown, TheTextNeverGoesBelowZero) {
  // Whole seconds, rounded down and held at zero: 3.99 gives 00:03 and 0.01 gives 00:00. A value
  // like -0.016 arises when the last frame oversteps the end by about its own length.
  const struct {
    float left;
    const char* text;
  } cases[] = {{3.99f, "00:03"}, {1.0f, "00:01"}, {0.01f, "00:00"}, {0.0f, "00:00"}, {-0.016f, "00:00"}, {-1.5f, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(countdownText(c.left), c.text) << c.left;
}

// ---------------------------------------------------------------- once submitted

TEST(ContestSubmitted, ASecondSubmitAndTheDressingControlsAreIgnored) {
  ContestHost host;
  // Enough to pay for D1, which costs 500, so if it stays locked that is not for want of coins.
  SaveData::Instance().Coins = 1000;
  host.openSetUp();
  for (int i = 0; i < 10; ++i) host.pressItem("DressRow", "D0");
  Screen& s = host.screen();
  s.ZorivUniCornGame_Submit();
  host.stepSeconds(1);
  const float left = s.timeRemaning;
  // Captured only from here, so the refusal found below belongs to the second submit.
  AllLogLines log;
  s.ZorivUniCornGame_Submit();
  host.step();
  EXPECT_TRUE(log.contains("the look is already submitted"));
  // Two countdowns running together would take off about 0.033 s in this step instead of 0.017,
  // and a restarted one would put the time back up. The tolerance of 0.001 tells these apart.
  EXPECT_NEAR(s.timeRemaning, left - 1.0f / kContestFps, 1e-3f) << "one countdown";

  const struct {
    const char* what;
    std::function<void()> press;
  } presses[] = {
      {"a category button", [&] { s.ZorivUniCornGame_SelectCategory(10); }},
      {"an open item", [&] { host.component<engine::Button>(ContestHost::itemPath("DressRow", "D0")).click(); }},
      {"a coin item", [&] { host.component<engine::Button>(ContestHost::itemPath("DressRow", "D1")).click(); }},
      {"the preview", [&] { s.ZorivUniCornGame_Preview(); }},
      {"the background", [&] { s.ZorivUniCornGame_BackgroundFun(); }},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.what);
    // Read anew before each press, because the presses share one host and a change must show
    // against the press that made it.
    const int32_t ready = s.readyCount;
    const auto dress = host.image("Canvas/Stage1/Player/Dress").sprite();
    const int32_t coins = SaveData::Instance().Coins;
    p.press();
    host.step();
    EXPECT_EQ(s.selectedItem, Screen::SelectedItem::Dress);
    // Fails only when the bag row has taken the dress row's place. A screen with neither row
    // showing passes.
    EXPECT_FALSE(host.shown("Canvas/Dressing/Rows/BagRow") && !host.shown("Canvas/Dressing/Rows/DressRow"));
    EXPECT_EQ(s.readyCount, ready);
    EXPECT_EQ(host.image("Canvas/Stage1/Player/Dress").sprite(), dress);
    EXPECT_EQ(SaveData::Instance().Coins, coins);
    EXPECT_TRUE(host.item("DressRow", "D1").isLocked);
    EXPECT_FALSE(host.shown("Canvas/PreviewPanel"));
    EXPECT_EQ(s.count, 0);
  }
}

// ---------------------------------------------------------------- the photo

TEST(ContestPhoto, ShowsThePhotoForAMomentKeepsItAndLetsItGo) {
  // The small screen fixes the photo's size, so its width can be checked exactly and the panel's
  // copy must come out narrower.
  ContestHost host(testing_support::Screen{320, 180});
  host.openSetUp();
  // Switched on by hand, so that hiding it for the photo and bringing it back afterwards can both
  // be seen.
  host.object("Canvas/PreviewPanel").setActive(true);
  // Starts the frame at a wrong size, so that the reset to full scale is visible.
  host.object("Canvas/PhotoPanel/Frame").setLocalScale({0.3f, 0.3f, 0.3f});
  Screen& s = host.screen();
  s.ZorivUniCornGame_TakeScreenShot();
  EXPECT_FALSE(host.shown("Canvas/PreviewPanel")) << "the photo is taken without its buttons";
  EXPECT_FALSE(host.shown("Canvas/TopBar")) << "nor the top bar's Home";
  host.step();  // taken at the end of the frame
  EXPECT_TRUE(host.shown("Canvas/TopBar")) << "back once the photo is taken";
  EXPECT_FALSE(host.shown("Canvas/PhotoPanel")) << "its picture is made off the main thread: not yet";
  EXPECT_TRUE(s.lastKept().empty()) << "written off the main thread: not yet";
  EXPECT_EQ(host.object("Canvas/PhotoPanel/Frame").localScale(), (engine::Vec3{1, 1, 1}));
  host.step();
  ASSERT_TRUE(s._Taxture);
  EXPECT_EQ(s._Taxture->width(), 320);
  // Weak pointers do not keep the textures alive. Strong ones would make the two expiry checks at
  // the end fail.
  std::weak_ptr<engine::Texture> photo = s._Taxture;
  std::weak_ptr<engine::Texture> shown = host.image("Canvas/PhotoPanel/Frame/Photo").sprite();
  EXPECT_TRUE(host.shown("Canvas/PhotoPanel"));
  ASSERT_TRUE(shown.lock());
  EXPECT_LT(shown.lock()->width(), 320) << "the panel shows its own smaller copy";

  const std::filesystem::path folder = host.dataDir() / "Pictures";
  ASSERT_FALSE(s.lastKept().empty());
  EXPECT_EQ(s.lastKept().parent_path(), folder);
  EXPECT_EQ(s.lastKept().extension(), ".png");
  EXPECT_TRUE(std::filesystem::is_regular_file(s.lastKept()));
  EXPECT_NE(host.textOf("Canvas/PhotoPanel/Frame/SavedTo").find(s.lastKept().string()), std::string::npos);

  // The panel must still be up after 0.7 s and gone after 0.85 s.
  host.stepSeconds(0.7);
  EXPECT_TRUE(host.shown("Canvas/PhotoPanel"));
  host.stepSeconds(0.15);
  EXPECT_FALSE(host.shown("Canvas/PhotoPanel"));
  EXPECT_TRUE(host.shown("Canvas/PreviewPanel")) << "back to the preview";
  EXPECT_FALSE(s._Taxture);
  EXPECT_TRUE(photo.expired()) << "nothing holds the photo once the panel closed";
  EXPECT_TRUE(shown.expired()) << "nor the panel's copy";
}

// ---------------------------------------------------------------- leaving

TEST(ContestLeaving, BackAndNextFillTheBarForTwoSecondsToLevelSelection) {
  // Pointers to the two methods let both buttons go through the same checks.
  const struct {
    const char* what;
    void (Screen::*press)();
  } cases[] = {{"Back", &Screen::ZorivUniCornGame_Back}, {"Next", &Screen::ZorivUniCornGame_Next}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ContestHost host;
    host.openSetUp();
    (host.screen().*c.press)();
    host.step();
    EXPECT_TRUE(host.shown("Canvas/Loading"));
    host.stepSeconds(1);
    EXPECT_NEAR(host.image("Canvas/Loading/Fill").fillAmount(), 0.5f, 0.03f) << "linear";
    // Two sides of the two-second mark: the old scene is still active at about 1.85 s, the new one
    // by about 2.15 s.
    host.stepSeconds(0.85);
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "Contest");
    host.stepSeconds(0.3);
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "MyLevelSelection");
  }
}

// ---------------------------------------------------------------- the judges' card

TEST(ContestCardRank, SetRankLightsThatManyStars) {
  // A rank above three lights the three stars there are and a negative one lights none, yet
  // cardRank keeps the number as given, 5 or -1.
  const struct {
    int32_t rank;
    std::vector<bool> lit;
  } cases[] = {{0, {false, false, false}}, {2, {true, true, false}}, {3, {true, true, true}},
               {5, {true, true, true}},    {-1, {false, false, false}}};
  // One card serves all the cases, so the step from 5 to -1 also checks that a lower rank switches
  // stars off again.
  ContestHost host;
  host.open();
  CardRank& card = host.component<CardRank>("RankCard");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    card.SetRank(c.rank);
    EXPECT_EQ(card.cardRank, c.rank);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.shown("RankCard/Star" + std::to_string(i)), c.lit[i]) << i;
  }
}

}  // namespace
