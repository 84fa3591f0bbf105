// The stars of a finished salon level: the rating by the share of the par
// left, and the row that shows them.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/ui/image.h"
#include "game/game_types.h"
#include "game/salon/star_rating.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

TEST(StarRating, RatesByTheShareOfTheParLeft) {
  struct Case { float left; float par; int stars; };
  for (const Case& c : {Case{60, 90, 3}, Case{22.5f, 90, 3},  // a quarter left is still quick
                        Case{22, 90, 2}, Case{9, 90, 2},       // a tenth left is still two
                        Case{8, 90, 1}, Case{0, 90, 1},        // done as the clock ran out
                        Case{-30, 60, 1},                      // over par, but done
                        Case{5, 0, 3}, Case{5, -10, 3}}) {     // no par: any complete job
    SCOPED_TRACE(std::to_string(c.left) + " s left of " + std::to_string(c.par));
    EXPECT_EQ(StarRating::Rate(c.left, c.par), c.stars);
  }
}

// The goals a level shows hold exactly: what the clock shows at the goal
// earns three stars, one second short of it does not.
TEST(StarRating, TheGoalsShownAreTheOnesRated) {
  for (int seconds : {1, 4, 14, 17, 29, 31, 32, 47, 48, 56, 90}) {
    SCOPED_TRACE(std::to_string(seconds) + " s");
    const int left = StarRating::secondsLeftForThreeStars(seconds);
    EXPECT_EQ(StarRating::Rate(static_cast<float>(left), static_cast<float>(seconds)), 3) << left << " s left";
    EXPECT_LT(StarRating::Rate(static_cast<float>(left - 1), static_cast<float>(seconds)), 3) << left - 1 << " s left";
    // A clock counting up shows a whole second for every moment of it.
    const int under = StarRating::secondsTakenForThreeStars(seconds);
    const float par = static_cast<float>(seconds);
    EXPECT_EQ(StarRating::Rate(par - (static_cast<float>(under) - 0.001f), par), 3) << "just under " << under << " s";
    EXPECT_LT(StarRating::Rate(par - (static_cast<float>(under) + 1.0f), par), 3) << "a second past " << under << " s";
  }
  EXPECT_EQ(StarRating::secondsLeftForThreeStars(-5), 0);
  EXPECT_EQ(StarRating::secondsTakenForThreeStars(-5), 0);
}

struct StarsRow : TestHost {
  StarsRow() : TestHost({}, registerGameTypes) {
    engine::GameObject& row = engine().createObject("Stars");
    lit = &row.createChild("Lit").addComponent<engine::Image>();
    rating = &row.addComponent<StarRating>();
  }
  engine::Image* lit = nullptr;
  StarRating* rating = nullptr;
};

TEST(StarRating, ShowsTheStarsAsAFillOfTheGoldRow) {
  struct Case { int count; int shown; };
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 0}, Case{5, 3}, Case{-1, 0}}) {
    SCOPED_TRACE(c.count);
    StarsRow s;
    s.rating->litStars = *s.lit;
    s.rating->Show(c.count);
    EXPECT_EQ(s.rating->stars, c.shown);
    EXPECT_EQ(s.lit->fillMethod(), engine::ImageFillMethod::Horizontal);
    EXPECT_FLOAT_EQ(s.lit->fillAmount(), c.shown / 3.0f);
  }
}

TEST(StarRating, WithoutItsPictureLogsAndGoesOn) {
  StarsRow s;
  LogCapture log;
  s.rating->Show(2);
  EXPECT_EQ(s.rating->stars, 2);
  EXPECT_TRUE(log.contains("no lit stars")) << "logged";
}

}  // namespace
