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

  void replay(DrawContext& into) const;
  const std::vector<RecordedQuad>& quads() const { return commands_; }

  // Where this frame differs from `before`: the output rectangle round every
  // quad drawn differently, as it was and as it is now.
  struct Difference {
    bool none = true;   // the frames are the same
    bool whole = false; // not the same list of quads: all of it may differ
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, when neither
  };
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
