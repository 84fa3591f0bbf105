// Salon tools: following the finger, the looks of a held tool, and what each
// tool does to the hair it touches. Contacts are made as a player makes them:
// press on the tool, move the finger over the target, lift. The pointer is a
// finger: a move with the button up (a hovering mouse) moves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/core/process_context.h"
#include "engine/core/registry.h"
#include "engine/core/screen_space.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/ui/image.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "game/game_types.h"
#include "game/salon/drag.h"
#include "game/salon/player_items.h"
#include "game/salon/scale_ping_pong.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
// gtest finds PrintTo through the argument's namespace, so it has to stand in engine beside Color.
// Without it a failed colour check would print raw bytes.
void PrintTo(const Color& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace engine

namespace {

using testing_support::LogCapture;
using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/drag";

// Every log line, info included ("done", "LeftHair").
struct LogLines {
  // The listener holds a pointer to this object, so a LogLines must stay where it was made: a copy
  // or a move would leave the listener pointing at the old one. The destructor takes the listener
  // off again before lines goes away.
  LogLines() {
    id = engine::addLogListener([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  }
  ~LogLines() { engine::removeLogListener(id); }
  // Compares whole lines, so a longer line that merely contains the text is not counted.
  int count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }
  std::vector<std::string> lines;
  int id;
};

// The salon of tests/fixtures/drag: every tool under "Tools", switched off
// until a test takes it up.
struct Salon : TestHost {
  explicit Salon(const std::string& scene = "Salon", const std::function<void()>& atLaunch = {})
      : TestHost(kContent, registerGameTypes) {
    // Runs once the host exists but before the scene loads, so settings stored here are already in
    // place when the scene's objects start.
    if (atLaunch) atLaunch();
    if (!load(scene)) throw std::runtime_error("the scene " + scene + " did not load");
  }

  // Switches the tool on and gives it its first frame.
  Drag& take(const std::string& name) {
    object("Tools/" + name).setActive(true);
    // Lets the tool start up before it is pressed. A contact made earlier behaves differently, as
    // the dryer's first-frame case shows.
    step();
    return component<Drag>("Tools/" + name);
  }
  // The finger goes over the target; the contact is seen the frame after.
  void over(const std::string& target) {
    move(target);
    step();
  }
  // Press on the tool, over each target in turn, lift.
  Drag& treat(const std::string& tool, const std::vector<std::string>& targets) {
    // Does a whole treatment with one tool. The tool stays switched on after the lift, so a test
    // can still read its state through the returned reference.
    Drag& drag = take(tool);
    press("Tools/" + tool);
    for (const std::string& t : targets) over(t);
    release();
    return drag;
  }
  void moveTo(engine::Vec2 world) {
    // Tests think in world positions while the pointer works in reference coordinates, so the
    // point is converted first. A tool follows this move only if a press came before it.
    pointer().move(engine::worldToReference(world));
    step();
  }
  engine::Vec2 at(const std::string& path) {
    const engine::Vec3 w = object(path).worldPosition();
    return {w.x, w.y};
  }

  // Counts over the whole play log of this host, so the result is a running total and not what is
  // sounding now.
  int played(const std::string& clip) {
    const auto& log = engine().service<engine::Audio>().playLog();
    return static_cast<int>(std::count(log.begin(), log.end(), clip));
  }
  bool active(const std::string& path) { return object(path).activeSelf(); }
  bool imageOn(const std::string& path) { return component<engine::Image>(path).enabled(); }
  bool triggerOn(const std::string& path) { return component<engine::BoxCollider2D>(path).enabled(); }
  engine::Animator& anim(const std::string& path) { return component<engine::Animator>(path); }
  engine::ParticleSystem& fx(const std::string& path) { return component<engine::ParticleSystem>(path); }
};

// For example, patch(3) is "Foam/P3/Soap".
std::string patch(int i) { return "Foam/P" + std::to_string(i) + "/Soap"; }

// --- following the finger

TEST(Drag, FollowsTheFingerAndStaysWhereItIsLifted) {
  Salon salon;
  Drag& comb = salon.take("Comb");
  engine::GameObject& tool = comb.gameObject();
  // Following the finger may change x and y alone, so the depth is noted here and expected after
  // each move.
  const float z = tool.worldPosition().z;
  salon.press("Tools/Comb");
  for (engine::Vec2 p : {engine::Vec2{-300, 120}, {40, -200}, {610, 75}}) {
    salon.moveTo(p);
    EXPECT_EQ(tool.worldPosition(), (engine::Vec3{p.x, p.y, z}));
  }
  // Lifted where the last move did not reach: the tool goes to the lift.
  salon.pointer().release(engine::worldToReference({500, 20}));
  salon.step(10);
  EXPECT_EQ(tool.worldPosition(), (engine::Vec3{500, 20, z}));
  salon.moveTo({-100, -100});
  EXPECT_EQ(tool.worldPosition(), (engine::Vec3{500, 20, z})) << "a hovering mouse carries nothing";
}

TEST(Drag, AHoveringPointerTouchesNothing) {
  Salon salon;
  Drag& shampoo = salon.take("ShampoDrag");
  const engine::Vec3 rest = shampoo.gameObject().worldPosition();
  salon.over(patch(1));
  // A contact is seen the frame after the move, so one more frame makes sure the checks below are
  // not simply too early.
  salon.step();
  EXPECT_EQ(shampoo.gameObject().worldPosition(), rest);
  EXPECT_FALSE(salon.imageOn(patch(1)));
  EXPECT_EQ(salon.played("audio/soap.wav"), 0);
}

// A finger on the glass anywhere but on a control picks the switched-on tool
// up there, as if it had pressed the tool: the tool comes under the finger,
// its pick-up runs on every component (the looks, the tap, the scene's
// PointerEventTrigger, here re-arming the tool-sound latch), and it works
// as it is moved.
TEST(Drag, APressPicksTheToolUpUnlessAControlTakesIt) {
  struct Case {
    const char* where;
    bool picksUp;
  };
  // "Clear" is a spot with no tool on it, yet the press there must still pick the towel up.
  // "Canvas/Pause" is a control and keeps the press for itself.
  for (const Case& c : {Case{"Tools/Towel", true}, Case{"Clear", true}, Case{"Canvas/Pause", false}}) {
    SCOPED_TRACE(c.where);
    Salon salon;
    // Disarmed first, so that the 1 expected below can only have been written by the trigger's
    // call during the press.
    engine::settings().setInt("Sound", 0);
    Drag& towel = salon.take("Towel");
    engine::GameObject& tool = towel.gameObject();
    const engine::Vec3 rest = tool.worldPosition();
    // Worked out before the press, because pressing moves the towel and its point would no longer
    // be the one touched.
    const engine::Vec2 finger = engine::referenceToWorld(salon.pointOf(c.where));

    salon.press(c.where);
    EXPECT_EQ(salon.pointer().pressedObject() == &tool, c.picksUp);
    const engine::Vec3 underFinger{finger.x, finger.y, rest.z};
    EXPECT_EQ(tool.worldPosition(), c.picksUp ? underFinger : rest);
    EXPECT_EQ(salon.active("Tools/Towel/DownHint"), c.picksUp);
    EXPECT_EQ(salon.active("Tools/Towel/UpHint"), !c.picksUp);
    EXPECT_EQ(salon.played("audio/tap.wav"), c.picksUp ? 1 : 0);
    EXPECT_EQ(engine::settings().getInt("Sound", 0), c.picksUp ? 1 : 0) << "the trigger's bound call";

    salon.over("Head/Hair");
    // The first contact of a picked-up towel writes 0.01. A towel left at rest leaves the
    // parameter at 0, although the finger crosses the same hair.
    EXPECT_EQ(salon.anim("Head/Hair").getFloat("HairaValue"), c.picksUp ? 0.01f : 0) << "it works as it is moved";
    salon.release();
    EXPECT_EQ(salon.active("Tools/Towel/UpHint"), true);
  }
}

// Switched on with the button up, a tool waits where the scene put it until
// the next press, also after it was last let go elsewhere; switched on under
// a finger already on the salon, it follows that finger.
TEST(Drag, ASwitchedOnToolWaitsAtItsScenePlaceUnlessAFingerIsDown) {
  struct Case {
    const char* name;
    std::optional<std::string> heldOn;
    bool follows;
  };
  for (const Case& c : {Case{"button up", std::nullopt, false}, Case{"held on the salon", "Clear", true},
                        Case{"held on a control", "Canvas/Pause", false}}) {
    SCOPED_TRACE(c.name);
    Salon salon;
    // Taken from the parent, where the comb sits in the scene, so carrying the comb about does not
    // change the expected place.
    const engine::Vec2 scenePlace = salon.at("Tools");
    Drag& comb = salon.take("Comb");
    // Carries the comb away and lets it go at (300, -200) before switching it off, so that staying
    // at the last place and going back to the scene's place give different results.
    salon.press("Tools/Comb");
    salon.moveTo({300, -200});
    salon.release();
    comb.gameObject().setActive(false);

    // The press comes while the comb is still off, so the comb receives no press of its own and
    // has to notice a finger that is already down.
    if (c.heldOn) salon.press(*c.heldOn);
    comb.gameObject().setActive(true);
    salon.step();
    const engine::Vec2 expected = c.follows ? salon.at(*c.heldOn) : scenePlace;
    EXPECT_NEAR(salon.at("Tools/Comb").x, expected.x, 0.01);
    EXPECT_NEAR(salon.at("Tools/Comb").y, expected.y, 0.01);
    // A further move tells following apart from a single jump: a comb that follows reaches (-200,
    // 100), and one whose finger is on a control stays put.
    if (c.heldOn) {
      salon.moveTo({-200, 100});
      const engine::Vec2 now = c.follows ? engine::Vec2{-200, 100} : scenePlace;
      EXPECT_NEAR(salon.at("Tools/Comb").x, now.x, 0.01);
      EXPECT_NEAR(salon.at("Tools/Comb").y, now.y, 0.01);
    }
  }
}

// --- the looks of a held tool

TEST(Drag, PressAndReleaseSwitchTheHeldLooks) {
  Salon salon;
  Drag& towel = salon.take("Towel");
  auto& pulse = salon.component<ScalePingPong>("Tools/Towel");
  // Reads the drawing order of the tool and of its shadow afresh at each call. Both go to 20 while
  // the tool is held, above their resting 5, and they must change together.
  auto orders = [&] {
    return std::vector<int>{salon.component<engine::SpriteRenderer>("Tools/Towel").order,
                            salon.component<engine::SpriteRenderer>("Tools/Towel/Shadow").order};
  };
  EXPECT_TRUE(salon.active("Tools/Towel/UpHint"));
  EXPECT_FALSE(salon.active("Tools/Towel/DownHint"));
  EXPECT_FALSE(towel.m_Animator->enabled()) << "the tool's working animation waits for a press";

  salon.press("Tools/Towel");
  EXPECT_EQ(orders(), (std::vector<int>{20, 20})) << "hidden parts too";
  EXPECT_FALSE(pulse.enabled());
  EXPECT_TRUE(salon.active("Tools/Towel/DownHint"));
  EXPECT_FALSE(salon.active("Tools/Towel/UpHint"));
  EXPECT_TRUE(towel.m_Animator->enabled());
  EXPECT_TRUE(salon.fx("Tools/Towel/Fx").isEmitting());
  EXPECT_EQ(salon.played("audio/tap.wav"), 1);

  salon.release();
  EXPECT_EQ(orders(), (std::vector<int>{5, 5}));
  EXPECT_TRUE(pulse.enabled());
  EXPECT_FALSE(salon.active("Tools/Towel/DownHint"));
  EXPECT_TRUE(salon.active("Tools/Towel/UpHint"));
  EXPECT_FALSE(towel.m_Animator->enabled());
  EXPECT_FALSE(salon.fx("Tools/Towel/Fx").isEmitting());
}

TEST(Drag, TouchingHidesTheHeldHintAndLeavingBringsItBack) {
  Salon salon;
  salon.take("Towel");
  salon.press("Tools/Towel");
  // Entering and staying are two different frames, and the hint must be hidden after both.
  salon.over("Head/Hair");  // enters
  salon.step();             // stays
  EXPECT_FALSE(salon.active("Tools/Towel/DownHint"));
  EXPECT_TRUE(salon.fx("Tools/Towel/Fx").isEmitting());
  // Nothing is touched at "Clear" but the finger is still down, so the held hint returns instead
  // of the resting one.
  salon.over("Clear");
  EXPECT_TRUE(salon.active("Tools/Towel/DownHint"));
  EXPECT_FALSE(salon.fx("Tools/Towel/Fx").isEmitting()) << "leaving a contact stops the tool's particles";
}

TEST(Drag, SwitchingOffPutsTheToolAwayAndOnBringsItBack) {
  Salon salon;
  Drag& towel = salon.take("Towel");
  salon.press("Tools/Towel");
  engine::GameObject& tool = salon.object("Tools/Towel");
  // Switched off in the middle of a hold, with no release before it, so switching off must itself
  // end the held looks.
  tool.setActive(false);
  EXPECT_FALSE(salon.active("Tools/Towel/DownHint"));
  EXPECT_FALSE(salon.active("Tools/Towel/UpHint"));
  EXPECT_FALSE(towel.boxCollider->enabled());
  EXPECT_FALSE(salon.imageOn("Tools/Towel/DownHint/Arrow")) << "an indicator's image may sit on a child";
  EXPECT_FALSE(salon.imageOn("Tools/Towel/UpHint"));

  // The finger has still not been lifted, yet the tool returns with its resting looks: the working
  // animation is off and the pulse is on.
  tool.setActive(true);
  EXPECT_TRUE(towel.boxCollider->enabled());
  EXPECT_TRUE(salon.imageOn("Tools/Towel/DownHint/Arrow"));
  EXPECT_TRUE(salon.imageOn("Tools/Towel/UpHint"));
  EXPECT_FALSE(towel.m_Animator->enabled());
  EXPECT_TRUE(salon.component<ScalePingPong>("Tools/Towel").enabled());
}

TEST(Drag, DisableObjectsPutsTheToolOutOfPlayUntilItIsSwitchedOnAgain) {
  Salon salon;
  Drag& towel = salon.take("Towel");
  // Called by component and operation name, the way a scene's event would reach it, so renaming
  // either breaks this test as well as such a scene.
  ASSERT_TRUE(engine::callOperation(towel.gameObject(), "Drag", "DisableObjects", 0));
  EXPECT_FALSE(towel.boxCollider->enabled());
  EXPECT_FALSE(salon.active("Tools/Towel/UpHint"));
  salon.press("Tools/Towel");
  EXPECT_FALSE(salon.active("Tools/Towel/DownHint")) << "a press needs the box the tool has lost";
  salon.release();
  // Releasing the finger does not give the box back; switching the tool off and on does.
  salon.object("Tools/Towel").setActive(false);
  salon.object("Tools/Towel").setActive(true);
  EXPECT_TRUE(towel.boxCollider->enabled());
}

// --- the shower and the scissors: consumed targets

TEST(Drag, ShowerWashesEachPatchAwayAndCountsThem) {
  Salon salon;
  Drag& shower = salon.take("Shawer");
  salon.press("Tools/Shawer");
  for (int i = 1; i <= 5; ++i) {
    salon.over(patch(i));
    // Each patch counts once, as its trigger goes off with the contact. The count rises from 1 to
    // 5 over the five patches.
    EXPECT_EQ(shower.didTrigger, i);
    EXPECT_FALSE(salon.triggerOn(patch(i))) << "a washed patch cannot be washed again";
  }
  // The fifth contact ends the spray of the tool itself, while the water of the props goes on
  // running.
  EXPECT_FALSE(salon.fx("Tools/Shawer/Fx").isEmitting()) << "the tool's particles are off after the fifth";
  EXPECT_TRUE(salon.fx("Props/Water").isEmitting());
  EXPECT_EQ(salon.component<engine::AudioSource>("Tools/Shawer/Tap").clip.path(), "audio/shower.wav");
  // Five contacts give one sound: the first uses up the latch and nothing arms it again in this
  // test.
  EXPECT_EQ(salon.played("audio/shower.wav"), 1) << "the latch lets the first contact be heard";

  // The patches slide down to y = -781 and are then switched off. The wait lets the last of them
  // finish too.
  salon.step(30);  // 0.5 s since the last contact
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(salon.object(patch(i)).worldPosition().y, -781) << i;
    EXPECT_FALSE(salon.active(patch(i))) << i;
  }

  salon.release();
  // The count belongs to one spell of use, so switching the tool off and on starts it again from
  // 0.
  salon.object("Tools/Shawer").setActive(false);
  salon.object("Tools/Shawer").setActive(true);
  EXPECT_EQ(shower.didTrigger, 0);
}

TEST(Drag, ScissorsCutAStrandThatFallsAndVanishes) {
  // Declared before the salon, so it hears the load as well and is destroyed after the salon,
  // still listening while the scene is taken down.
  LogLines log;
  Salon salon;
  Drag& scissor = salon.take("Scissor");
  salon.press("Tools/Scissor");
  salon.over("Strands/S1/CuttingHair");
  EXPECT_TRUE(salon.imageOn("Strands/S1/CuttingHair"));
  EXPECT_FALSE(salon.triggerOn("Strands/S1/CuttingHair"));
  EXPECT_EQ(scissor.didTrigger, 1);
  EXPECT_EQ(salon.played("audio/scissor.wav"), 1);

  engine::GameObject& strand = salon.object("Strands/S1/CuttingHair");
  // Half a second into the fall the strand is somewhere between 0 and -945; after another half it
  // rests at -945 and its picture goes off.
  salon.step(30);
  EXPECT_LT(strand.localPosition().y, 0);
  EXPECT_GT(strand.localPosition().y, -945);
  EXPECT_TRUE(salon.imageOn("Strands/S1/CuttingHair")) << "visible while it falls";
  salon.step(30);
  EXPECT_FLOAT_EQ(strand.localPosition().y, -945);
  EXPECT_FALSE(salon.imageOn("Strands/S1/CuttingHair"));
  EXPECT_TRUE(strand.activeSelf()) << "only its picture goes";

  EXPECT_EQ(log.count("done"), 0);
  // The count goes from 1 to 2 here, which meets the scissors' total, so the line "done" appears
  // now and not after the first cut.
  salon.over("Strands/S2/CuttingHair");
  EXPECT_EQ(scissor.didTrigger, 2);
  EXPECT_EQ(log.count("done"), 1) << "totalTriggers 2 reached";
}

// --- hair parameters

TEST(Drag, HairParametersTakeTheToolsOwnSteps) {
  struct Case {
    const char* name;
    const char* tool;
    std::map<std::string, float> before;  // set on the hair first
    int contacts;
    // Just the parameters listed here are compared, so a row can leave the others out.
    std::map<std::string, float> after;
  };
  // Made by adding the step twice, as two contacts do, because the results are compared exactly
  // and not within a tolerance.
  const float twice = 0.01f + 0.01f;
  // Each tool keeps a running value and writes it to the hair, so hair at 5 drops to 0.01 after
  // one towel contact. A parameter already at 10 is left alone by towel and comb. The lotion still
  // writes at exactly 10, giving 0.1, and leaves 10.5 as it is. The lotion steps by 0.1, apart
  // from UpperStraightHair, which steps by 0.01.
  const std::vector<Case> cases = {
      {"towel", "Towel", {}, 1,
       {{"HairaValue", 0.01f}, {"LeftHair", 0.01f}, {"UpperHair", 0.01f}, {"UpperHair1", 0.01f}, {"UpperHair2", 0.01f}}},
      {"towel on dry hair", "Towel", {{"HairaValue", 10}}, 1,
       {{"HairaValue", 10}, {"LeftHair", 0.01f}, {"UpperHair", 0.01f}, {"UpperHair1", 0.01f}, {"UpperHair2", 0.01f}}},
      {"the tool's value is written, not the hair's", "Towel", {{"LeftHair", 5}}, 1, {{"LeftHair", 0.01f}}},
      {"two towel contacts", "Towel", {}, 2, {{"HairaValue", twice}, {"UpperHair2", twice}}},
      {"comb", "Comb", {{"CombHair2", 10}}, 1,
       {{"CombHair", 0.01f}, {"CombHair1", 0.01f}, {"CombHair2", 10}, {"CombHair3", 0.01f}}},
      {"lotion", "StraightLotion", {}, 1,
       {{"StraightHair", 0.1f}, {"StraightHair1", 0.1f}, {"StraightHair2", 0.1f}, {"UpperStraightHair", 0.01f},
        {"UpperStraightHair1", 0.1f}, {"UpperStraightHair2", 0.1f}}},
      {"lotion lets a parameter at 10 take one more step", "StraightLotion", {{"StraightHair1", 10}}, 1,
       {{"StraightHair1", 0.1f}}},
      {"lotion stops above 10", "StraightLotion", {{"StraightHair1", 10.5f}}, 1, {{"StraightHair1", 10.5f}}},
      {"the towel leaves the comb's alone", "Towel", {}, 1, {{"CombHair", 0}, {"StraightHair", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogLines log;
    Salon salon;
    engine::Animator& hair = salon.anim("Head/Hair");
    for (const auto& [parameter, value] : c.before) hair.setFloat(parameter, value);
    salon.take(c.tool);
    salon.press("Tools/" + std::string(c.tool));
    for (int i = 0; i < c.contacts; ++i) {
      // Going to an empty spot first ends the contact before, so each pass enters the hair anew
      // and counts as one step.
      salon.over("Clear");
      salon.over("Head/Hair");
    }
    for (const auto& [parameter, value] : c.after) EXPECT_EQ(hair.getFloat(parameter), value) << parameter;
    if (std::string(c.tool) == "Towel") {
      EXPECT_EQ(log.count("LeftHair"), c.contacts);
    }
  }
}

TEST(Drag, TowelStartsItsOwnAnimationOnlyOnWetHair) {
  // Not held but laid on the hair, so only the contact can switch the animation on.
  for (float haira : {0.0f, 10.0f}) {
    SCOPED_TRACE(haira);
    Salon salon;
    salon.anim("Head/Hair").setFloat("HairaValue", haira);
    salon.take("Towel");
    // A press would switch the animation on by itself, so the towel is placed on the hair without
    // one. At 0 the hair is wet and the contact starts the animation; at 10 it counts as dry and
    // the animation stays off.
    salon.object("Tools/Towel").setWorldPosition(salon.object("Head/Hair").worldPosition());
    // Two frames, since the first one may pass before the contact is seen.
    salon.step(2);
    EXPECT_EQ(salon.anim("Tools/Towel").enabled(), haira < 10);
  }
}

// --- colour bottles

TEST(Drag, BottlesTintTheHairTheyTouch) {
  const engine::Color untouched{1, 1, 1, 1};
  struct Case {
    const char* bottle;
    const char* target;
    engine::Color color;
    bool sprays;
  };
  // Hair and Hair2 take the colour of the bottle, compared exactly, with one spray sound. The
  // fringe takes none: it keeps its white and no sound is played.
  for (const Case& c : {
           Case{"GreenBottle", "Head/Hair", {0, 1, 0, 1}, true},
           Case{"OrangeBottle", "Head/Hair", {1, 0.64f, 0, 1}, true},
           Case{"PinkBottle", "Head/Hair", {0.9f, 0.02f, 0.9f, 1}, true},
           Case{"PurpleBottle", "Head/Hair", {0.5f, 0.1f, 0.8f, 1}, true},
           Case{"yellowBottle", "Head/Hair", {1, 0.92f, 0.016f, 1}, true},
           Case{"GreenBottle", "Head/Hair2", {0, 1, 0, 1}, true},
           Case{"PinkBottle", "Head/Fringe", untouched, false},
       }) {
    SCOPED_TRACE(std::string(c.bottle) + " on " + c.target);
    Salon salon;
    salon.treat(c.bottle, {c.target});
    EXPECT_EQ(salon.component<engine::Image>(c.target).color(), c.color);
    EXPECT_EQ(salon.played("audio/spray.wav"), c.sprays ? 1 : 0);
  }
}

// --- the dryer

TEST(Drag, DryerSwapsTheWetHairForTheDriedHair) {
  struct Case {
    const char* name;
    const char* scene;
    bool hums;  // sound and drying animation: only once the tool has had a frame
  };
  // The swap of wet hair for dried hair must happen in both cases. The sound and the drying
  // animation need a tool that has already had a frame, so a dryer lying on the hair when the
  // scene starts swaps silently.
  for (const Case& c : {Case{"touching before the tool's first frame", "DryerFirstFrame", false},
                        Case{"held over the hair", "Salon", true}}) {
    SCOPED_TRACE(c.name);
    Salon salon(c.scene);
    std::string target = "DryerHair";
    if (c.hums) {
      // The two scenes keep this object at different paths, and the animation check below needs
      // the right one.
      target = "Head/DryerHair";
      salon.treat("Dryer", {target});
    } else {
      // No press is made here: the contact comes from where the scene placed the dryer, and it
      // falls in the tool's first frame.
      salon.step();  // the dryer was placed over the hair
    }
    EXPECT_FALSE(salon.active("Props/WetHair"));
    EXPECT_TRUE(salon.active("Props/DriedHair"));
    EXPECT_EQ(salon.played("audio/dryer.wav"), c.hums ? 1 : 0);
    EXPECT_EQ(salon.anim(target).enabled(), c.hums);
  }
}

// --- the tool-sound latch

TEST(Drag, AToolSoundPlaysOncePerArming) {
  struct Case {
    std::optional<int> storedAtLaunch;
    bool rearmBetween;
    int plays;
  };
  // With nothing stored the latch counts as armed, so one sound plays. Arming it again between the
  // patches gives two, one for each patch. A stored 0 keeps the first patch silent, and arming
  // then lets just the second be heard.
  for (const Case& c : {Case{std::nullopt, false, 1}, Case{std::nullopt, true, 2}, Case{1, false, 1},
                        Case{0, false, 0}, Case{0, true, 1}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.storedAtLaunch.value_or(-1) << ", re-armed " << c.rearmBetween);
    // The setting is stored before the scene loads, as if left by an earlier run of the game, so
    // the scene must respect it and not arm the latch by itself.
    Salon salon("Salon", [&] {
      if (c.storedAtLaunch) engine::settings().setInt("Sound", *c.storedAtLaunch);
    });
    salon.take("ShampoDrag");
    salon.press("Tools/ShampoDrag");
    salon.over(patch(1));
    if (c.rearmBetween) {
      ASSERT_TRUE(engine::callOperation(salon.object("Props"), "", "UpdatePlayerPref", 0));
    }
    salon.over(patch(2));
    EXPECT_EQ(salon.played("audio/soap.wav"), c.plays);
    // The default of 1 makes a missing setting fail, so this proves that 0 was really stored by
    // the end, whatever the case began with.
    EXPECT_EQ(engine::settings().getInt("Sound", 1), 0);
    EXPECT_TRUE(salon.imageOn(patch(1)) && salon.imageOn(patch(2))) << "foam shows, heard or not";
  }
}

TEST(PlayerItems, UpdatePlayerPrefRearmsClearsTheClipAndStopsTheWater) {
  Salon salon;
  // treat lifts the finger at the end, and the clip and the running water outlast the lift. That
  // gives UpdatePlayerPref something to clear.
  salon.treat("Shawer", {patch(1)});
  auto& sfx = salon.component<engine::AudioSource>("Props/Sfx");
  ASSERT_EQ(sfx.clip.path(), "audio/shower.wav");
  ASSERT_TRUE(salon.fx("Props/Water").isEmitting());
  PlayerItems::Instance()->UpdatePlayerPref();
  // Read with a default of 0, so a setting that was never written cannot pass for an armed latch.
  EXPECT_EQ(engine::settings().getInt("Sound", 0), 1);
  EXPECT_TRUE(sfx.clip.empty());
  EXPECT_FALSE(sfx.isPlaying());
  EXPECT_FALSE(salon.fx("Props/Water").isEmitting());
}

// --- colliders of the scene

TEST(Drag, ColliderManagerSwitchesEveryOtherTriggerOfTheScene) {
  LogCapture errors;
  Salon salon;
  Drag& comb = salon.take("Comb");
  // One trigger each from the hair, the foam, the strands and the dryer's target, to show that the
  // call reaches beyond what a comb works on.
  const std::vector<std::string> others = {"Head/Hair", patch(3), "Strands/S2/CuttingHair", "Head/DryerHair"};
  ASSERT_TRUE(engine::callOperation(comb.gameObject(), "Drag", "ColliderManager", 0));
  for (const std::string& o : others) EXPECT_FALSE(salon.triggerOn(o)) << o;
  EXPECT_TRUE(salon.triggerOn("Tools/Comb")) << "its own stays";
  // The comb gathers its triggers when it starts, and the towel was switched off then. A tool
  // switched on later is therefore not affected by this call.
  EXPECT_TRUE(salon.triggerOn("Tools/Towel")) << "a tool switched off when the comb started is not the comb's";

  // The fringe was among the triggers gathered at the start. Destroying it and letting a frame
  // pass leaves the comb with an entry that is gone, which the next call has to step over.
  salon.engine().destroy(salon.object("Head/Fringe"));
  salon.step();
  comb.ColliderManager(1);
  for (const std::string& o : others) EXPECT_TRUE(salon.triggerOn(o)) << o;
  EXPECT_TRUE(errors.lines.empty()) << "a trigger destroyed since is skipped";
}

// --- what a contact needs

TEST(Drag, WithoutPlayerItemsNoContactActs) {
  LogCapture errors;
  Salon salon;
  // Shows that the first scene does have its props, so the null after the second load means they
  // were cleared away and not that they never existed.
  ASSERT_NE(PlayerItems::Instance(), nullptr);
  ASSERT_TRUE(salon.load("NoProps"));
  EXPECT_EQ(PlayerItems::Instance(), nullptr) << "the props of a scene that has ended are gone";
  salon.step();
  salon.press("ShampoDrag");
  salon.over("P1/Soap");
  // The press and the contact are made as usual, but without the props the foam stays hidden and
  // the log says why.
  EXPECT_FALSE(salon.imageOn("P1/Soap"));
  EXPECT_TRUE(errors.contains("no PlayerItems"));
}

TEST(Drag, ATargetWithoutItsPartStopsThereAndTheToolGoesOn) {
  LogCapture errors;
  Salon salon;
  Drag& scissor = salon.take("Scissor");
  salon.press("Tools/Scissor");
  // This strand has no Image. The sound comes first and is heard; the contact then ends at the
  // missing part, before the trigger is switched off and the cut is counted. So the trigger stays
  // on and the count stays 0.
  salon.over("Bare/CuttingHair");
  EXPECT_TRUE(errors.contains("'Bare/CuttingHair' has no Image"));
  EXPECT_EQ(salon.played("audio/scissor.wav"), 1) << "what comes before the missing part still happens";
  EXPECT_TRUE(salon.triggerOn("Bare/CuttingHair"));
  EXPECT_EQ(scissor.didTrigger, 0);
  // The same tool, still held, then cuts a complete strand, which brings the count to 1 and shows
  // that the broken contact left no lasting effect on it.
  salon.over("Strands/S1/CuttingHair");
  EXPECT_EQ(scissor.didTrigger, 1);
}

}  // namespace
