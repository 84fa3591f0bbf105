// Window tests run the game on a virtual X server of their own, started by
// scripts/with-own-x: the server picks its own free display number, so the
// tests that CTest runs side by side never land on one another's display.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

// The words that go before a command to run it on its own server with one
// screen of `width` x `height` at 24 bits.
inline std::string onOwnXServer(int width = 1920, int height = 1080) {
  return std::string("'") + SALON_SOURCE_DIR + "/scripts/with-own-x' " + std::to_string(width) + "x" +
         std::to_string(height) + "x24 ";
}

// Whether the virtual X server is installed; the message to fail with if not.
inline bool virtualXServerInstalled() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }
inline const char* const kNoVirtualXServer = "Xvfb is missing: scripts/install-deps test installs xvfb";

}  // namespace testing_support
