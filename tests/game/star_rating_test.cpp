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
