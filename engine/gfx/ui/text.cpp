/*
 * Turns a Text's string into a cached picture and draws it as one tinted quad, with a second quad
 * for the underline. draw(), fit() and renderedSize() all go through picture(), which translates
 * the text, compares a key of its inputs with the last one and, only on a difference, breaks,
 * measures, shrinks and renders again. Measuring is done in output pixels, and the results are
 * divided by the output scale to get back to reference pixels. fit_ and cachedKey_ are current
 * only after picture() has run.
 */
#include "engine/gfx/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/gfx/draw_context.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/ui/text_layout.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/i18n/translate.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr int32_t kMaxFontSize = 1000;  // far above any title; guards absurd allocations

// The enum runs row by row, three to a row, so both helpers depend on its numbering: LowerCenter
// is 7, giving column 7 % 3 = 1 and row 7 / 3 = 2.
int column(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int row(TextAlignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// Compared exactly, so even a slight scale or rotation takes the unsnapped path in draw().
bool isPlainTranslation(const Affine2D& m) { return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1; }

// The camera drawing this frame; none when nothing is drawn (one texel per
// reference pixel then).
const Camera* drawingCamera() {
  Engine* engine = Engine::currentOrNull();
  const Renderer* renderer = engine ? engine->findService<Renderer>() : nullptr;
  return renderer ? &renderer->camera() : nullptr;
}

// Output pixels per reference pixel. The result is above zero in every case, because picture(),
// renderedSize() and draw() divide by it.
float outputScale() {
  const Camera* camera = drawingCamera();
  const float s = camera ? camera->scale() : 1;
  return s > 0 ? s : 1;
}

// The width the lines need: the widest line, or the widest single word when
// that is wider (a word the wrap had to cut between letters).
int widestWord(std::string_view shown, const std::vector<std::string>& lines, const MeasureText& measure) {
  // The lines alone would hide a cut word: one 300 wide, wrapped at 200, leaves only lines of up
  // to 200. Measuring it whole gives 300, which makes picture() try a smaller size.
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, measure(line));
  size_t at = 0;
  while (at < shown.size()) {
    // After the last word the search finds nothing and min() turns that into the text's end, so
    // the loop stops. A run of spaces gives end == at and is skipped.
    const size_t end = std::min(shown.find_first_of(" \n", at), shown.size());
    if (end > at) width = std::max(width, measure(shown.substr(at, end - at)));
    at = end + 1;
  }
  return width;
}

}  // namespace

// These names are the keys a scene's JSON uses, so renaming one cuts off the scenes that set it.
void Text::fields(FieldVisitor& v) {
  v("text", text_);
  v("font", font_);
  v("fontSize", fontSize_);
  v("color", color_);
  v("alignment", alignment_);
  v("wrap", wrap_);
  v("shortenMiddle", shortenMiddle_);
  v("bold", bold_);
  v("minFontSize", minFontSize_);
  v("underline", underline_);
}

// The smallest size picture() may shrink to, never above the starting size when a minimum is set.
// Without one it is two thirds, rounded down: 44 gives 88 / 3 = 29.
int32_t Text::floorSize() const {
  if (minFontSize_ > 0) return std::min(minFontSize_, fontSize_);
  return std::max<int32_t>(1, fontSize_ * 2 / 3);
}

int Text::wrapWidth() const {
  if (!wrap_) return 0;
  const UiRect* rect = getComponent<UiRect>();
  return rect ? static_cast<int>(std::floor(rect->rectSize().x)) : 0;
}

// Wrapping wins over shortening: with both on this is 0, and picture() breaks lines instead.
int Text::fitWidth() const {
  if (!shortenMiddle_ || wrap_) return 0;
  const UiRect* rect = getComponent<UiRect>();
  return rect ? static_cast<int>(std::floor(rect->rectSize().x)) : 0;
}

// picture() clears warned_ at each rebuild, so a text that still fails after a change is logged
// once more.
void Text::warnOnce(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  logWarning("Text on '" + gameObject().path() + "' is not drawn: " + why);
}

