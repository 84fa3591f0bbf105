// A DrawContext that keeps what it was asked to draw, for tests of drawable
// components' geometry without a renderer.
#pragma once

#include <vector>

#include "engine/gfx/draw_context.h"

namespace testing_support {

struct DrawnQuad {
  const engine::Texture* texture;
  engine::Quad quad;
  engine::QuadUv uv;
  engine::Color tint;
};

class RecordingContext : public engine::DrawContext {
 public:
  void drawQuad(const engine::Texture* texture, const engine::Quad& quad, const engine::QuadUv& uv,
                engine::Color tint) override {
    quads.push_back({texture, quad, uv, tint});
  }
  std::vector<DrawnQuad> quads;
};

}  // namespace testing_support
