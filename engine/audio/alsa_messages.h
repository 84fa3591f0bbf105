// ALSA prints its own errors straight to stderr ("ALSA lib pcm.c:...
// Unknown PCM default"), eight lines at every start on a machine without a
// sound card. This sends them to the log, at debug level, instead. ALSA is
// loaded by SDL at run time, so it is looked up the same way; without it
// this does nothing.
#pragma once

namespace engine {

// Once per process, before SDL's audio starts; any thread.
void routeAlsaMessagesToLog();

}  // namespace engine
