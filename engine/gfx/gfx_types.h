// Registers the drawing layer's component types.
#pragma once

namespace engine {
void registerGfxTypes();
}
