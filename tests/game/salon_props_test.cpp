// The salon's small props: the coin count-up, the idle pulse of the tools,
// the rotating decoration and the one-line components bound to animation
// events and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/salon/coins_adder.h"
#include "game/salon/rotate_circle.h"
#include "game/salon/scale_ping_pong.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

// Runs the salon's small components in fixture scenes and checks them frame by frame. PropsHost
// loads a scene into a test engine; CountUp and Pulse build on it with access to one component and
// ways to measure time. The coin tests compare three places that must agree: the SaveData record,
// the counter on screen and the progress file, whose reappearance marks the end of a count. The
// pulse and rotation tests set real time against game time by changing timeScale. The last tests
// call operations by name, as scene bindings do.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/salon_props";
constexpr double kFrame = 1.0 / 60;

// Throws when the scene does not load, since gtest's ASSERT macros cannot be used in a
// constructor; the test then ends before it touches objects that do not exist.
struct PropsHost : TestHost {
  explicit PropsHost(const std::string& scene) : TestHost(kContent, registerGameTypes) {
    if (!load(scene)) throw std::runtime_error("scene " + scene + " did not load");
  }
  // Real time, which goes on while timeScale is 0, so waits can be measured in a paused game too.
  double now() { return engine().time().realtimeSinceStartup; }
};

// ------------------------------------------------------------ coin count-up

int32_t savedCoins() {
  // Reads the file itself and not the record, so a count that was booked but never saved is
  // noticed. A missing file or member throws and fails the test.
  std::ifstream in(VELMORA_SaveLoad::filePath());
  return nlohmann::json::parse(in).at("Coins").get<int32_t>();
}

// One count-up on the Coins scene, watched frame by frame.
struct CountUp : PropsHost {
  // The order matters: the first step loads the progress file over the record, so the 100 coins
  // are set after it. The file made by that load is then removed, so that fileWritten() can only
  // turn true through a later save.
  CountUp() : PropsHost("Coins") {
    step();  // start: the progress file is loaded (and made with the defaults)
    SaveData::Instance().Coins = 100;
    std::filesystem::remove(VELMORA_SaveLoad::filePath());
  }
  CoinsAdder& adder() { return component<CoinsAdder>("Counter"); }
  engine::AudioSource& sound() { return component<engine::AudioSource>("Counter"); }
  bool fileWritten() { return std::filesystem::exists(VELMORA_SaveLoad::filePath()); }

  // Only sets the fields; the count begins in a following step, when the component sees addNow.
  void begin(int32_t add, int32_t steps) {
    adder().addCoins = add;
    adder().doItrations = steps;
    adder().addNow = true;
  }

  // Steps until the count-up has saved, recording what the record gains
  // and when. False when it never saves.
  bool runToEnd(int maxFrames = 240) {
    int32_t last = SaveData::Instance().Coins;
    for (int i = 0; i < maxFrames && !fileWritten(); ++i) {
      step();
      // The frame that saves has already switched the burst and the sound off, so the two checks
      // below would fail on it.
      if (fileWritten()) break;
      EXPECT_TRUE(object("Canvas/CoinBurst").activeSelf()) << "shown while counting";
      EXPECT_TRUE(sound().isPlaying()) << "heard while counting";
      if (SaveData::Instance().Coins != last) {
        booked.push_back(SaveData::Instance().Coins - last);
        at.push_back(now());
        last = SaveData::Instance().Coins;
      }
    }
    // The last gain can fall in the frame that saves, which left the loop before it was noted.
    // With 25 in 10 the remaining 5 is booked in that frame.
    if (fileWritten() && SaveData::Instance().Coins != last) {
      booked.push_back(SaveData::Instance().Coins - last);
      at.push_back(now());
    }
    endedAt = now();
    return fileWritten();
  }

  std::vector<int32_t> booked;  // what the record gained, frame by frame
  std::vector<double> at;       // real time of each gain
  double endedAt = 0;
};

