/*
 * Writes go to an object's SpriteRenderer when it has one and to its Image only otherwise, so on
 * an object with both the Image stays untouched.
 */
#include "engine/anim/animated_graphic.h"

#include "engine/core/game_object.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/ui/image.h"

namespace engine {

bool hasAnimatedGraphic(const GameObject& object) {
  return object.getComponent<SpriteRenderer>() || object.getComponent<Image>();
}

void setGraphicPicture(GameObject& object, const Asset<Texture>& picture) {
  if (auto* sprite = object.getComponent<SpriteRenderer>()) {
    // The paths are compared first, so asking again for the picture already set leaves the
    // sprite's asset as it is.
    if (sprite->sprite.path() != picture.path()) sprite->sprite = picture;
  } else if (auto* image = object.getComponent<Image>()) {
    image->setSprite(picture);
  }
}

void setGraphicAlpha(GameObject& object, float alpha) {
  if (auto* sprite = object.getComponent<SpriteRenderer>()) {
    sprite->color.a = alpha;
  } else if (auto* image = object.getComponent<Image>()) {
    Color c = image->color();
    if (c.a != alpha) image->setColor({c.r, c.g, c.b, alpha});
  }
}

}  // namespace engine
