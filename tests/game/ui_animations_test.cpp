// The interface entrance: elements appearing one after another, growing,
// turning and fading in; the empty entrance; replays in a loop; real time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "game/game_types.h"
#include "game/side/ui_animations_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;
using Manager = UIAnimationsManager;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/side";
constexpr double kFrame = 1.0 / 60;
// In the order of the entrance; the tests use the index of a card to work out when it is due.
const std::vector<std::string> kCards = {"Canvas/Card0", "Canvas/Card1", "Canvas/Card2"};
const std::vector<std::string> kRest = {"Canvas/Title", "Canvas/Back"};

// The fixture's entrance: three cards 0.3 s apart, then a title and a button.
struct EntranceHost : TestHost {
  EntranceHost() : TestHost(kContent, registerGameTypes) {
    // Thrown because a constructor cannot use ASSERT, which returns from the function; without the
    // fixture every lookup after this would be meaningless.
    if (!load("Entrance")) throw std::runtime_error("the entrance fixture did not load");
  }
  Manager& manager() { return component<Manager>("Entrance"); }
  bool on(const std::string& path) { return object(path).activeSelf(); }
  engine::Image& image(const std::string& path) { return component<engine::Image>(path); }
  double gameNow() { return engine().time().time; }
  double realNow() { return engine().time().realtimeSinceStartup; }
  // Plays the entrance again with the settings changed since the load.
  void replay() {
    // The load has already begun an entrance with the fixture's own settings. Switching the
    // component off and on drops that one and begins another with the settings the test has
    // changed.
    manager().setEnabled(false);
    manager().setEnabled(true);
  }
  // When each object was first seen on, in seconds from now (-1: never),
  // over `seconds` of frames.
  std::map<std::string, double> firstOn(const std::vector<std::string>& paths, double seconds, bool realClock = false) {
    std::map<std::string, double> at;
    const double t0 = realClock ? realNow() : gameNow();
    // An object that is already on counts as seen at 0, which is how the first card shows when
    // there is no initial delay.
    for (const std::string& p : paths) at[p] = on(p) ? 0 : -1;
    // The added half rounds to the nearest frame: 2.5 s gives 150 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      step();
      // The real clock is needed when the game clock stands still, as every time measured on that
      // would be 0.
      const double t = (realClock ? realNow() : gameNow()) - t0;
      for (const std::string& p : paths)
        if (at[p] < 0 && on(p)) at[p] = t;
    }
    return at;
  }
};

std::vector<std::string> all() {
  std::vector<std::string> paths = kCards;
  paths.insert(paths.end(), kRest.begin(), kRest.end());
  return paths;
}

// A wait of s seconds ends on the first frame at or past it; in real time
// each of a chain of `waits` may end a frame late.
void expectShownAt(double got, double want, const std::string& what, int waits = 1) {
  // Never early, and late by less than one frame per wait: for 0.3 s and one wait, anything from
  // 0.3 up to about 0.317 passes. The 1e-6 absorbs rounding in the summed frame times.
  EXPECT_GE(got, want - 1e-6) << what;
  EXPECT_LT(got, want + waits * kFrame + 1e-6) << what;
}

