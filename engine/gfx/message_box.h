// A message box of the system's own (SDL's), for what the player must read
// before any window of the game opens. Waits until it is closed.
#pragma once

#include <string>

namespace engine {

// False (logged) when no box can be shown, e.g. without a display.
bool showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
