// The physics layer's component types, for the registry.
#pragma once

namespace engine {
void registerPhysicsTypes();
}
