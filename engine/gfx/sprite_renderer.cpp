/*
 * Draws one textured or plain-coloured quad for an object. draw gets its texture from picture(),
 * where a run-time picture wins over the file's, and its extent from drawnSize(), then hands the
 * quad, its texture corners and the colour to the drawing context. The file is loaded on first
 * need and again only after the sprite path changes.
 */
#include "engine/gfx/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/gfx/draw_context.h"
#include "engine/platform/log.h"

namespace engine {

void SpriteRenderer::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, sprite, color);
  v("sortingOrder", order);
  ENGINE_FIELDS(v, flipX, flipY, size, pivot);
}

std::shared_ptr<Texture> SpriteRenderer::picture() {
  if (runtimePicture_) return runtimePicture_;
  // A picture that failed to load is not asked for again every frame; a new
  // path is.
  if (!loadTried_ || loadedPath_ != sprite.path()) {
    loadTried_ = true;
    loadedPath_ = sprite.path();
    loaded_ = sprite.get();
    if (!loaded_ && !sprite.empty())
      logError("SpriteRenderer on '" + gameObject().path() + "': picture '" + sprite.path() + "' is not drawn");
  }
  return loaded_;
}

Vec2 SpriteRenderer::drawnSize() {
  // One non-zero side is enough for `size` to be taken as it stands: {64, 0} has no height, so
  // draw shows nothing.
  if (size.x != 0 || size.y != 0) return size;
  const std::shared_ptr<Texture> p = picture();
  if (!p) return {0, 0};
  return {static_cast<float>(p->width()), static_cast<float>(p->height())};
}

void SpriteRenderer::draw(DrawContext& context) {
  const std::shared_ptr<Texture> p = picture();
  if (!p && !sprite.empty()) return;  // a broken picture is not a coloured box
  const Vec2 s = drawnSize();
  if (s.x == 0 || s.y == 0) return;
  // A 100 x 40 picture with pivot (0.5, 0.5) runs from (-50, -20) to (50, 20) around the object's
  // origin.
  const float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
  const Quad quad = Quad::of(gameObject().worldMatrix(), x0, y0, x0 + s.x, y0 + s.y);
  QuadUv uv;
  if (flipX || flipY) {
    for (Vec2& c : uv.corner) {
      // Mirroring swaps texture corners, 0 for 1, and leaves the quad and its pivot where they
      // were.
      if (flipX) c.x = 1 - c.x;
      if (flipY) c.y = 1 - c.y;
    }
  }
  context.drawQuad(p.get(), quad, uv, color);
}

}  // namespace engine
