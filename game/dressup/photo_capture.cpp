/*
 * Reads the screen into a texture, encodes it and checks the PNG by decoding it, dropping the PNG
 * but keeping the texture when a later step fails.
 */
#include "game/dressup/photo_capture.h"

#include <cstring>

#include "engine/gfx/renderer.h"
#include "engine/platform/log.h"

ScreenPhoto captureScreenPhoto(engine::Renderer& renderer, const std::string& who) {
  ScreenPhoto photo;
  photo.texture = renderer.readScreen();
  if (!photo.texture) {
    engine::logError(who + ": the screen could not be read back; no photo");
    return photo;
  }
  std::string error;
  if (!engine::encodePng(*photo.texture, photo.png, &error)) {
    engine::logError(who + ": the photo could not be encoded as PNG: " + error);
    // A failed encode may leave partial bytes, and callers take an empty vector to mean no file.
    photo.png.clear();
    return photo;
  }
  std::shared_ptr<engine::Texture> decoded = engine::decodePng(photo.png, &error);
  if (!decoded || decoded->width() != photo.texture->width() || decoded->height() != photo.texture->height()) {
    // The read-back is still good to show; a PNG that is not it is not kept.
    engine::logError(who + ": the photo's PNG does not decode back to it" + (error.empty() ? "" : ": " + error));
    photo.png.clear();
    return photo;
  }
  // Relies on the size comparison above, since the length comes from the read-back texture alone.
  std::memcpy(photo.texture->pixels(), decoded->pixels(), photo.texture->byteSize());
  photo.texture->markChanged();
  return photo;
}
