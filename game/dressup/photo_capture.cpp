/*
 * Reads the drawn screen back and works out how large an image shows it, so that a copy can be
 * made at that size. The readback and the measuring share no state; the panel routine runs apart
 * from both and prepares pictures and read memory ahead of the first photo.
 */
#include "game/dressup/photo_capture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/platform/log.h"
#include "game/screens/prepared_panels.h"

ScreenPhoto captureScreenPhoto(engine::Renderer& renderer, const std::string& who) {
  ScreenPhoto photo;
  photo.screen = renderer.readScreenPixels();
  if (!photo.screen) engine::logError(who + ": the screen could not be read back; no photo");
  return photo;
}

PhotoShownSize photoShownSize(const engine::Image* image, const engine::Renderer& renderer) {
  if (!image) return {};
  const engine::UiRect* rect = image->gameObject().getComponent<engine::UiRect>();
  if (!rect) return {};
  const engine::Quad quad = rect->worldQuad();
  const engine::Camera& camera = renderer.camera();
  float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (const engine::Vec2& corner : quad.corner) {
    const engine::Vec2 at = camera.worldToOutput(corner);
    x0 = std::min(x0, at.x), x1 = std::max(x1, at.x);
    y0 = std::min(y0, at.y), y1 = std::max(y1, at.y);
  }
  float w = x1 - x0, h = y1 - y0;
  // Negated so that a NaN size is turned away too; a side under one pixel would be cut to 0 by the
  // casts below.
  if (!(w >= 1 && h >= 1)) return {};
  if (image->preserveAspect()) {
    const float aspect = static_cast<float>(camera.outputWidth()) / static_cast<float>(camera.outputHeight());
    // With a 1600x800 output (aspect 2), a 900x300 rect keeps its height and gives 600x300; a
    // 400x300 one keeps its width and gives 400x200.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
  }
  return {static_cast<int>(w), static_cast<int>(h)};
}

engine::Routine preparePhotoPanel(engine::Ref<engine::GameObject> panel) {
  preparePanels({panel});
  // On a frame of its own: a whole screen's pages are a few milliseconds more.
  co_await engine::seconds(0.75f);
  engine::Engine::current().service<engine::Renderer>().prepareScreenRead();
}
