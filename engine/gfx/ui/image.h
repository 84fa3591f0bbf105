// Image: a picture or a plain colour filling its object's UiRect on the
// canvas, optionally cut to a fill fraction (loading bars, timers).
//
//   { "type": "Image", "fields": { "sprite": "art/bar.png", "color": "#FF5C8A",
//     "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0.5 } }
//
// A fill cuts the quad and the picture together at the fraction, so a
// half-filled bar shows the left half of its picture, not the whole picture
// squashed. fillOrigin: 0 fills from the left (or bottom), 1 from the right
// (or top). Switching the component off hides it and takes it out of hit
// testing.
//
// With `worldSpace` the image is drawn among the world's sprites by its
// `sortingOrder` instead of over them on the canvas (a foam patch on the
// hair, under the tool that washes it) and takes no part in UI hit testing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets a Ref to this type bind
#include "engine/core/enum_info.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/texture.h"

namespace engine {

enum class ImageFillMethod { None = 0, Horizontal = 1, Vertical = 2 };
ENGINE_ENUM(ImageFillMethod, {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}})

class Image : public Component, public Drawable {
  ENGINE_COMPONENT(Image)
 public:
  void fields(FieldVisitor& v) override;
  void draw(DrawContext& context) override;
  bool onCanvas() const override { return !worldSpace_; }
  int sortingOrder() const override { return sortingOrder_; }
  bool worldSpace() const { return worldSpace_; }
  void setWorldSpace(bool on) { worldSpace_ = on; }

  // The picture drawn: one set at run time, else the scene's asset; null
  // draws the plain colour.
  std::shared_ptr<Texture> sprite() const;
  void setSprite(std::shared_ptr<Texture> picture);
  void setSprite(Asset<Texture> picture);
  std::string picturePath() const override { return runtimeSprite_ ? std::string() : spriteAsset_.path(); }

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to 0..1
  ImageFillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(ImageFillMethod m) { fillMethod_ = m; }
  int32_t fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int32_t origin);

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sizes the UiRect to the picture, one reference pixel per texel.
  void setNativeSize();

  // A multiplier over color() that a Button uses for its pressed and dimmed
  // looks, so game code keeps its own colour.
  Color stateTint() const { return stateTint_; }
  void setStateTint(Color tint) { stateTint_ = tint; }

 private:
  Asset<Texture> spriteAsset_;
  std::shared_ptr<Texture> runtimeSprite_;
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  bool preserveAspect_ = false;
  ImageFillMethod fillMethod_ = ImageFillMethod::None;
  int32_t fillOrigin_ = 0;
  float fillAmount_ = 1;
  Color stateTint_{1, 1, 1, 1};
  bool worldSpace_ = false;
  int32_t sortingOrder_ = 0;
  // A broken image says so once, not every frame.
  bool warnedNoRect_ = false;
  std::string failedPath_;  // a picture that would not load is not retried each frame
};

}  // namespace engine
