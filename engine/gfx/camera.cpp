/*
 * Derives one scale and offset from the output size; the conversions in both directions share
 * them, so they stay each other's inverse.
 */
#include "engine/gfx/camera.h"

#include <algorithm>

#include "engine/core/screen_space.h"

namespace engine {

void Camera::setOutputSize(int width, int height) {
  // At least 1, which keeps scale_ above zero for the divisions in outputToReference.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // For 1920 × 1200 the scale is min(1, 1.11) = 1 and the offset (0, 60).
  scale_ = std::min(width_ / kReferenceWidth, height_ / kReferenceHeight);
  offset_ = {(width_ - kReferenceWidth * scale_) / 2, (height_ - kReferenceHeight * scale_) / 2};
}

Vec2 Camera::worldToOutput(Vec2 world) const {
  const Vec2 r = worldToReference(world);
  return {offset_.x + r.x * scale_, offset_.y + r.y * scale_};
}

Vec2 Camera::outputToReference(Vec2 pixel) const {
  return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_};
}

Vec2 Camera::outputToWorld(Vec2 pixel) const { return referenceToWorld(outputToReference(pixel)); }

bool Camera::showsReference(Vec2 pixel) const {
  const Vec2 r = outputToReference(pixel);
  return r.x >= 0 && r.y >= 0 && r.x < kReferenceWidth && r.y < kReferenceHeight;
}

}  // namespace engine
