// Frame deadlines on a made-up clock: each frame's sleep ends on a fixed
// grid, whatever the sleep overshoots; a loop far behind starts over from
// now; a frame vsync paced starts over from its end, unless the display only
// says it waits.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/runner/frame_pacer.h"

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

// A loop on a fake clock: each frame works `work`, then sleeps until the
// deadline and wakes `overshoot` late, as a real sleep does.
struct FakeLoop {
  FramePacer pacer{60};
  Clock::time_point now{1000s};
  std::vector<Clock::time_point> starts;

  void frame(Clock::duration work, Clock::duration overshoot = 0ns) {
    starts.push_back(now);
    now += work;
    const Clock::time_point due = pacer.nextFrameAt(now);
    if (due > now) now = due + overshoot;
  }
};

// Frame k of a 60 fps grid from `origin`.
Clock::time_point onGrid(Clock::time_point origin, int64_t k) {
  return origin + std::chrono::nanoseconds(k * 1'000'000'000 / 60);
}

TEST(FramePacerTest, FramesStartOnAGridThatOvershootDoesNotMove) {
  FakeLoop loop;
  loop.frame(3ms);  // the grid starts at the end of the first frame
  const Clock::time_point origin = loop.starts[0] + 3ms;
  for (int i = 0; i < 600; ++i) loop.frame(5ms, 80us);
  // Frame k starts at origin + k/60 s (plus the overshoot of the sleep just
  // before it), never drifting by the overshoots before that.
  for (size_t k = 1; k < loop.starts.size(); ++k) {
    const auto late = k == 1 ? 0ns : 80us;
    EXPECT_EQ(loop.starts[k], onGrid(origin, static_cast<int64_t>(k)) + late) << "frame " << k;
  }
}

TEST(FramePacerTest, ASlowFrameIsMadeUpWhenLessThanAFrameBehindAndForgottenWhenMore) {
  struct Case {
    const char* name;
    std::chrono::microseconds slowWork;
    bool startsOver;
  };
  const Case cases[] = {
      {"half a frame late: the frames after it catch up with the grid", 25ms, false},
      {"just under a frame late", 33ms, false},
      {"more than a frame late: a new grid from the end of the slow frame", 40ms, true},
      {"many frames late", 500ms, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoop loop;
    loop.frame(2ms);
    const Clock::time_point origin = loop.starts[0] + 2ms;
    loop.frame(2ms);
    ASSERT_EQ(loop.now, onGrid(origin, 2));
    loop.frame(c.slowWork);
    const Clock::time_point afterSlow = loop.now;
    EXPECT_EQ(afterSlow, onGrid(origin, 2) + c.slowWork) << "a late frame never sleeps";
    loop.frame(2ms);
    loop.frame(2ms);
    if (c.startsOver) EXPECT_EQ(loop.now, onGrid(afterSlow, 2)) << "no frames run back to back to catch up";
    else EXPECT_EQ(loop.now, onGrid(origin, 5)) << "back on the grid it kept";
  }
}

TEST(FramePacerTest, FramesPacedByARealVsyncAreNotSleptAndTheGridCountsFromTheLast) {
  FramePacer pacer(60);
  // A 60 Hz display: each present returns at the next vblank.
  const Clock::time_point firstVblank{2000s};
  Clock::time_point now = firstVblank - 5ms;
  for (int64_t k = 0; k < 120; ++k) {
    now += 4ms;  // the work
    now = onGrid(firstVblank, (now - firstVblank) / pacer.interval() + 1);  // the present's wait
    ASSERT_EQ(pacer.nextFrameAt(now, true), now) << "frame " << k << ": no sleep after a paced present";
  }
  EXPECT_TRUE(pacer.trustsDisplay());
  // A frame the display did not pace (it was not drawn): due a frame after the last paced one.
  const Clock::time_point lastPaced = now;
  now += 2ms;
  EXPECT_EQ(pacer.nextFrameAt(now, false), lastPaced + pacer.interval());
}

TEST(FramePacerTest, ADisplayThatSaysItWaitsButDoesNotIsPacedByTheClock) {
  FakeLoop loop;
  for (int i = 0; i < 10; ++i) {
    loop.starts.push_back(loop.now);
    loop.now += 2ms;  // work and a present that returns at once
    const Clock::time_point due = loop.pacer.nextFrameAt(loop.now, true);
    if (due > loop.now) loop.now = due;
  }
  EXPECT_FALSE(loop.pacer.trustsDisplay());
  // The first frames ran back to back while the display was believed; from
  // the one that gave it away on, frames start an interval apart.
  const int distrusted = FramePacer::kEarlyFramesToDistrust;
  for (size_t k = distrusted + 2; k < loop.starts.size(); ++k) {
    const auto apart = loop.starts[k] - loop.starts[k - 1];  // 1/60 s to the nanosecond, either way
    EXPECT_LE(std::chrono::abs(apart - loop.pacer.interval()), 1ns) << "frame " << k;
  }
  EXPECT_LT(loop.starts[1] - loop.starts[0], 3ms) << "believed at first";
}

TEST(FramePacerTest, AnyFrameRateGivesWholeFramesOverASecond) {
  for (int fps : {1, 24, 30, 60, 144, 1000}) {
    FramePacer pacer(fps);
    const Clock::time_point start{5s};
    Clock::time_point due = pacer.nextFrameAt(start);
    for (int i = 1; i < fps; ++i) due = pacer.nextFrameAt(due);
    EXPECT_EQ(due, start + 1s) << fps << " fps";
  }
}

}  // namespace
