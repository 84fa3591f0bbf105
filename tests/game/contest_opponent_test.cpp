// The contest's opponent: the search's shuffled pictures and its sound, the
// random outfit and the points it earns, and the FindOpponent shuffler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "game/contest/contest_points.h"
#include "game/contest/find_opponent.h"
#include "tests/support/all_log_lines.h"
#include "tests/support/contest_host.h"

namespace {

using testing_support::AllLogLines;
using testing_support::ContestHost;
using testing_support::contestPicture;
using testing_support::kContestFps;

// Ends in a slash so that a part's name can be added straight after it.
const std::string kOpponent = "Canvas/Stage2/Opponent/";

// Which avatar_N a picture is; -1 for none or another.
int avatarOf(const std::shared_ptr<engine::Texture>& picture) {
  // Compares pointers and not pixels, so it relies on contestPicture giving back the same texture
  // the screen uses for that name.
  for (int n = 0; n < 5; ++n)
    if (picture && picture == contestPicture("avatar_" + std::to_string(n))) return n;
  return -1;
}

struct Change {
  // Counted from the start of the watch() call that noted it.
  double at;  // seconds after the press
  int avatar;
};

// Steps `seconds` frame by frame and notes every change of the image.
std::vector<Change> watch(ContestHost& host, engine::Image& image, double seconds) {
  std::vector<Change> changes;
  // The picture already there is the baseline and is not noted. Likewise, setting the same picture
  // again leaves no entry.
  std::shared_ptr<engine::Texture> last = image.sprite();
  for (int f = 1; f <= static_cast<int>(seconds * kContestFps); ++f) {
    host.step();
    if (image.sprite() != last) {
      last = image.sprite();
      changes.push_back({f / static_cast<double>(kContestFps), avatarOf(last)});
    }
  }
  return changes;
}

// ---------------------------------------------------------------- the search

TEST(ContestOpponentSearch, ShufflesEntriesOneToFourForFourSecondsAfterAWait) {
  for (uint64_t seed : {1u, 2u, 5u}) {
    SCOPED_TRACE(seed);
    ContestHost host;
    host.open();
    auto& s = host.screen();
    // A separate generator with the same seed foretells the screen's first draw. The upper end is
    // left out, so the start lies between 1 and 4.
    const int start = engine::Random(seed).range(1, 5);
    // Seeded right before the press, because any draw in between would shift the sequence and
    // spoil the forecast.
    engine::seedRandom(seed);
    s.AvtarSelected();
    EXPECT_FALSE(host.shown("Canvas/AvtarPanel"));
    EXPECT_TRUE(host.shown("Canvas/StartPanel"));
    engine::AudioSource& sound = host.component<engine::AudioSource>("Contest/OpponentSfx");

    // The wait has to end between 1.45 and 1.65 s: silent here, sounding after the short watch
    // below.
    host.stepSeconds(1.45);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(host.image("Canvas/StartPanel/Opponent1").sprite(), nullptr) << "nothing during the wait";
    const std::vector<Change> changes = watch(host, host.image("Canvas/StartPanel/Opponent1"), 0.2);
    EXPECT_TRUE(sound.isPlaying()) << "from the end of the wait";
    // Carries on where the first watch stopped, so the two lists join without a gap. Times in this
    // one start again from zero, so just the order is used after joining.
    std::vector<Change> rest = watch(host, host.image("Canvas/StartPanel/Opponent1"), 4.2);
    std::vector<Change> all = changes;
    all.insert(all.end(), rest.begin(), rest.end());
    EXPECT_FALSE(sound.isPlaying()) << "stopped with the search";

    // Four seconds at 0.2 s a picture make 20, give or take one at the edges.
    ASSERT_GE(all.size(), 19u);
    EXPECT_LE(all.size(), 21u) << "one picture every 0.2 s for 4 s";
    EXPECT_EQ(all.front().avatar, start) << "from a random start";
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_GE(all[i].avatar, 1) << "entry 0 is never shown";
      if (i > 0) {
        // The remainder keeps the cycle within 1 to 4: after 3 comes 3 % 4 + 1 = 4, after 4 comes
        // 4 % 4 + 1 = 1.
        EXPECT_EQ(all[i].avatar, all[i - 1].avatar % 4 + 1) << "in order, wrapping to 1";
      }
    }
    EXPECT_EQ(host.image("Canvas/StartPanel/Opponent2").sprite(), host.image("Canvas/StartPanel/Opponent1").sprite());

    AllLogLines log;
    s.AvtarSelected();
    // Longer than the first search's wait, so a second search would be sounding by now.
    host.stepSeconds(2);
    EXPECT_TRUE(log.contains("the opponent search has already run"));
    EXPECT_EQ(s.avatarList.size(), 5u) << "collected once";
    EXPECT_FALSE(sound.isPlaying());
  }
}

