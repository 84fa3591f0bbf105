// The camera fits the reference screen into any output, with bars.
#include <gtest/gtest.h>

#include "engine/gfx/camera.h"

namespace engine {
namespace {

TEST(Camera, FitsTheReferenceScreenAndCentresIt) {
  struct Case { int w, h; float scale; Vec2 offset; };
  const Case cases[] = {
      {1920, 1080, 1, {0, 0}},
      {1280, 720, 2.0f / 3, {0, 0}},
      {1280, 1024, 2.0f / 3, {0, 152}},   // taller: bars top and bottom
      {2560, 1080, 1, {320, 0}},          // wider: bars left and right
      {3840, 2160, 2, {0, 0}},
  };
  for (const Case& c : cases) {
    Camera camera(c.w, c.h);
    EXPECT_FLOAT_EQ(camera.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(camera.offset().x, c.offset.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(camera.offset().y, c.offset.y, 1e-3) << c.w << "x" << c.h;
  }
}

TEST(Camera, MapsWorldToOutputAndBack) {
  Camera camera(1280, 1024);
  struct Case { Vec2 world, output; };
  const Case cases[] = {
      {{0, 0}, {640, 512}},            // the world's origin is the picture's centre
      {{-960, 540}, {0, 152}},         // top-left corner of the reference screen
      {{960, -540}, {1280, 872}},      // bottom-right
      {{-600, 300}, {240, 312}},       // y up in the world, down in the output
  };
  for (const Case& c : cases) {
    const Vec2 out = camera.worldToOutput(c.world);
    EXPECT_NEAR(out.x, c.output.x, 1e-3);
    EXPECT_NEAR(out.y, c.output.y, 1e-3);
    const Vec2 back = camera.outputToWorld(c.output);
    EXPECT_NEAR(back.x, c.world.x, 1e-3);
    EXPECT_NEAR(back.y, c.world.y, 1e-3);
  }
  const Vec2 reference = camera.outputToReference({640, 152});
  EXPECT_NEAR(reference.x, 960, 1e-3);
  EXPECT_NEAR(reference.y, 0, 1e-3);
}

TEST(Camera, TellsThePictureFromTheBars) {
  Camera camera(1280, 1024);
  EXPECT_TRUE(camera.showsReference({640, 512}));
  EXPECT_TRUE(camera.showsReference({0, 152}));
  EXPECT_FALSE(camera.showsReference({640, 151}));
  EXPECT_FALSE(camera.showsReference({640, 872}));
  EXPECT_FALSE(camera.showsReference({-1, 512}));
}

}  // namespace
}  // namespace engine
