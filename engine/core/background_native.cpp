/*
 * Reports threads, so startInBackground hands its work to std::async.
 */
#include "engine/core/background.h"

namespace engine {

bool platformHasThreads() { return true; }

}  // namespace engine
