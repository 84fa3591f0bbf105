/*
 * Adds the sprite component to the registry when registerGfxTypes runs.
 */
#include "engine/gfx/gfx_types.h"

#include "engine/core/registry.h"
#include "engine/gfx/sprite_renderer.h"

namespace engine {

void registerGfxTypes() { registry().add<SpriteRenderer>(); }

}  // namespace engine
