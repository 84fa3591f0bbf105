/*
 * Opens accepted links through xdg-open without waiting for it, and adds the window's part to quit
 * and share once the base class has run. Each started process is remembered in openers_ and
 * collected by a later openUrl or the destructor.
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
  // A result of 0 means still running; anything else, an error included, ends the tracking of that
  // pid.
  std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SdlOsServices::openUrl(const std::string& url) {
  if (!acceptUrl(url) || !window_) return;
  reapOpeners();
  // No shell: the URL reaches xdg-open as one argument, whatever it holds.
  std::string program = "xdg-open";
  std::string argument = url;
  // argv wants writable char pointers, hence the local string copies, which outlive the spawn
  // call.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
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

void SdlOsServices::share(const std::string& subject, const std::string& text) {
  OsServices::share(subject, text);
  if (window_) showShareSheet(subject, text);
}

}  // namespace engine
