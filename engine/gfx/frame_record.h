// One frame's drawing as a list: every quad a drawable asked for, in order.
// Two frames whose lists are the same show the same picture, which lets the
// renderer leave a frame that changed nothing as it is. The list is played
// into the real draw context when the frame is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/camera.h"
#include "engine/gfx/draw_context.h"

namespace engine {

// One quad as asked for: the picture by identity and revision, so a picture
// redrawn in place counts as a change.
struct RecordedQuad {
  const Texture* texture;  // null: a filled quad
  uint64_t serial;
  uint64_t revision;
  Quad quad;
  QuadUv uv;
  Color tint;
};

// The same picture at the same revision, the same corners, uv and tint.
bool sameQuad(const RecordedQuad& a, const RecordedQuad& b);

class FrameRecord final : public DrawContext {
 public:
  void drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) override;

  void replay(DrawContext& into) const { replay(into, 0, commands_.size()); }
  // Quads [from, to) only.
  void replay(DrawContext& into, size_t from, size_t to) const;
  const std::vector<RecordedQuad>& quads() const { return commands_; }

  // Where this frame differs from `before`, in whole output pixels: a few
  // rectangles round the quads drawn differently, as they were and as they
  // are, each with a pixel more each side for filtered edges. Quads from
  // `over` on are new ones drawn after everything else (a panel opening over
  // the screen): they may be drawn over what shows once the parts are drawn
  // again, without drawing what lies under them. Lists of different lengths
  // are matched from both ends, so a picture hidden or shown changes only
  // where it is.
  struct Part {
    int x = 0, y = 0, w = 0, h = 0;
  };
  struct Difference {
    bool none = true;   // the frames are the same
    bool whole = false; // draw it all again: the parts would cost as much
    std::vector<Part> parts;  // when neither; may be empty when only quads over it are new
    size_t over = 0;          // the first quad drawn over what shows; size() when none is
  };
  static constexpr size_t kMostParts = 4;
  Difference differenceFrom(const FrameRecord& before, const Camera& camera) const;
  void clear();
  // Lets go of the pictures held for replaying; the list still compares.
  void releasePictures() { held_.clear(); }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<RecordedQuad> commands_;
  // Shared pictures stay alive until the list is played, even if the
  // drawable that named one drops it meanwhile.
  std::vector<std::shared_ptr<const Texture>> held_;
};

}  // namespace engine
