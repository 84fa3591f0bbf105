// The one orthographic camera: it shows the 1920 × 1080 reference rectangle,
// scaled uniformly to fit the output and centred, with black bars on the
// sides or at the top and bottom that the rest leaves.
//
// Three spaces: the output's pixels (origin top-left, y down), the reference
// screen (the same, in 1920 × 1080 units) and the world (origin at the centre,
// y up; see screen_space.h).
#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera {
 public:
  Camera(int outputWidth = 1920, int outputHeight = 1080) { setOutputSize(outputWidth, outputHeight); }

  void setOutputSize(int width, int height);
  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }

  // Output pixels per reference pixel.
  float scale() const { return scale_; }
  // Top-left corner of the shown reference rectangle, in output pixels.
  Vec2 offset() const { return offset_; }

  Vec2 worldToOutput(Vec2 world) const;
  Vec2 outputToWorld(Vec2 pixel) const;
  Vec2 outputToReference(Vec2 pixel) const;
  // True when the pixel falls on the picture rather than on a bar.
  bool showsReference(Vec2 pixel) const;

 private:
  int width_ = 0;
  int height_ = 0;
  float scale_ = 1;
  Vec2 offset_{};
};

}  // namespace engine
