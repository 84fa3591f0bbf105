/*
 * Draws an image as one quad in steps that narrow it: the local box of the UiRect beside it, then
 * the picture's shape if the aspect is preserved, then the fill cut, applied to box and texture
 * coordinates alike. The picture comes from a run-time texture or an asset path, and setting one
 * source clears the other, so the latest call decides. Fill values are normalised when set and
 * again after the fields are visited, so draw() uses them unchecked.
 */
#include "engine/gfx/ui/image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

float clampFraction(float f) { return f >= 0 ? std::min(f, 1.0f) : 0.0f; }  // NaN → 0

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The largest rectangle of the picture's shape centred in `box`.
UiBounds fitted(UiBounds box, const Texture& picture) {
  const float w = box.width(), h = box.height();
  const float aspect = static_cast<float>(picture.width()) / static_cast<float>(picture.height());
  const Vec2 c = box.centre();
  // A box wider than the picture keeps its full height and gives up width: a 200 by 100 box with a
  // square picture becomes 100 by 100. Both heights must be above zero, which draw() checks first.
  if (w / h > aspect) {
    const float fw = h * aspect;
    return {c.x - fw / 2, box.y0, c.x + fw / 2, box.y1};
  }
  const float fh = w / aspect;
  return {box.x0, c.y - fh / 2, box.x1, c.y + fh / 2};
}

}  // namespace

void Image::fields(FieldVisitor& v) {
  v("sprite", spriteAsset_);
  v("color", color_);
  v("raycastTarget", raycastTarget_);
  v("preserveAspect", preserveAspect_);
  v("fillMethod", fillMethod_);
  v("fillOrigin", fillOrigin_);
  v("fillAmount", fillAmount_);
  v("worldSpace", worldSpace_);
  v("sortingOrder", sortingOrder_);
  // Not a no-op: it passes the value just visited through the setter's check, so a stored 5 is
  // logged and becomes 0.
  setFillOrigin(fillOrigin_);
  fillAmount_ = clampFraction(fillAmount_);
}

std::shared_ptr<Texture> Image::sprite() const { return runtimeSprite_ ? runtimeSprite_ : spriteAsset_.get(); }

void Image::setSprite(std::shared_ptr<Texture> picture) {
  runtimeSprite_ = std::move(picture);
  // sprite() falls back to the asset when the run-time picture is null, so the asset is dropped
  // too; a null passed here then gives the plain colour.
  spriteAsset_.setPath("");
}

void Image::setSprite(Asset<Texture> picture) {
  runtimeSprite_.reset();
  spriteAsset_.setPath(picture.path());
}

void Image::setFillAmount(float amount) { fillAmount_ = clampFraction(amount); }

void Image::setFillOrigin(int32_t origin) {
  if (origin != 0 && origin != 1) {
    const GameObject* owner = anchor()->object;  // fields may be read before attaching
    logWarning("Image on '" + (owner ? owner->path() : std::string("?")) + "': fillOrigin " +
               std::to_string(origin) + " is neither 0 nor 1; using 0");
    origin = 0;
  }
  fillOrigin_ = origin;
}

void Image::setNativeSize() {
  UiRect* rect = getComponent<UiRect>();
  const std::shared_ptr<Texture> picture = sprite();
  if (!rect || !picture) {
    logWarning("Image on '" + gameObject().path() + "': setNativeSize needs a UiRect and a picture");
    return;
  }
  rect->size = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
}

void Image::draw(DrawContext& context) {
  const UiRect* rect = getComponent<UiRect>();
  if (!rect) {
    if (!warnedNoRect_) logWarning("Image on '" + gameObject().path() + "' has no UiRect; it is not drawn");
    warnedNoRect_ = true;
    return;
  }
  UiBounds box = rect->localBounds();
  if (box.width() <= 0 || box.height() <= 0) return;

  // Only the path that failed is skipped: a different path gets its own attempt, and a run-time
  // picture is drawn regardless.
  if (!runtimeSprite_ && !spriteAsset_.empty() && spriteAsset_.path() == failedPath_) return;
  std::shared_ptr<Texture> picture = sprite();
  if (!picture && !spriteAsset_.empty()) {
    logWarning("Image on '" + gameObject().path() + "': picture '" + spriteAsset_.path() +
               "' cannot be loaded; it is not drawn");
    failedPath_ = spriteAsset_.path();
    return;
  }
  if (picture && (picture->width() <= 0 || picture->height() <= 0)) return;
  if (picture && preserveAspect_) box = fitted(box, *picture);

  QuadUv uv;  // bottom-left, bottom-right, top-right, top-left; v runs down
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
  const float f = fillAmount_;
  if (fillMethod_ != ImageFillMethod::None && f <= 0) return;
  if (fillMethod_ == ImageFillMethod::Horizontal) {
    const float cut = box.width() * f;
    if (fillOrigin_ == 0) { box.x1 = box.x0 + cut; u1 = f; }
    else { box.x0 = box.x1 - cut; u0 = 1 - f; }
  } else if (fillMethod_ == ImageFillMethod::Vertical) {
    const float cut = box.height() * f;
    // v runs down, so filling from the bottom trims the top of the range: at 0.25 a box from 0 to
    // 100 ends at 25 and shows v from 0.75 to 1.
    if (fillOrigin_ == 0) { box.y1 = box.y0 + cut; vTop = 1 - f; }
    else { box.y0 = box.y1 - cut; vBottom = f; }
  }
  uv.corner[0] = {u0, vBottom};
  uv.corner[1] = {u1, vBottom};
  uv.corner[2] = {u1, vTop};
  uv.corner[3] = {u0, vTop};

  const Quad quad = Quad::of(gameObject().worldMatrix(), box.x0, box.y0, box.x1, box.y1);
  context.drawQuad(picture.get(), quad, uv, times(color_, stateTint_));
}

}  // namespace engine