TEST(ContestOpponentSearch, WithoutItsSecondImageItRunsButShowsNothing) {
  ContestHost host;
  host.open();
  auto& s = host.screen();
  // Removes one of the two images. The first is still there, yet it must stay unchanged too, while
  // the sound and the timer run as usual.
  s.uIElements.opponentAvatar_2 = nullptr;
  s.AvtarSelected();
  engine::AudioSource& sound = host.component<engine::AudioSource>("Contest/OpponentSfx");
  host.stepSeconds(1.6);
  EXPECT_TRUE(sound.isPlaying());
  const std::vector<Change> changes = watch(host, host.image("Canvas/StartPanel/Opponent1"), 4.1);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(sound.isPlaying()) << "the search still ends after its 4 s";
  // The timer has to reach the full search time even with nothing to show, since otherwise the
  // search would not end.
  EXPECT_GE(s.findDelay, kSearchSeconds);
}

// ---------------------------------------------------------------- the opponent's outfit

TEST(ContestOpponentOutfit, HerPointsAreThePiecesSheWears) {
  struct Case {
    const char* what;
    bool noNecklaces;
  };
  for (const Case& c : {Case{"every picture set", false}, Case{"no necklace pictures", true}}) {
    SCOPED_TRACE(c.what);
    ContestHost host;
    host.open();
    auto& s = host.screen();
    if (c.noNecklaces) s.NecklaceSprites.clear();
    bool fewest = false, most = false;
    // Tries seeds until both the poorest and the richest outfit have turned up, and gives up after
    // 200. The checks inside hold for each outfit drawn on the way.
    for (uint64_t seed = 0; seed < 200 && !(fewest && most); ++seed) {
      SCOPED_TRACE(seed);
      s.OP_DressingPoints = s.OP_MakeupPoints = s.OP_JewellertPoints = 0;
      // Hides what the previous seed put on her, since a piece left showing would be taken for
      // part of this draw.
      for (const auto& part : host.object("Canvas/Stage2/Opponent").children()) part->setActive(false);
      engine::seedRandom(seed);
      s.ZorivUniCornGame_DressupOpponent();

      const auto on = [&](const char* part) { return host.shown(kOpponent + part); };
      EXPECT_EQ(on("Bag"), on("Dress")) << "a pair";
      EXPECT_EQ(s.OP_DressingPoints, on("Bag") ? 10 : 5);
      EXPECT_EQ(on("Stick"), on("Headband")) << "a pair";
      EXPECT_TRUE(on("Hair") && on("ClosedEyes") && on("EyeShadow") && on("Lips")) << "always worn";
      EXPECT_EQ(s.OP_MakeupPoints, on("Stick") ? 10 : 6);
      if (c.noNecklaces) {
        EXPECT_FALSE(on("Necklace"));
        EXPECT_EQ(host.image(kOpponent + "Necklace").sprite(), nullptr);
        // A drawn necklace counts even without a picture, so the pieces in view cannot tell the
        // total here, and any of the three possible scores is accepted.
        EXPECT_TRUE(s.OP_JewellertPoints == 3 || s.OP_JewellertPoints == 6 || s.OP_JewellertPoints == 10);
      } else {
        // One piece is counted in any case, and each flag adds 1 when shown: neither gives 1
        // piece, both give 3.
        EXPECT_EQ(s.OP_JewellertPoints, thirdsStagePoints(1 + on("Necklace") + on("Earrings")));
      }
      EXPECT_FALSE(on("Glasses") || on("Wing") || on("Braclets")) << "never put on her";
      fewest |= s.OP_DressingPoints == 5 && s.OP_MakeupPoints == 6 && s.OP_JewellertPoints == 3;
      most |= s.OP_DressingPoints == 10 && s.OP_MakeupPoints == 10 && s.OP_JewellertPoints == 10;
    }
    EXPECT_TRUE(fewest) << "5, 6 and 3 with the fewest pieces";
    EXPECT_TRUE(most) << "10, 10 and 10 with the most; a picture missing still counts";
  }
}

// ---------------------------------------------------------------- FindOpponent

TEST(ContestFindOpponent, ShufflesItsPicturesFromARandomStartAndWraps) {
  // Looks for a seed whose first draw is 2, the last of the three pictures, so that the wrap to 0
  // comes with the very next change. Unlike the screen's own search, this one does show entry 0.
  uint64_t seed = 0;
  while (engine::Random(seed).range(1, 3) != 2) ++seed;
  ContestHost host;
  host.open();
  // Seeded before the object is switched on, because the start is drawn after that.
  engine::seedRandom(seed);
  host.object("Finder").setActive(true);
  const std::vector<Change> changes = watch(host, host.image("Finder/Target"), 4.5);
  // Stops the test here if there are fewer than four changes, as the loop below reads the first
  // four.
  ASSERT_GE(changes.size(), 4u);
  const int expected[] = {2, 0, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(changes[i].avatar, expected[i]) << i;
    if (i > 0) {
      EXPECT_NEAR(changes[i].at - changes[i - 1].at, 0.2, 1.5 / kContestFps) << i;
    }
  }
  // The watch lasts 4.5 s, so a shuffle that failed to stop would leave later changes than this.
  EXPECT_LE(changes.back().at, 4.1) << "for 4 s";
}

}  // namespace
