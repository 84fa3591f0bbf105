// The GPU copies of textures for one SDL_Renderer, keyed by Texture::serial()
// and uploaded again when the texture's revision changes. A copy goes soon
// after its texture does (textures held by shared_ptr), or after some
// seconds' worth of frames unused (any other).
//
// A copy holds only the picture's content: its fully transparent margins
// are trimmed at upload, and the drawing context places the rest where the
// whole picture would be. Copies are ARGB8888, the format SDL's software
// blitters are fastest with. Whether the picture is opaque throughout is
// noted, so it can be drawn without blending.
//
// For software renderers the cache also keeps copies scaled to the size a
// picture is shown at (`scaled`), so nothing is stretched per frame. The
// first size a picture is shown at becomes a copy at once; any later one once
// it has been asked for on two drawn frames in a row, or, for a large copy,
// on kSteadyFramesForCopy: a large picture whose size animates (a zoom, whose
// sizes may repeat for a frame or two) is stretched meanwhile and makes no
// copy it would drop soon after, while a small one that pulses (cheap to
// copy, dear to stretch every frame) keeps being copied. The decoded pixels of a
// picture read from a file are let go once its copy is made (software
// copies are themselves the source of its scaled copies), and a software
// copy at source size that for a while has only fed scaled ones goes too.
// Each copy notes an opaque rectangle of its picture (`core`), which may be
// copied without blending though the rest of the picture is blended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/picture_content.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer);
  ~SdlTextureCache() { clear(); }
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // A picture as drawn: its content at source size.
  struct Copy {
    // Null when the content is empty, or while only scaled copies are drawn:
    // draw from source() instead.
    SDL_Texture* texture = nullptr;
    int fullWidth = 0, fullHeight = 0;
    PixelRect content;  // where the copy sits in the whole picture
    bool opaque = false;
    PixelRect core;  // an opaque part of a picture that is not (opaqueCore), in the whole picture
  };
  // A picture scaled to a shown size.
  struct ScaledCopy {
    SDL_Texture* texture = nullptr;  // null when nothing shows at that size
    PixelRect content;  // where the copy sits in the scaled, mirrored picture
    PixelRect core;     // an opaque part of it, in the same pixels
  };

  // Null (logged once per revision) when the picture cannot be uploaded.
  const Copy* get(const Texture& texture);
  // The copy at source size, to draw from (after get); made again from the
  // picture if it was let go. Null when there is nothing to draw.
  SDL_Texture* source(const Texture& texture);
  // The copy of `texture` shown at `width` × `height`, mirrored as asked;
  // null while that size is new (see above) or when scaling is off.
  const ScaledCopy* scaled(const Texture& texture, int width, int height, bool mirrorX, bool mirrorY);
  // That copy with `tint` (colour and alpha) worked into its pixels the way
  // SDL's modulated blend works them, and its colour multiplied by its
  // alpha, for blendPremultiplied (engine/gfx/direct_pixels.h), which draws
  // it as SDL draws the modulated copy, several times faster; never for
  // SDL to draw. After `scaled` gave the untinted copy. Null until the same
  // tint was asked for on two drawn frames in a row (a fading or flashing
  // tint keeps modulating); one tint is kept a size.
  const ScaledCopy* tinted(const Texture& texture, int width, int height, bool mirrorX, bool mirrorY, uint32_t tint);

  bool scales() const { return software_ && !plain_; }
  // Made now, ahead of the frame that first shows it (a hidden panel's
  // pictures): the copy, and the one scaled to that size, made at once and
  // kept while the picture lives, used or not.
  void prepare(const Texture& texture);
  void prepareScaled(const Texture& texture, int width, int height, bool mirrorX, bool mirrorY);
  // Plain copies: whole pictures, untrimmed, always blended, never scaled.
  // Switching lets go of every copy.
  void setPlain(bool plain);
  bool plain() const { return plain_; }

  // Once per rendered frame: lets go of copies whose texture is gone or that
  // no frame has used for a while.
  void endFrame();
  // Once per frame left unchanged: lets go of copies whose texture is gone
  // (a screen at rest uses the rest; time does not age them).
  void dropGone();
  void clear();
  size_t size() const { return entries_.size(); }
  // Bytes of pixels held in copies, scaled ones included.
  size_t bytesHeld() const;
  // Scaled copies made so far (a zoom must not make one a frame).
  int64_t scaledCopiesMade() const { return scaledMade_; }

  static constexpr int64_t kFramesKeptUnused = 600;
  // Scaled copies go sooner: after a resize the old ones are of no use.
  static constexpr int64_t kScaledFramesKeptUnused = 120;
  static constexpr size_t kScaledSizesKept = 4;  // per picture, asked-for sizes included
  // A software copy at source size that only fed scaled copies this long goes.
  static constexpr int64_t kSourceFramesKeptUnused = 120;
  // Drawn frames in a row a size other than the first is asked for before
  // its copy is made: a small copy, and one of at least kLargeCopyPixels.
  static constexpr int64_t kSteadyFramesForSmallCopy = 2;
  static constexpr int64_t kSteadyFramesForCopy = 12;
  static constexpr int64_t kLargeCopyPixels = 256 * 256;

 private:
  struct Scaled {
    int width = 0, height = 0;
    bool mirrorX = false, mirrorY = false;
    ScaledCopy copy;  // texture null: asked for once, not made yet
    int64_t lastUsed = 0;
    int64_t steadyFrom = 0;  // the first of the frames in a row that asked for it
    bool empty = false;  // made, and nothing of the picture shows at that size
    uint32_t tint = 0xffffffff;  // RGBA, of `tinted` or of the tint asked for lately
    ScaledCopy tinted;
    bool tintMade = false, tintFailed = false;
    int64_t tintAsked = -1, tintSteadyFrom = 0;
    bool kept = false;   // prepared: not let go for want of use
  };
  struct Entry {
    std::weak_ptr<const Texture> source;
    bool shared = false;  // held by shared_ptr, so `source` tells when it goes
    Copy copy;
    bool failed = false;
    uint64_t revision = 0;
    int64_t lastUsed = 0;
    int64_t sourceUsed = 0;  // drawn from, or scaled from
    bool kept = false;       // prepared: not let go for want of use
    std::vector<Scaled> scaled;
  };
  void upload(const Texture& texture, Entry& entry);
  // The copy at source size from the picture's pixels.
  void fill(const Texture& texture, Entry& entry);
  bool makeScaled(const Texture& texture, Entry& entry, Scaled& scaled);
  // Into `out`: the picture at the size of `scaled`, modulated by `tint`.
  bool makeCopy(const Texture& texture, Entry& entry, const Scaled& scaled, uint32_t tint, ScaledCopy& out);
  static void release(Scaled& scaled);
  // A size just asked for, not made yet.
  Scaled asked(int width, int height, bool mirrorX, bool mirrorY) const;
  void dropScaled(Entry& entry);
  void makeRoom(Entry& entry);

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool plain_ = false;
  std::unordered_map<uint64_t, Entry> entries_;
  int64_t frame_ = 0;
  int64_t restingFrames_ = 0;
  int64_t scaledMade_ = 0;
};

}  // namespace engine
