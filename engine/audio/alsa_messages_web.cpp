// The browser's side of alsa_messages.h: sound goes through Web Audio, and
// there is no ALSA to quieten (nor dlopen to look it up with).
#include "engine/audio/alsa_messages.h"

namespace engine {

void routeAlsaMessagesToLog() {}

}  // namespace engine
