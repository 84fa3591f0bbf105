#include "engine/engine_types.h"

// One include and one line per module that has component types.

namespace engine {

void registerEngineTypes() {
}

}  // namespace engine
