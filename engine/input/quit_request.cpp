/*
 * Keeps a process-wide map of named quit handlers and runs them in turn, containing each failure.
 */
#include "engine/input/quit_request.h"

#include <exception>
#include <map>

#include "engine/platform/log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so handlers can be set even during static
// initialisation.
std::map<std::string, std::function<void()>>& handlers() {
  static std::map<std::string, std::function<void()>> all;
  return all;
}
}  // namespace

void setQuitHandler(const std::string& name, std::function<void()> handler) { handlers()[name] = std::move(handler); }

void removeQuitHandler(const std::string& name) { handlers().erase(name); }

void runQuitHandlers() {
  const auto all = handlers();  // a handler may change the list
  for (const auto& [name, handler] : all) {
    try {
      // An empty function is skipped; calling it would throw.
      if (handler) handler();
    } catch (const std::exception& e) {
      logError("quit handler '" + name + "' failed: " + e.what());
    } catch (...) {
      logError("quit handler '" + name + "' failed");
    }
  }
}

}  // namespace engine
