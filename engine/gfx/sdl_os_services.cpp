/*
 * Passes accepted links to xdg-open child processes, and carries quit, keep-awake and share over
 * to SDL or the share panel after the base class has had its turn. Spawned pids stay in openers_
 * until reapOpeners collects them, before the next spawn or at destruction.
 */
#include "engine/gfx/sdl_os_services.h"

#include "engine/platform/share_sheet.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/platform/log.h"

extern char** environ;

namespace engine {

SdlOsServices::~SdlOsServices() { reapOpeners(); }

void SdlOsServices::reapOpeners() {
  // WNOHANG never blocks: 0 means the child still runs and its pid is kept, while its pid or -1
  // takes it off the list.
  std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SdlOsServices::openUrl(const std::string& url) {
  if (!acceptUrl(url) || !window_) return;
  reapOpeners();
  // No shell: the URL reaches xdg-open as one argument, whatever it holds.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, which is why strerror gets `failed` and not
  // errno.
  const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (failed) {
    logWarning("os: cannot open '" + url + "': xdg-open: " + std::strerror(failed));
    setOpenProblem(std::string("no program to open links with (xdg-open: ") + std::strerror(failed) + ")");
    return;
  }
  openers_.push_back(pid);
}

void SdlOsServices::quit() {
  OsServices::quit();
  if (window_) SDL_HideWindow(window_);
}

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
  // Moving need not empty the source, so the listeners are cleared explicitly.
  from.onUrlOpened = nullptr;
  from.onQuit = nullptr;
  from.onShare = nullptr;
}

void SdlOsServices::share(const std::string& subject, const std::string& text) {
  OsServices::share(subject, text);
  if (window_) showShareSheet(subject, text);
}

}  // namespace engine
