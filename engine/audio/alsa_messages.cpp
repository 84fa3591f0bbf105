/*
 * Gives ALSA a handler that turns each printf-style error report into one debug log line. Library
 * and setter are looked up by name at run time, and if either is absent nothing is installed.
 */
#include "engine/audio/alsa_messages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/platform/log.h"

namespace engine {

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

extern "C" void alsaMessageToLog(const char* file, int line, const char*, int, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  // Cuts a longer message to 511 characters plus the closing zero.
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  logDebug(std::string("audio: ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + ": " + text);
}

}  // namespace

void routeAlsaMessagesToLog() {
  static std::once_flag once;
  // A failed lookup also counts as the one run, so later calls do not retry.
  std::call_once(once, [] {
    // Kept loaded for the whole run: the handler lives in ALSA's own state.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(alsaMessageToLog);
  });
}

}  // namespace engine
