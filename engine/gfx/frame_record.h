// One frame's drawing as a list: every quad a drawable asked for, in order.
// Two frames whose lists are the same show the same picture, which lets the
// renderer leave a frame that changed nothing as it is. The list is played
// into the real draw context when the frame is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/draw_context.h"

namespace engine {

class FrameRecord final : public DrawContext {
 public:
  void drawQuad(const Texture* texture, const Quad& quad, const QuadUv& uv, Color tint) override;

  void replay(DrawContext& into) const;
  // Same quads, pictures (by identity and revision), places and tints.
  bool sameAs(const FrameRecord& other) const;
  void clear();
  // Lets go of the pictures held for replaying; the list still compares.
  void releasePictures() { held_.clear(); }
  size_t size() const { return commands_.size(); }

 private:
  struct Command {
    const Texture* texture;
    uint64_t serial;
    uint64_t revision;
    Quad quad;
    QuadUv uv;
    Color tint;
  };
  std::vector<Command> commands_;
  // Shared pictures stay alive until the list is played, even if the
  // drawable that named one drops it meanwhile.
  std::vector<std::shared_ptr<const Texture>> held_;
};

}  // namespace engine
