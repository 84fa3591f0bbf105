// One photo of the whole screen as drawn this frame, at the output's size in
// pixels, read back as the drawing's own pixels. Its picture, the panel's
// smaller copy and the PNG are all made off the main thread (photo_keeper.h)
// from these very pixels, so the picture shown and the file kept hold the
// same ones.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/gfx/screen_pixels.h"

namespace engine {
class GameObject;
class Image;
class Renderer;
}

struct ScreenPhoto {
  std::shared_ptr<const engine::ScreenPixels> screen;  // null when the screen could not be read
};

// Call from an end-of-frame routine (see Renderer::readScreen). Problems are
// logged under `who`.
ScreenPhoto captureScreenPhoto(engine::Renderer& renderer, const std::string& who);

// The size in output pixels `image` shows a photo of the whole screen at, as
// laid out now (its aspect kept if it keeps one); zero for no image. The
// panel's copy of the photo is made at this size, so it is drawn as it is.
struct PhotoShownSize {
  int width = 0, height = 0;
};
PhotoShownSize photoShownSize(const engine::Image* image, const engine::Renderer& renderer);

// Makes the photo panel ready ahead of the first photo: its pictures (the
// card at the size it is shown, the title) as every prepared panel's are
// (preparePanels), so the panel's first frame draws them as they are; and,
// three quarters of a second after the screen opens, on a frame of its own,
// the memory the photo's screen is read into.
engine::Routine preparePhotoPanel(engine::Ref<engine::GameObject> panel);
