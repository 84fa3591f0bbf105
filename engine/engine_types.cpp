/*
 * Runs the engine modules' registration functions one after another, core types first, so that a
 * single call covers them all; a module whose call is left out of the list is not registered from
 * here.
 */
#include "engine/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object_switch.h"
#include "engine/gfx/gfx_types.h"
#include "engine/gfx/ui/ui_types.h"
#include "engine/anim/particle_system.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/physics/physics_types.h"
#include "engine/anim/anim_types.h"
#include "engine/input/pointer_event_trigger.h"

// One include and one line per module that has component types.

namespace engine {

void registerEngineTypes() {
  registerCoreTypes();
  registerAudioTypes();
  registerGfxTypes();
  registerUiTypes();
  registerParticleTypes();
  registerMaterialTypes();
  registerPhysicsTypes();
  registerAnimTypes();
  registerInputTypes();
}

}  // namespace engine
