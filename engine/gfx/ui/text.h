// Text: a line or a paragraph of UTF-8 text in its object's UiRect on the
// canvas, placed by `alignment` and optionally wrapped at the rectangle's
// width. fontSize is the font's pixel size in reference pixels.
//
//   { "type": "Text", "fields": { "text": "Play", "fontSize": 44,
//     "color": "#FFFFFF", "alignment": "MiddleCenter", "bold": true } }
//
// The glyphs are rendered once into a picture, at the size they are shown
// on the output (so they stay sharp in a small window), and redrawn from it
// until the text, font, size, boldness, alignment, wrap width or output
// scale change; the colour is a tint, so fading a text costs nothing. An empty font means the shipped
// one. A text that cannot be rendered is logged once and draws nothing.
// Without a UiRect the text sits on its object's position, unwrapped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets a Ref to this type bind
#include "engine/core/enum_info.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/font.h"

namespace engine {

enum class TextAlignment {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
ENGINE_ENUM(TextAlignment, {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                            {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                            {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}})

class Text : public Component, public Drawable {
  ENGINE_COMPONENT(Text)
 public:
  void fields(FieldVisitor& v) override;
  void draw(DrawContext& context) override;
  bool onCanvas() const override { return true; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  int32_t fontSize() const { return fontSize_; }
  void setFontSize(int32_t px) { fontSize_ = px; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  // A one-line text wider than its rect is drawn shortened in the middle
  // ("/home/ada/Pi…/photo.png"); text() stays whole.
  bool shortenMiddle() const { return shortenMiddle_; }
  void setShortenMiddle(bool on) { shortenMiddle_ = on; }
  void setWrap(bool on) { wrap_ = on; }
  bool bold() const { return bold_; }
  bool underline() const { return underline_; }
  void setUnderline(bool on) { underline_ = on; }
  void setBold(bool on) { bold_ = on; }
  void setFont(Asset<Font> font) { font_.setPath(font.path()); }

  int32_t minFontSize() const { return minFontSize_; }
  void setMinFontSize(int32_t px) { minFontSize_ = px; }

  // The rendered block's size in reference pixels (0, 0 for empty text).
  Vec2 renderedSize();

  // How the shown text sits in its box at the current language and output.
  struct Fit {
    std::string shown;     // the translation drawn
    int32_t fontSize = 0;  // the size it is drawn at, after shrinking
    Vec2 block;            // its lines' extent, reference pixels
    Vec2 box;              // the UiRect's size; 0, 0 without one
    bool fits = true;      // block within box (always, without a box)
  };
  Fit fit();

 private:
  struct Key {
    std::string text;
    std::string fontPath;
    int32_t fontSize = 0;
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    int wrapWidth = 0;
    float boxHeight = 0;
    int32_t minFontSize = 0;
    int fitWidth = 0;  // shortenMiddle's limit
    float outputScale = 1;
    bool operator==(const Key&) const = default;
  };
  // The picture for the current settings, rebuilt when they changed. Its
  // texels are output pixels: outputScale of them to a reference pixel.
  const Texture* picture();
  int wrapWidth() const;
  int32_t floorSize() const;
  int fitWidth() const;
  void warnOnce(const std::string& why);

  std::string text_;
  Asset<Font> font_;
  int32_t fontSize_ = 36;
  Color color_{0x4A / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1};  // the palette's plum
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  bool wrap_ = false;
  bool shortenMiddle_ = false;
  bool bold_ = false;
  int32_t minFontSize_ = 0;
  bool underline_ = false;
  float lastLineWidth_ = 0;  // reference pixels, for the underline

  Key cachedKey_;
  Fit fit_;
  // tr(text_), looked up again only when the text or the language changed.
  std::string shown_;
  std::string shownFor_;
  uint64_t shownGeneration_ = UINT64_MAX;
  bool cached_ = false;
  // Looked up again only when the font path changes, so a broken file is not
  // reread (and reported) each time the text changes.
  std::shared_ptr<Font> loadedFont_;
  std::optional<std::string> fontLookedUpFor_;
  std::shared_ptr<Texture> picture_;
  bool warned_ = false;
};

}  // namespace engine
