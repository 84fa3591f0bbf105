// The picture and the alpha that animation drives on an object: those of its
// SpriteRenderer, or else of its Image on the canvas.
#pragma once

#include "engine/core/asset.h"
#include "engine/gfx/texture.h"

namespace engine {

class GameObject;

bool hasAnimatedGraphic(const GameObject& object);
// Each does nothing on an object without either. A picture write makes an
// Image look its picture up again, so callers write pictures only when they
// change.
void setGraphicPicture(GameObject& object, const Asset<Texture>& picture);
void setGraphicAlpha(GameObject& object, float alpha);

}  // namespace engine
