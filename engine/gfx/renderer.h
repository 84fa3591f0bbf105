// Renderer: draws every active and enabled Drawable of the active and the
// surviving scene once a frame, at the draw stage. World drawables go first,
// by sorting order (ties in hierarchy order), then the canvas over them in
// hierarchy order; the active scene comes before the survivors.
//
// Drawables are found by walking the live objects each frame: no drawable
// has to register, and hierarchy order comes for free. The walk is a small
// part of a frame (see bench/RESULTS.md).
//
// The frontend points it at an SDL_Renderer; without one nothing is drawn
// and the screen is taken to be the reference screen. Headless runs draw on
// demand: only the frames someone reads back, since no one sees the others.
//
// A frame is first taken down as a list of quads (FrameRecord). When the
// list, the output size and the background are those of the frame last
// rendered, nothing changed: the output is left as it is and the frontend
// does not present it again, so a screen at rest costs only the walk. A
// window's expose (invalidate) or a read-back on a target that does not keep
// its pixels renders anyway. On a target that keeps its pixels (software),
// a frame where only some quads changed is rendered inside a few rectangles
// round them, as they were and as they are: a pulsing badge costs its own
// pixels, not the screen's, and controls hidden at the screen's edges cost
// theirs. New quads drawn last (a panel opening over the screen) are drawn
// over what shows, without drawing again what lies under them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/screen_pixels.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Component;
class DrawContext;
class Drawable;
class FrameRecord;
class SdlTextureCache;
class Texture;

class Renderer : public Service {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // Draws into `target` from now on; null stops drawing. GPU copies made for
  // the previous target are let go. `pixels`: the surface a software target
  // was made on (SDL_CreateSoftwareRenderer), which some drawing then writes
  // straight into; a window's is found by itself.
  void setTarget(SDL_Renderer* target, SDL_Surface* pixels = nullptr);
  SDL_Renderer* target() const { return target_; }
  // Takes the target's output size again (after a window resize).
  void refreshOutputSize();

  const Camera& camera() const { return camera_; }
  // The output size in pixels.
  Vec2 screenSize() const;
  // From a pixel of the output (origin top-left) to the world and to the
  // reference screen. Points on the black bars map outside the reference.
  Vec2 screenToWorld(Vec2 windowPixel) const { return camera_.outputToWorld(windowPixel); }
  Vec2 windowToReference(Vec2 windowPixel) const { return camera_.outputToReference(windowPixel); }

  // What shows behind the world inside the reference rectangle; the bars
  // outside it are always black.
  void setBackground(Color color) { background_ = color; }
  Color background() const { return background_; }
  static constexpr Color kDefaultBackground{0x25 / 255.0f, 0x10 / 255.0f, 0x20 / 255.0f, 1};

  // Renders the frame now, changed or not.
  void drawFrame();
  // Whether the draw stage (or a read-back) has dealt with this frame, and
  // whether it rendered it: a frame that changed nothing is left as it was.
  bool drawnThisFrame() const { return drawnFrame_ == engine_.frame(); }
  bool renderedThisFrame() const { return renderedFrame_ == engine_.frame(); }
  // The next frame renders even if nothing changed (the window was exposed).
  void invalidate() { stale_ = true; }
  // On demand, the draw stage only draws frames asked for with requestFrame.
  void setDrawOnDemand(bool onDemand) { onDemand_ = onDemand; }
  void requestFrame() { frameRequested_ = true; }

  // The output as drawn so far this frame, rows top first; valid after the
  // draw stage and before the frontend presents (end-of-frame routines). A
  // frame not drawn on demand is drawn first. Null, with a log line, when
  // there is nothing to read.
  std::shared_ptr<Texture> readScreen();
  // The same, as the drawing's own pixels (a copy, no conversion): for a
  // photo, whose picture is made off the main thread.
  std::shared_ptr<ScreenPixels> readScreenPixels();
  // Makes the memory the next readScreenPixels reads into now, pages and
  // all, and keeps it until then: a whole screen's fresh pages cost the
  // frame of a read-back more than the copy itself (3 ms at 1920 × 1080).
  void prepareScreenRead();

  // Every drawable of the frame, in drawing order, into `context`; nothing
  // is cleared first. What drawFrame draws, for backends and benchmarks.
  void drawInto(DrawContext& context);

  // Drawn over the canvas at the end of every frame, in the order added (the
  // keyboard's focus ring). The function must outlive its registration.
  int addOverlay(std::function<void(DrawContext&)> overlay);
  void removeOverlay(int id);

