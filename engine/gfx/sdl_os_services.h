// The operating-system services of a run with SDL: the screen saver follows
// keep-awake, quitting hides the window at once, and accepted links (web
// links, and the game's own documents as file URLs of its content folder)
// open through xdg-open (never in a headless run, where they are only
// recorded); a share shows the share panel in a window.
// Multi-touch is the base class's flag, which the
// frontend reads.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/platform/os_services.h"

struct SDL_Window;

namespace engine {

class SdlOsServices final : public OsServices {
 public:
  // `window` null: a headless run.
  explicit SdlOsServices(SDL_Window* window) : window_(window) {}
  ~SdlOsServices() override;

  void openUrl(const std::string& url) override;
  void quit() override;
  void setKeepAwake(bool keepAwake) override;
  // Records the share for the trace; in a window also shows the share panel.
  void share(const std::string& subject, const std::string& text) override;

 private:
  void reapOpeners();

  SDL_Window* window_;
  std::vector<pid_t> openers_;  // xdg-open processes not yet waited for
};

// Moves the listeners (the trace hooks) and the multi-touch switch of `from`
// onto `to`, so swapping the installed services keeps them.
void carryOsState(OsServices& from, OsServices& to);

}  // namespace engine