TEST(CoinsAdder, CountsUpInStepsATenthOfARealSecondApart) {
  struct Case {
    const char* name;
    int32_t add, steps;
    std::vector<int32_t> booked;
    double seconds;  // from the first step to the save, in real time
  };
  // 25 / 10 gives 2 a step in whole numbers, so ten steps book 20 and 5 are left over. 7 / 10
  // gives 0, which is raised to one coin a step, or to minus one for a loss.
  const std::vector<int32_t> tenTwos(10, 2);
  std::vector<int32_t> twentyFive = tenTwos;
  twentyFive.push_back(5);
  const Case cases[] = {
      {"25 in 10: ten steps of 2, then the remaining 5", 25, 10, twentyFive, 1.0},
      {"7 in 10: seven steps of one coin", 7, 10, std::vector<int32_t>(7, 1), 0.7},
      {"nothing to add: no steps", 0, 10, {}, 0},
      {"no steps asked for: one coin a step", 3, 0, {1, 1, 1}, 0.3},
      {"a negative step count: one coin a step", 3, -4, {1, 1, 1}, 0.3},
      {"a loss counts down", -7, 10, std::vector<int32_t>(7, -1), 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountUp host;
    // Emptied here so that the log compared below holds only what the count itself started.
    host.engine().service<engine::Audio>().clearPlayLog();
    host.begin(c.add, c.steps);
    ASSERT_TRUE(host.runToEnd());

    EXPECT_EQ(host.booked, c.booked);
    // A real-time wait ends on the first frame at or past its time.
    for (size_t i = 1; i < host.at.size(); ++i) {
      EXPECT_GE(host.at[i] - host.at[i - 1], 0.1 - 1e-9) << i;
      EXPECT_LT(host.at[i] - host.at[i - 1], 0.1 + kFrame) << i;
    }
    if (!host.at.empty()) {
      const double length = host.endedAt - host.at.front();
      EXPECT_GE(length, c.seconds - 1e-9);
      // Each wait may end up to a frame late and the delays add up: ten waits may take 1.0 s plus
      // 10/60 s, about 1.17 s.
      const double steps = c.seconds / 0.1;
      EXPECT_LT(length, c.seconds + steps * kFrame) << "late by less than a frame a step";
    }

    EXPECT_EQ(SaveData::Instance().Coins, 100 + c.add);
    EXPECT_EQ(host.adder().totalCoins, 100 + c.add);
    EXPECT_EQ(host.component<engine::Text>("Canvas/CoinText").text(), std::to_string(100 + c.add));
    EXPECT_EQ(savedCoins(), 100 + c.add);
    const auto& played = host.engine().service<engine::Audio>().playLog();
    // One entry for the whole count: the sound is started once and not again at each step.
    EXPECT_EQ(played, std::vector<std::string>{"audio/blip.wav"}) << "the coin sound started";
    EXPECT_FALSE(host.sound().isPlaying());
    EXPECT_FALSE(host.object("Canvas/CoinBurst").activeSelf());
  }
}

TEST(CoinsAdder, StartShowsTheBalanceOfTheProgressFile) {
  TestHost host(kContent, registerGameTypes);
  SaveData::Instance().Coins = 1234;
  VELMORA_SaveLoad::SaveProgress();
  SaveData::Instance().Coins = 0;  // as a new process finds it
  // Has to be false before the scene loads, or the check after the step would not show that
  // starting the counter loaded the file.
  ASSERT_FALSE(GameManager::Instance().Initialized);
  ASSERT_TRUE(host.load("Coins"));
  host.step();
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_EQ(SaveData::Instance().Coins, 1234);
  EXPECT_EQ(host.component<engine::Text>("Canvas/CoinText").text(), "1234");
}

TEST(CoinsAdder, ASecondCountUpRunsAlongsideTheFirst) {
  CountUp host;
  host.begin(25, 10);
  // 100 plus three steps of 2; 19 of the 25 coins are still to come.
  ASSERT_TRUE(host.stepUntil([] { return SaveData::Instance().Coins == 106; }));  // three steps booked
  host.begin(10, 10);
  host.step();
  // The second count takes its start from the record, 106, and its first step adds 10 / 10 = 1.
  EXPECT_EQ(host.adder().totalCoins, 107) << "restarted from the record, then one step of the second";
  host.stepSeconds(2);
  // The first count's remaining 19 and the second's 10 both arrive: 106 + 19 + 10 = 135. Neither
  // count may write back an old total over the other's gains.
  EXPECT_EQ(SaveData::Instance().Coins, 135);
  EXPECT_EQ(host.adder().totalCoins, 135);
  EXPECT_EQ(savedCoins(), 135);
}

// Leaving in the middle of a count must not cost the player the coins still
// to come, nor leave them out of the file.
TEST(CoinsAdder, AnInterruptedCountBooksTheRestAtOnce) {
  struct Case {
    const char* name;
    std::function<void(CountUp&)> interrupt;
    bool counterStays;
  };
  const Case cases[] = {
      {"the counter is switched off", [](CountUp& h) { h.object("Counter").setActive(false); }, true},
      {"the player leaves the scene", [](CountUp& h) { h.load("Elsewhere"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountUp host;
    host.begin(25, 10);
    ASSERT_TRUE(host.stepUntil([] { return SaveData::Instance().Coins == 106; }));
    // With no file yet, the 125 read below can only come from a save made by the interruption.
    ASSERT_FALSE(host.fileWritten());
    c.interrupt(host);
    // No step lies between the interruption and this check, so the 19 coins left must be booked
    // within the call and not in a later frame.
    EXPECT_EQ(SaveData::Instance().Coins, 125);
    EXPECT_EQ(savedCoins(), 125);
    if (c.counterStays) {
      EXPECT_EQ(host.adder().totalCoins, 125);
      EXPECT_FALSE(host.object("Canvas/CoinBurst").activeSelf());
      // Switching the counter on again must not resume the old count, which would book the 19
      // coins a second time.
      host.object("Counter").setActive(true);
    }
    host.stepSeconds(2);
    EXPECT_EQ(SaveData::Instance().Coins, 125) << "booked once";
  }
}

TEST(CoinsAdder, ResetClearsTheCounterAndTheAmount) {
  struct Case {
    const char* name;
    std::function<void(CountUp&)> reset;
  };
  // The operation works at once, while resetNow is a flag that the component handles and clears in
  // its next step.
  const Case cases[] = {
      {"ResetVlaues, bound in the scene",
       [](CountUp& h) { EXPECT_TRUE(engine::callOperation(h.object("Counter"), "", "ResetVlaues", 0)); }},
      {"resetNow", [](CountUp& h) { h.adder().resetNow = true; h.step(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountUp host;
    host.adder().totalCoins = 40;
    host.adder().addCoins = 15;
    c.reset(host);
    EXPECT_EQ(host.adder().totalCoins, 0);
    EXPECT_EQ(host.adder().addCoins, 0);
    EXPECT_FALSE(host.adder().resetNow);
    EXPECT_EQ(SaveData::Instance().Coins, 100) << "the record is not touched";
  }
}

TEST(CoinsAdder, CountsWithoutItsOptionalParts) {
  CountUp host;
  LogCapture log;
  auto& bare = host.component<CoinsAdder>("BareCounter");
  bare.addCoins = 4;
  bare.doItrations = 2;
  bare.addNow = true;
  host.stepSeconds(0.5);
  EXPECT_EQ(SaveData::Instance().Coins, 104);
  EXPECT_EQ(savedCoins(), 104);
  // The streamed part is evaluated only when the check fails, and then there is a line, so front()
  // is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// ------------------------------------------------------------ idle pulse

struct Pulse : PropsHost {
  // The values are set after the scene has loaded, so they replace those of the scene before the
  // first step of the test.
  Pulse(bool canWait = false, float waitTime = 0) : PropsHost("Pulse") {
    pulse().canWait = canWait;
    pulse().waitTime = waitTime;
  }
  ScalePingPong& pulse() { return component<ScalePingPong>("Comb"); }
  engine::Vec3 scale() { return object("Comb").localScale(); }
  // Real seconds until `done` holds.
  double secondsUntil(const std::function<bool()>& done) {
    // The result is a whole number of frames, so callers allow at least a frame of error. A
    // condition that does not come true within 600 frames fails the test.
    const double from = now();
    EXPECT_TRUE(stepUntil(done, 600));
    return now() - from;
  }
};

// The speed is measured along the diagonal: the way is 0.1 * 1.732 = 0.173 long, which takes about
// 0.35 s. Measured on one axis it would be 0.2 s.
const double kShrinkSeconds = 0.1 * std::sqrt(3.0) / 0.5;  // from (1,1,1) to (0.9,0.9,0.9) at 0.5 a second

TEST(ScalePingPong, ShrinksToNinetyPercentAndGrowsBackAtMoveSpeed) {
  Pulse host;
  const double shrink = host.secondsUntil([&] { return host.pulse().isUp; });
  EXPECT_NEAR(shrink, kShrinkSeconds, kFrame);
  // Compared exactly: the last move has to stop on the target and not pass it, whatever the frame
  // length.
  EXPECT_EQ(host.scale(), (engine::Vec3{0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(host.pulse().TargetScale, (engine::Vec3{0.9f, 0.9f, 0.9f}));

  const double grow = host.secondsUntil([&] { return !host.pulse().isUp; });
  EXPECT_NEAR(grow, kShrinkSeconds, kFrame);
  EXPECT_EQ(host.scale(), (engine::Vec3{1, 1, 1}));
}

TEST(ScalePingPong, RestsAtFullSizeOnlyWithCanWait) {
  struct Case {
    bool canWait;
    float waitTime;
    double rest;  // seconds spent at full size between pulses
  };
  // The third case has a waitTime of 1 s but canWait off, so the time must be ignored.
  for (const Case& c : {Case{true, 0.5f, 0.5}, Case{true, 1.25f, 1.25}, Case{false, 1.0f, 0}}) {
    SCOPED_TRACE(testing::Message() << "canWait " << c.canWait << ", waitTime " << c.waitTime);
    Pulse host(c.canWait, c.waitTime);
    // Three whole pulses: each rest is timed from the frame the tool is back
    // at full size to the frame it starts to shrink again.
    for (int pulse = 0; pulse < 3; ++pulse) {
      host.stepUntil([&] { return host.pulse().isUp; });
      host.stepUntil([&] { return !host.pulse().isUp; });
      ASSERT_EQ(host.scale(), host.pulse().InitialScale);
      // The frame that ends the wait has already shrunk the tool, so one frame is taken off to
      // leave the rest alone.
      const double rest = host.secondsUntil([&] { return !(host.scale() == host.pulse().InitialScale); }) - kFrame;
      EXPECT_NEAR(rest, c.rest, 2 * kFrame) << "pulse " << pulse;
      // canWait is switched off while the tool rests; if it were not set again, only the first
      // pulse would be followed by a rest.
      EXPECT_EQ(host.pulse().canWait, c.canWait) << "armed again for the next rest";
    }
  }
}

TEST(ScalePingPong, TheRestRunsOnRealTimeAndThePulseOnGameTime) {
  Pulse host(true, 0.5f);
  host.step();
  host.stepUntil([&] { return !host.pulse().canScale; });
  // Stopped just as the rest begins, so the 0.5 s can only run out on real time.
  host.engine().time().timeScale = 0;
  host.stepSeconds(0.5 + 2 * kFrame);
  EXPECT_TRUE(host.pulse().canScale) << "the rest is over in real time";
  const engine::Vec3 held = host.scale();
  host.step(30);
  EXPECT_EQ(host.scale(), held) << "no game time, no pulse";
  host.engine().time().timeScale = 1;
  host.step();
  EXPECT_LT(host.scale().x, held.x);
}

TEST(ScalePingPong, DisablingFreezesAndEnablingGoesOn) {
  Pulse host;
  host.step(10);
  host.pulse().setEnabled(false);
  const engine::Vec3 frozen = host.scale();
  host.step(30);
  EXPECT_EQ(host.scale(), frozen);
  host.pulse().setEnabled(true);
  host.step();
  // A single step covers 0.5 / 60, about 0.0083, along the diagonal. A restart from full size or a
  // jump over the disabled 30 frames would give another distance.
  EXPECT_NEAR((frozen - host.scale()).magnitude(), 0.5 * kFrame, 1e-6) << "one step on from where it stood";
  EXPECT_LT(host.scale().x, frozen.x) << "still shrinking";
}

TEST(ScalePingPong, AToolSwitchedOffWhileRestingPulsesAgainWhenBack) {
  Pulse host(true, 0.5f);
  host.step();
  // Both flags off mark the middle of a rest: the pulse is held and canWait has been used up.
  host.stepUntil([&] { return !host.pulse().canScale && !host.pulse().canWait; });  // resting
  host.object("Comb").setActive(false);
  host.stepSeconds(1);
  host.object("Comb").setActive(true);
  // The second spent switched off does not count towards the rest, which starts again from zero.
  const double rest = host.secondsUntil([&] { return host.scale().x < 1; });
  EXPECT_NEAR(rest, 0.5, 3 * kFrame) << "a whole rest, then the pulse";
}

// ------------------------------------------------------------ rotation

TEST(RotateCircle, TurnsItsTargetAtRotationSpeedInGameTime) {
  PropsHost host("Pulse");
  LogCapture log;
  host.step();
  const float before = host.object("Wheel/Rim").localEuler().z;
  host.step(60);
  // 350° + 90°/s for one second: within one turn, at 80°.
  EXPECT_NEAR(host.object("Wheel/Rim").localEuler().z, std::fmod(before + 90.0f, 360.0f), 1e-3);
  // The first step has already turned the rim by 90 / 60 = 1.5°, so the turn checked above runs
  // from 351.5° to 441.5°, which wraps to 81.5°.
  EXPECT_NEAR(before, 350 + 90 * kFrame, 1e-3);

  host.engine().time().timeScale = 0;
  const float paused = host.object("Wheel/Rim").localEuler().z;
  host.step(30);
  EXPECT_EQ(host.object("Wheel/Rim").localEuler().z, paused);
  EXPECT_TRUE(log.lines.empty()) << "a wheel without a target does nothing, quietly";
}

// ------------------------------------------------------------ one-line components

TEST(SalonProps, OperationsBoundInTheSceneDoTheirOneThing) {
  PropsHost host("Props");
  host.step();
  std::vector<std::string> info;
  const int listener = engine::addLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Info) info.emplace_back(text);
  });
  auto playing = [&](const char* path) { return host.component<engine::AudioSource>(path).isPlaying(); };
  auto animatorOn = [&](const char* path) { return host.component<engine::Animator>(path).enabled(); };
  auto active = [&](const char* path) { return host.object(path).activeSelf(); };
  struct Case {
    const char* object;
    const char* op;
    std::function<bool()> done;
  };
  // The cases share one scene and run in this order: stopping the cards' sound means something
  // only after it was started, and the slice must play before it is switched off.
  const Case cases[] = {
      {"Cards", "AnimationPlaySound", [&] { return playing("Cards"); }},
      {"Cards", "AnimationStopSound", [&] { return !playing("Cards"); }},
      {"Banner", "animationOFF",
       [&] { return !animatorOn("Banner") && std::find(info.begin(), info.end(), "OFF") != info.end(); }},
      {"SplashCaller", "WhiteSplashAnim", [&] { return animatorOn("Splash"); }},
      {"Coin", "CoinAnimationHAndle", [&] { return !active("Coin"); }},
      {"Slice", "PlayCollide", [&] { return playing("Slice"); }},
      {"Slice", "ObjectOff", [&] { return !active("Slice"); }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(engine::callOperation(host.object(c.object), "", c.op, 0)) << c.op;
    EXPECT_TRUE(c.done()) << c.object << " " << c.op;
  }
  // The listener holds a reference to the local list info, so it must be gone before the test
  // returns.
  engine::removeLogListener(listener);
}

TEST(SalonProps, AnimationOffWithoutAnAnimatorIsLogged) {
  PropsHost host("Props");
  host.step();
  LogCapture log;
  // The call still returns true: the operation was found and ran, and the missing Animator is only
  // logged.
  EXPECT_TRUE(engine::callOperation(host.object("Plain"), "", "animationOFF", 0));
  EXPECT_TRUE(log.contains("Animationoff on 'Plain': no Animator"));
}

TEST(SalonProps, ACoinAnimationSwitchesItselfOffAtItsEnd) {
  PropsHost host("Props");
  host.object("FlyingCoin").setActive(true);
  host.stepSeconds(0.4);
  // The two checks bracket the end of the animation, which must fall between 0.4 and 0.6 s.
  EXPECT_TRUE(host.object("FlyingCoin").activeSelf());
  host.stepSeconds(0.2);
  EXPECT_FALSE(host.object("FlyingCoin").activeSelf());
}

}  // namespace
