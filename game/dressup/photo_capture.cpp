#include "game/dressup/photo_capture.h"

#include "engine/gfx/renderer.h"
#include "engine/platform/log.h"

ScreenPhoto captureScreenPhoto(engine::Renderer& renderer, const std::string& who) {
  ScreenPhoto photo;
  photo.texture = renderer.readScreen();
  if (!photo.texture) engine::logError(who + ": the screen could not be read back; no photo");
  return photo;
}
