/*
 * Reports no threads, so startInBackground finishes the work before returning.
 */
#include "engine/core/background.h"

namespace engine {

bool platformHasThreads() { return false; }

}  // namespace engine
