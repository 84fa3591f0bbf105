// SpriteRenderer: a picture in the world at its object's place, turned and
// scaled with it.
//
//   { "type": "SpriteRenderer", "fields": { "sprite": "art/ui/coin.png",
//     "color": "#FFFFFF", "sortingOrder": 2, "size": [0, 0], "pivot": [0.5, 0.5] } }
//
// `size` 0,0 draws the picture at its own size in pixels; `pivot` is the
// point of the picture at the object's position (0,0 bottom-left, 1,1
// top-right). `color` multiplies the picture; with no picture, a `size`
// rectangle is filled with it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/texture.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable {
  ENGINE_COMPONENT(SpriteRenderer)
 public:
  Asset<Texture> sprite;
  Color color;
  int32_t order = 0;  // "sortingOrder" in scene files
  bool flipX = false;
  bool flipY = false;
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};

  void fields(FieldVisitor& v) override;
  void draw(DrawContext& context) override;
  int sortingOrder() const override { return order; }
  std::string picturePath() const override { return runtimePicture_ ? std::string() : sprite.path(); }

  // A picture made at run time (a photo, a download) that wins over
  // `sprite`; null gives `sprite` back.
  void setPicture(std::shared_ptr<Texture> picture) { runtimePicture_ = std::move(picture); }
  // The picture drawn now; null when there is none or it cannot be loaded.
  std::shared_ptr<Texture> picture();
  // The drawn size in world units before the object's scale.
  Vec2 drawnSize();

 private:
  std::shared_ptr<Texture> runtimePicture_;
  std::shared_ptr<Texture> loaded_;
  std::string loadedPath_;  // the sprite path loaded_ belongs to, tried once
  bool loadTried_ = false;
};

}  // namespace engine
