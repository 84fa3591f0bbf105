/*
 * Enters BoxCollider2D in the shared registry of component types.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/registry.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {

void registerPhysicsTypes() { registry().add<BoxCollider2D>(); }

}  // namespace engine
