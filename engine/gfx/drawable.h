// A component that draws. The renderer draws, each frame, every drawable
// that is active and enabled: first the world (sprites, particles, meshes)
// by sorting order, lowest first, ties in hierarchy order; then the UI
// canvas over it in hierarchy order (later siblings on top).
#pragma once

#include <string>

namespace engine {

class DrawContext;

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(DrawContext& context) = 0;
  // World drawables: the sorting order. Ignored for the canvas.
  virtual int sortingOrder() const { return 0; }
  // True for UI elements, drawn over the world.
  virtual bool onCanvas() const { return false; }
  // The content path of the scene's picture it draws (without loading it),
  // for preparing it ahead; empty when it draws none, or one made at run time.
  virtual std::string picturePath() const { return {}; }
};

}  // namespace engine
