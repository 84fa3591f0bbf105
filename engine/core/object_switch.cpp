/*
 * Registers ObjectSwitch, so its Show and Hide can be called by name.
 */
#include "engine/core/object_switch.h"

namespace engine {

void registerCoreTypes() { registry().add<ObjectSwitch>(); }

}  // namespace engine
