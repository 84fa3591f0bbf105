// The screens' small decorations: the rotator, the flare's tumble and the
// row that comes back to its place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "game/game_types.h"
#include "game/side/object_rotator.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/side";

struct DecorationsHost : TestHost {
  DecorationsHost() : TestHost(kContent, registerGameTypes) {
    // Throws because a fatal gtest assertion cannot be used in a constructor; the exception fails
    // the test before it looks up missing objects.
    if (!load("Decorations")) throw std::runtime_error("the decorations fixture did not load");
  }
};

// How far apart two angles are, in degrees, whole turns left out.
float turnApart(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

void expectAngles(engine::Vec3 got, engine::Vec3 want, const std::string& what) {
  EXPECT_LT(turnApart(got.x, want.x), 0.01f) << what << ": x " << got.x;
  EXPECT_LT(turnApart(got.y, want.y), 0.01f) << what << ": y " << got.y;
  EXPECT_LT(turnApart(got.z, want.z), 0.01f) << what << ": z " << got.z;
}

TEST(ObjectRotator, TurnsItsAxisFromZeroAndKeepsTheOtherAngles) {
  using Axis = ObjectRotator::Axis;
  struct Case { const char* name; Axis axis; float speed; int seconds; engine::Vec3 angles; };
  // The scene sets Sparkle at (10, 20, 30). The turned axis leaves its scene angle behind and
  // counts from zero, so y at 90/s reads 90 after a second, not 110. After 4 s it has made 360
  // degrees, which equals 0.
  const Case cases[] = {
      {"y at 90/s for 1 s", Axis::Y, 90, 1, {10, 90, 30}},
      {"y at 90/s for 4 s: a whole turn", Axis::Y, 90, 4, {10, 0, 30}},
      {"z at 90/s for 1 s", Axis::Z, 90, 1, {10, 20, 90}},
      {"x backwards for 1 s", Axis::X, -45, 1, {-45, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecorationsHost host;
    auto& rotator = host.component<ObjectRotator>("Sparkle");
    rotator.RotateAxis = c.axis;
    rotator.RotarSpeed = c.speed;
    host.stepSeconds(c.seconds);
    expectAngles(host.object("Sparkle").localEuler(), c.angles, c.name);
  }
}

TEST(ObjectRotator, StaysWithinOneTurnOverALongRun) {
  for (float speed : {12345.0f, -12345.0f}) {
    SCOPED_TRACE(speed);
    DecorationsHost host;
    host.component<ObjectRotator>("Sparkle").RotarSpeed = speed;
    // At 60 frames a second this is 20 s, or about 685 turns at 12345 degrees a second. The angle
    // is read after each frame, so it may not leave the range even briefly.
    for (int i = 0; i < 1200; ++i) {
      host.step();
      const float y = host.object("Sparkle").localEuler().y;
      ASSERT_GT(y, -360.0f);
      ASSERT_LT(y, 360.0f);
    }
  }
}

TEST(RotateFlareHolder, TumblesAboutItsThreeAxesAtItsRates) {
  struct Case { int seconds; engine::Vec3 angles; };
  // The rates are -30, -60 and -12 degrees a second. After 30 s that makes -900, -1800 and -360,
  // which without whole turns are -180, 0 and 0.
  for (const Case& c : {Case{1, {-30, -60, -12}}, Case{6, {-180, 0, -72}}, Case{30, {-180, 0, 0}}}) {
    SCOPED_TRACE(c.seconds);
    DecorationsHost host;
    host.stepSeconds(c.seconds);
    const engine::Vec3 a = host.object("Flare").localEuler();
    expectAngles(a, c.angles, std::to_string(c.seconds) + " s");
    // expectAngles ignores whole turns, so an angle that grew without end would pass it; the raw
    // values need this bound of their own.
    for (float v : {a.x, a.y, a.z}) EXPECT_LT(std::fabs(v), 360.0f) << "within one turn";
  }
}

TEST(ScrollerManager, PutsTheRowBackWhereItStartedWhenEnabledAgain) {
  struct Case { const char* name; bool started; engine::Vec3 end; };
  // The first frame is when the row notes its place. With it, switching off and on undoes the move
  // to (0, 50, 0); without it, nothing is noted and the row stays where it was moved.
  for (const Case& c : {Case{"after its start: back in place", true, {300, -120, 0}},
                        Case{"before its start: nothing to go back to", false, {0, 50, 0}}}) {
    SCOPED_TRACE(c.name);
    DecorationsHost host;
    if (c.started) host.step();
    engine::GameObject& row = host.object("Row");
    row.setWorldPosition({0, 50, 0});
    row.setActive(false);
    row.setActive(true);
    EXPECT_EQ(row.worldPosition(), c.end);
  }
}

}  // namespace