TEST(UIAnimations, ShowsTheElementsOneAfterAnotherThenTheRestTogether) {
  struct Case {
    const char* name;
    bool initialDelay;
    bool dropSecondCard;           // its reference left empty
    std::vector<double> cards;     // when each card comes on; -1: it is not in the entrance
    double rest;
  };
  // Each wait is 0.3 s. With the initial delay the cards come at 0.5, 0.8 and 1.1 and the rest at
  // 1.4; with the second card gone the third moves up to 0.3 and the rest to 0.6.
  const Case cases[] = {
      {"no initial delay: at once, 0.3 s and 0.6 s, the rest 0.3 s after the last", false, false, {0, 0.3, 0.6}, 0.9},
      {"an initial delay of 0.5 s first", true, false, {0.5, 0.8, 1.1}, 1.4},
      {"an absent element is passed over without its wait", false, true, {0, -1, 0.3}, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntranceHost host;
    Manager& m = host.manager();
    m.isInitialDelay = c.initialDelay;
    m.initialDelay = 0.5f;
    if (c.dropSecondCard) m.scaleAbleItems[1] = {};
    host.replay();
    for (const std::string& p : kRest) EXPECT_FALSE(host.on(p)) << p << " hidden first";
    // Starts from the second card, because without an initial delay the first is already on by
    // now.
    for (size_t i = 1; i < kCards.size(); ++i) {
      if (c.cards[i] < 0) continue;
      EXPECT_FALSE(host.on(kCards[i])) << kCards[i] << " hidden first";
      EXPECT_EQ(host.object(kCards[i]).localScale(), (engine::Vec3{0, 0, 0})) << kCards[i] << " shrunk to nothing";
    }
    // Well past the latest time expected, 1.4 s, so the entrance must also be over when it is
    // asked about below.
    const auto at = host.firstOn(all(), 2.5);
    for (size_t i = 0; i < kCards.size(); ++i)
      if (c.cards[i] >= 0) expectShownAt(at.at(kCards[i]), c.cards[i], kCards[i]);
    for (const std::string& p : kRest) expectShownAt(at.at(p), c.rest, p);
    EXPECT_FALSE(m.entranceRunning()) << "over";
  }
}

TEST(UIAnimations, GrowsEachElementToItsSizeTurningAboutTheAxisOfItsType) {
  const engine::Vec3 one{1, 1, 1};
  struct Case {
    const char* name;
    Manager::AnimationType type;
    bool fromTo;
    Manager::ScaleType ease;
    engine::Vec3 startScale, endScale;
    engine::Vec3 endAngles;
  };
  // 1440 degrees is four full turns. The angle read back is expected unwrapped, so the number of
  // turns is checked as well as the final pose, which would look the same at 0.
  const Case cases[] = {
      {"no turn", Manager::AnimationType::firstAnimType, false, Manager::ScaleType::linear, {}, one, {0, 0, 0}},
      {"about x", Manager::AnimationType::secondAnimType, false, Manager::ScaleType::linear, {}, one, {1440, 0, 0}},
      {"about y", Manager::AnimationType::thirdAnimType, false, Manager::ScaleType::linear, {}, one, {0, 1440, 0}},
      {"about z", Manager::AnimationType::forthAnimType, false, Manager::ScaleType::easeOutBack, {}, one, {0, 0, 1440}},
      {"from scaleFrom to scaleTo", Manager::AnimationType::firstAnimType, true, Manager::ScaleType::linear,
       {0.5f, 0.5f, 1}, {1.25f, 1.25f, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntranceHost host;
    Manager& m = host.manager();
    m.animationType = c.type;
    m.fromTo = c.fromTo;
    // Set in every case, also where fromTo is off: there the cards must still grow from 0 to 1 and
    // pay no heed to these two.
    m.scaleFrom = {0.5f, 0.5f, 1};
    m.scaleTo = {1.25f, 1.25f, 1};
    m.scaleType = c.ease;
    host.replay();
    // The first card is left out, since its growth begins with the replay itself.
    for (const std::string& card : {kCards[1], kCards[2]})
      EXPECT_EQ(host.object(card).localScale(), c.startScale) << card << " before its turn";

    // The greatest size on the way is kept because an overshoot is gone by the end, where both
    // eases rest at the same scale.
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
      host.step();
      largest = std::max(largest, host.object(kCards[0]).localScale().x);
    }
    if (c.ease == Manager::ScaleType::easeOutBack) EXPECT_GT(largest, 1.01f) << "the named ease overshoots";
    else EXPECT_LE(largest, c.endScale.x + 1e-4f) << "a linear grow does not overshoot";

    // The later cards start 0.3 s and 0.6 s after the first; another second lets them finish too.
    host.step(60);
    for (const std::string& card : kCards) {
      EXPECT_EQ(host.object(card).localScale(), c.endScale) << card;
      const engine::Vec3 a = host.object(card).localEuler();
      EXPECT_NEAR(a.x, c.endAngles.x, 1e-3) << card;
      EXPECT_NEAR(a.y, c.endAngles.y, 1e-3) << card;
      EXPECT_NEAR(a.z, c.endAngles.z, 1e-3) << card;
    }
  }
}

TEST(UIAnimations, WithNothingToScaleRunsNoEntranceAndKeepsTheRestHidden) {
  struct Case { const char* name; std::vector<engine::Ref<engine::GameObject>> items; };
  // Two ways to have nothing to scale: no entries, and two entries that point at nothing.
  const Case cases[] = {{"an empty list", {}}, {"only empty references", {{}, {}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntranceHost host;
    host.manager().scaleAbleItems = c.items;
    host.replay();
    EXPECT_FALSE(host.manager().entranceRunning());
    // Three seconds, far past the 0.9 s at which the title and button normally appear.
    host.step(180);
    for (const std::string& p : kRest) EXPECT_FALSE(host.on(p)) << p;
  }
}

TEST(UIAnimations, AnElementHoldingTheEntranceIsLeftAloneAndLogged) {
  EntranceHost host;
  LogCapture log;
  // The object that carries the manager is put first in its own list. Hiding it would switch off
  // the very component that runs the entrance, so it has to be skipped.
  host.manager().scaleAbleItems.insert(host.manager().scaleAbleItems.begin(), host.object("Entrance"));
  host.replay();
  EXPECT_TRUE(host.on("Entrance"));
  EXPECT_TRUE(log.contains("cannot hide 'Entrance'")) << "named in the log";
  const auto at = host.firstOn(all(), 1.5);
  // The last card is still due at 0.6 s, as in the untouched list; a wait spent on the held
  // element would have moved it to 0.9 s.
  expectShownAt(at.at(kCards[2]), 0.6, "the others play on, the held one without a wait");
}

TEST(UIAnimations, InALoopStartsAgainEveryLoopDelayWithoutStackingEntrances) {
  EntranceHost host;
  Manager& m = host.manager();
  m.inLoop = true;
  m.loopDelay = 5;
  // Cards at 0, 3 and 6 s and the rest at 9 s, while the loop restarts at 5 s: each entrance is
  // cut off after its second card.
  m.nextScaleDelay = 3;  // an entrance (9 s) longer than the loop: the old one must not run on
  host.replay();
  // Counted once the entrance is under way, this is the most that may ever run; a restart that
  // left its predecessor going would push the count above it.
  const size_t routines = host.engine().routines().count();

  std::vector<double> restarts;  // when the first card shrank back to nothing
  std::vector<double> lastCardOn;
  float lastScale = host.object(kCards[0]).localScale().x;
  bool lastOn = false;
  const double t0 = host.gameNow();
  // Sixteen seconds take in the restarts at 5, 10 and 15 s and end before the one at 20 s, hence
  // the three expected below.
  for (int i = 0; i < 16 * 60; ++i) {
    host.step();
    const double t = host.gameNow() - t0;
    const float scale = host.object(kCards[0]).localScale().x;
    // Within an entrance the card only grows or rests, so a smaller scale than in the last frame
    // marks a restart.
    if (scale < lastScale) {
      restarts.push_back(t);
      EXPECT_FALSE(host.on(kCards[1])) << "hidden again at " << t;
      EXPECT_FALSE(host.on(kRest[0])) << "hidden again at " << t;
    }
    // Only the change from off to on is noted, so a card that stays on would be listed once and
    // not on every frame.
    if (host.on(kCards[2]) && !lastOn) lastCardOn.push_back(t);
    lastScale = scale;
    lastOn = host.on(kCards[2]);
    EXPECT_LE(host.engine().routines().count(), routines) << "no routine left over at " << t;
  }
  ASSERT_EQ(restarts.size(), 3u);
  for (size_t i = 0; i < restarts.size(); ++i) EXPECT_NEAR(restarts[i], 5.0 * (i + 1), 2.5 * kFrame) << i;
  EXPECT_TRUE(lastCardOn.empty()) << "the third card would come 6 s into an entrance, after the next restart; "
                                     "first seen at " << (lastCardOn.empty() ? 0 : lastCardOn.front());
}

TEST(UIAnimations, FadesEachElementInOverAppearTime) {
  struct Case { const char* name; float appearTime; int steps; };
  // The fade is made of 60 equal parts for one second; with no time or a negative one there is
  // nothing to step through, and the card must be fully shown straight after the replay.
  const Case cases[] = {{"one second: 60 steps", 1, 60},
                        {"no time: shown at once", 0, 0},
                        {"a negative time: shown at once", -2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntranceHost host;
    Manager& m = host.manager();
    m.alphaChange = true;
    m.appearTime = c.appearTime;
    host.replay();
    engine::Image& card = host.image(kCards[0]);
    EXPECT_EQ(host.image(kCards[1]).color(), (engine::Color{0, 0, 0, 0})) << "clear until its turn";
    if (c.steps == 0) {
      EXPECT_EQ(card.color(), (engine::Color{1, 1, 1, 1}));
      continue;
    }
    EXPECT_EQ(card.color().a, 0);
    int rises = 0;
    float alpha = 0;
    double full = -1;
    const double t0 = host.gameNow();
    // The limit of 150 frames is 2.5 s, beyond the slowest fade accepted below, so a fade that
    // never fills ends the loop with full still at -1 and fails there.
    for (int i = 0; i < 150 && full < 0; ++i) {
      host.step();
      // Counts the frames on which the alpha rose. Frames without a rise are allowed, as a step
      // may have to wait for the next one.
      if (card.color().a > alpha) ++rises;
      alpha = card.color().a;
      if (alpha >= 1 - 1e-4f) full = host.gameNow() - t0;
    }
    EXPECT_EQ(rises, c.steps);
    EXPECT_NEAR(alpha, 1, 1e-4);
    EXPECT_EQ(card.color().r, 1) << "faded in as white";
    EXPECT_GE(full, c.appearTime - 1e-6);
    // Sixty steps of one frame each take 1 s; if rounding makes each wait run into a second frame
    // they take 2 s, and that is the upper bound.
    EXPECT_LE(full, c.appearTime * 2 + kFrame) << "a step waits at most two frames";
  }
}

TEST(UIAnimations, IgnoreTimeRunsWhileTheGameStandsStill) {
  // Here -1 means the object must not appear at all. The scale is that of the first card at the
  // end: fully grown in real time, still nothing in game time.
  struct Case { bool ignoreTime; double card1, rest; float scale; };
  for (const Case& c : {Case{true, 0.3, 0.9, 1}, Case{false, -1, -1, 0}}) {
    SCOPED_TRACE(c.ignoreTime ? "real time" : "game time");
    EntranceHost host;
    host.manager().ignoreTime = c.ignoreTime;
    // Stopped before the replay, so the whole entrance runs under a standing game clock.
    host.engine().time().timeScale = 0;
    host.replay();
    const auto at = host.firstOn(all(), 1.5, /*realClock=*/true);
    if (c.card1 < 0) {
      EXPECT_LT(at.at(kCards[1]), 0) << "stands with the game";
      EXPECT_LT(at.at(kRest[0]), 0);
    } else {
      expectShownAt(at.at(kCards[1]), c.card1, kCards[1]);
      // The rest comes after three waits of 0.3 s. In real time each may end a frame late, so up
      // to about 0.95 s is accepted.
      expectShownAt(at.at(kRest[0]), c.rest, kRest[0], 3);
    }
    EXPECT_EQ(host.object(kCards[0]).localScale().x, c.scale);
  }
}

}  // namespace