  // Plain drawing: every picture stretched from its full source on every
  // frame, blended, and every frame drawn even when nothing changed. The
  // picture is the same; comparisons and baselines use it.
  void setPlainDrawing(bool plain);
  bool plainDrawing() const { return plain_; }

  // Pictures a screen shows later (its loading panel, a result panel's card):
  // those every drawable under `subtree` names (hidden ones too) are decoded on a
  // worker, then, on the first frame they all are, made ready to draw at the
  // size each shows at (uploaded, scaled), and kept so while the subtree
  // lives. Their first show then reads no file and makes no copy. Nothing
  // happens without a drawing target, nor in plain drawing.
  void preparePictures(GameObject& subtree);
  // Whether pictures of a scene being loaded are still being decoded ahead
  // (on a manual clock it waits for them, so a run stays the same frame for
  // frame).
  bool decodingAhead();

  // Drawables drawn in the last frame.
  size_t drawnCount() const { return drawnCount_; }
  // Frames rendered, and frames the renderer left as they were because
  // nothing drawn had changed (the output still shows them).
  int64_t framesRendered() const { return framesRendered_; }
  int64_t framesUnchanged() const { return framesUnchanged_; }
  // Of the frames rendered, those rendered only where they changed.
  int64_t framesRenderedInPart() const { return framesInPart_; }
  // Pictures with a GPU copy now, and the bytes of pixels those copies hold.
  size_t textureCopies() const;
  size_t copyBytes() const;
  // Scaled copies the drawing has made so far (none where it does not scale).
  int64_t scaledCopiesMade() const;

 private:
  struct Entry {
    int order;
    Component* component;
    Drawable* drawable;
  };
  void collect(GameObject& object);
  void drawStage();
  // Takes the frame down as a list; false without a target.
  bool takeFrame();
  // Before a read-back: the frame drawn and still in the target.
  bool readyToRead();
  // Takes the frame down; renders it unless it is the last one again.
  void drawIfChanged();
  // The whole output, or only `parts` of it (the rest already shows this
  // frame), then the quads from `over` on over all of it.
  void render(const std::vector<SDL_Rect>* parts = nullptr, size_t over = 0);
  struct Output {
    int width = 0, height = 0;
    Color background;
    bool operator==(const Output&) const = default;
  };

  Engine& engine_;
  int stageHandler_ = 0;
  SDL_Renderer* target_ = nullptr;
  SDL_Surface* targetPixels_ = nullptr;
  std::unique_ptr<SdlTextureCache> textures_;
  Camera camera_;
  Color background_ = kDefaultBackground;
  std::vector<Entry> world_;
  std::vector<Entry> canvas_;
  size_t drawnCount_ = 0;
  int64_t drawnFrame_ = -1;
  int64_t renderedFrame_ = -1;
  std::unique_ptr<FrameRecord> frame_;     // the frame being drawn
  std::unique_ptr<FrameRecord> rendered_;  // the last one rendered
  Output renderedOutput_;
  bool stale_ = true;  // the output holds nothing to keep
  bool keepsPixels_ = false;  // the target's pixels survive a present (software)
  int64_t framesRendered_ = 0;
  int64_t framesUnchanged_ = 0;
  int64_t framesInPart_ = 0;
  bool plain_ = false;
  bool onDemand_ = false;
  bool frameRequested_ = false;
  struct Preparation {
    AnchorPtr subtree;
    std::vector<std::filesystem::path> decoding;  // files decoded ahead, not yet taken
    int64_t nextRehearsal = 0;  // the frame it is next made ready on
    bool ready = false;         // made ready once; kept so from then on
    size_t next = 0;            // how far the first pass has come, in frames
  };
  // Makes ready what is decoded, and keeps it so now and then.
  void keepPicturesReady();
  std::vector<Preparation> preparations_;
  // Pictures a scene being loaded shows first, decoded ahead while its bar
  // runs; those its first frames did not take are let go soon after it opens.
  std::vector<std::filesystem::path> sceneAhead_;
  // Decoded pixels a load may hold ahead of its scene (the memory's peak).
  static constexpr size_t kSceneAheadBytes = 32u << 20;
  int64_t forgetSceneAheadAt_ = -1;
  int switchListener_ = 0;
  std::map<int, std::function<void(DrawContext&)>> overlays_;
  std::shared_ptr<ScreenPixels> spareScreen_;  // the last read-back, to be read into again
  int64_t spareReadAt_ = 0;                    // the frame of it; let go of some seconds later
  bool spareHeld_ = false;                     // made ahead: kept until read into
  int nextOverlay_ = 1;
};

}  // namespace engine