const Texture* Text::picture() {
  const float scale = outputScale();
  const UiRect* rect = getComponent<UiRect>();
  const Vec2 box = rect ? rect->rectSize() : Vec2{};
  if (shownGeneration_ != languageGeneration() || shownFor_ != text_) {
    shown_ = tr(text_);
    shownFor_ = text_;
    shownGeneration_ = languageGeneration();
  }
  const std::string& shown = shown_;
  Key key{shown, font_.path(), fontSize_, bold_, alignment_, wrapWidth(), box.y, minFontSize_, fitWidth(), scale};
  // cached_ means this key was tried, not that it worked: a null picture is returned again too,
  // without a new attempt until the key changes.
  if (cached_ && key == cachedKey_) return picture_.get();
  cached_ = true;
  cachedKey_ = key;
  picture_.reset();
  warned_ = false;
  // Set before the early returns, so an empty or failed text reports its full size, an empty block
  // and fits = true.
  fit_ = Fit{shown, fontSize_, {}, box, true};

  if (shown.empty()) return nullptr;
  // The optional starts unset, so the first lookup happens even for an empty path. The path is
  // noted after a failure as well.
  if (fontLookedUpFor_ != font_.path()) {
    loadedFont_ = font_.empty() ? Font::shipped() : font_.get();
    fontLookedUpFor_ = font_.path();
  }
  Font* font = loadedFont_.get();
  if (!font) {
    warnOnce(font_.empty() ? "no font is installed" : "font '" + font_.path() + "' cannot be loaded");
    return nullptr;
  }
  if (fontSize_ <= 0 || fontSize_ > kMaxFontSize) {
    warnOnce("font size " + std::to_string(fontSize_) + " is outside 1.." + std::to_string(kMaxFontSize));
    return nullptr;
  }
  // Output pixels of the box; a text without a box is never shrunk.
  const int pixelWrap = static_cast<int>(std::floor(static_cast<float>(key.wrapWidth) * scale));
  const int boxWidth = static_cast<int>(std::floor(box.x * scale));
  const int boxHeight = static_cast<int>(std::floor(box.y * scale));
  const int pixelFit = static_cast<int>(std::floor(static_cast<float>(key.fitWidth) * scale));
  const int32_t floor = floorSize();
  std::vector<std::string> lines;
  int pixelSize = 1;
  // Goes down one reference pixel at a time. The last size tried is kept even if it overflows, so
  // a text too long for its box is still drawn: from 36 with a floor of 24, that is at most 13
  // tries.
  for (int32_t size = fontSize_;; --size) {
    // At scale 0.5 a size of 25 becomes 12.5 and rounds to 13; max() keeps a tiny scale from
    // asking for 0 pixels.
    pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    const MeasureText measure = [&](std::string_view s) { return std::max(0, font->lineWidth(s, pixelSize, bold_)); };
    // A text shortened in the middle fits its width at full size; wrapping
    // breaks a word too long for the line between letters, which counts as
    // too wide, so the size goes down before a word is cut.
    lines = pixelFit > 0 ? std::vector<std::string>{shortenInTheMiddle(shown, pixelFit, measure)}
                         : breakLines(shown, pixelWrap, measure);
    const int width = !rect ? 0 : pixelFit > 0 ? measure(lines.front()) : widestWord(shown, lines, measure);
    const int height = font->blockHeight(static_cast<int>(lines.size()), pixelSize, bold_);
    fit_.fontSize = size;
    fit_.block = {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
    fit_.fits = !rect || (width <= boxWidth && height <= boxHeight);
    if (fit_.fits || size <= floor) break;
  }
  const LineAlign align = column(alignment_) == 0 ? LineAlign::Left
                          : column(alignment_) == 1 ? LineAlign::Centre : LineAlign::Right;
  lastLineWidth_ = lines.empty() ? 0 : static_cast<float>(std::max(0, font->lineWidth(lines.back(), pixelSize, bold_))) / scale;
  std::string error;
  picture_ = font->render(lines, pixelSize, bold_, align, error);
  if (!picture_ && !error.empty()) warnOnce(error);
  return picture_.get();
}

Text::Fit Text::fit() {
  picture();
  return fit_;
}

Vec2 Text::renderedSize() {
  const Texture* p = picture();
  // The scale the picture was rendered at, which its texel counts must be divided by.
  const float scale = cachedKey_.outputScale;
  return p ? Vec2{static_cast<float>(p->width()) / scale, static_cast<float>(p->height()) / scale} : Vec2{};
}

void Text::draw(DrawContext& context) {
  const Texture* p = picture();
  if (!p) return;
  const UiRect* rect = getComponent<UiRect>();
  const UiBounds box = rect ? rect->localBounds() : UiBounds{};
  const float scale = cachedKey_.outputScale;
  const float w = static_cast<float>(p->width()) / scale, h = static_cast<float>(p->height()) / scale;

  const int col = column(alignment_), r = row(alignment_);
  // y points up, so `top` is the larger y and the picture hangs down from it by h. In a box from
  // -100 to 100, a right-aligned picture 60 wide starts at 40. Without a UiRect the box is all
  // zeros and the text is aligned around the object's origin.
  const float left = col == 0 ? box.x0 : col == 1 ? box.centre().x - w / 2 : box.x1 - w;
  const float top = r == 0 ? box.y1 : r == 1 ? box.centre().y + h / 2 : box.y0 + h;

  const Affine2D m = gameObject().worldMatrix();
  Quad quad;
  if (isPlainTranslation(m)) {
    // One texel on one output pixel: snapped to the pixel grid, the glyphs
    // stay sharp.
    Vec2 topLeft{m.tx + left, m.ty + top};
    if (const Camera* camera = drawingCamera()) {
      const Vec2 out = camera->worldToOutput(topLeft);
      topLeft = camera->outputToWorld({std::round(out.x), std::round(out.y)});
    } else {
      topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
    }
    // topLeft already includes the object's translation, hence the identity matrix; passing m
    // would move the text twice.
    quad = Quad::of(Affine2D{}, topLeft.x, topLeft.y - h, topLeft.x + w, topLeft.y);
  } else {
    quad = Quad::of(m, left, top - h, left + w, top);
  }
  context.drawQuad(p, quad, QuadUv{}, color_);
  if (underline_ && lastLineWidth_ > 0) {
    // Just under the last line's letters, a tenth of the size thick.
    const float size = static_cast<float>(fit_.fontSize);
    // Uses the size after shrinking. At 40 the line is 4 thick and its upper edge is round(4.8) =
    // 5 above the picture's bottom, so it covers 1 to 5.
    const float thickness = std::max(2.0f, std::round(size / 10));
    const float y1 = top - h + std::round(size * 0.12f);
    // The last line can be narrower than the picture, so it is aligned within it: 80 in 200 starts
    // 60 in when centred, 120 in when right-aligned.
    const float lineLeft = col == 0 ? left : col == 1 ? left + (w - lastLineWidth_) / 2 : left + w - lastLineWidth_;
    context.drawQuad(nullptr, Quad::of(m, lineLeft, y1 - thickness, lineLeft + lastLineWidth_, y1), QuadUv{}, color_);
  }
}

}  // namespace engine
