/*
 * Makes the Animator component type known to the engine's type registry.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animator.h"
#include "engine/core/registry.h"

namespace engine {

void registerAnimTypes() { registry().add<Animator>(); }

}  // namespace engine
