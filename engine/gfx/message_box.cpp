#include "engine/gfx/message_box.h"

#include <SDL.h>

#include "engine/platform/log.h"

namespace engine {

bool showMessageBox(const std::string& title, const std::string& text) {
  // SDL allows this before SDL_Init, and without a window of ours.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0) return true;
  logWarning(std::string("message box: cannot show it: ") + SDL_GetError());
  return false;
}

}  // namespace engine
