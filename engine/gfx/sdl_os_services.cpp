// The parts of SdlOsServices the desktop and the browser share; opening
// links, quitting and sharing are each platform's own
// (sdl_os_services_native.cpp, sdl_os_services_web.cpp).
#include "engine/gfx/sdl_os_services.h"

#include <SDL.h>

namespace engine {

void SdlOsServices::setKeepAwake(bool keepAwake) {
  OsServices::setKeepAwake(keepAwake);
  if (keepAwake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void carryOsState(OsServices& from, OsServices& to) {
  to.onUrlOpened = std::move(from.onUrlOpened);
  to.onQuit = std::move(from.onQuit);
  to.onShare = std::move(from.onShare);
  to.setMultiTouch(from.multiTouch());
  from.onUrlOpened = nullptr;
  from.onQuit = nullptr;
  from.onShare = nullptr;
}

}  // namespace engine
