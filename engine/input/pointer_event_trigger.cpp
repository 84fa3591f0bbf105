/*
 * Adds PointerEventTrigger to the registry so scenes can use it.
 */
#include "engine/input/pointer_event_trigger.h"

namespace engine {

void registerInputTypes() { registry().add<PointerEventTrigger>(); }

}  // namespace engine
