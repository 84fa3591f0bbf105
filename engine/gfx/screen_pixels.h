// The screen as read back at the end of a frame, in the drawing's own
// format (XRGB8888, rows top first): a plain copy, cheap to take on the main
// thread. Making a picture of it, whole or scaled, is left to whoever takes
// it, off the main thread if they like (these calls touch nothing else).
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Texture;

// Leaves new elements uninitialised: the read-back writes every one, and
// zeroing 8 MB first cost the frame a pass of its own.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

struct ScreenPixels {
  int width = 0, height = 0;
  std::vector<uint32_t, UninitialisedAllocator<uint32_t>> xrgb;  // width × height

  // The whole screen as an opaque RGBA picture. Null when empty.
  std::shared_ptr<Texture> picture() const;
  // Scaled to `w` × `h` as the drawing stretches a picture (SDL's linear
  // stretch), so a panel showing it at that size shows what a stretched
  // drawing of picture() would. Null when empty or the size is not positive.
  std::shared_ptr<Texture> scaledPicture(int w, int h) const;
};

}  // namespace engine
