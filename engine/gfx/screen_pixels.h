// The screen as read back at the end of a frame, in the drawing's own
// format (XRGB8888, rows top first): a plain copy, cheap to take on the main
// thread. Making a picture of it, whole or scaled, is left to whoever takes
// it, off the main thread if they like (these calls touch nothing else).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

struct ScreenPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> xrgb;  // width × height

  // The whole screen as an opaque RGBA picture. Null when empty.
  std::shared_ptr<Texture> picture() const;
  // Scaled to `w` × `h` as the drawing stretches a picture (SDL's linear
  // stretch), so a panel showing it at that size shows what a stretched
  // drawing of picture() would. Null when empty or the size is not positive.
  std::shared_ptr<Texture> scaledPicture(int w, int h) const;
};

}  // namespace engine
