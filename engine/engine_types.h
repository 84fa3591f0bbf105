// Registers the engine's own component types (sprites, UI, colliders,
// animators, audio ...). The runner calls it before the game's types.
#pragma once

namespace engine {
void registerEngineTypes();
}
