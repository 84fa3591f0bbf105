// The analytics hook. Screens hand it texts at their events; it keeps
// nothing and sends nothing, so a player is never tracked.
#pragma once

#include <string>

class LogEvents {
 public:
  static LogEvents& Instance();

  void EventStarted(const std::string& sceneName, const std::string& id, const std::string& value) {}
  void EventCompleted(const std::string& sceneName, const std::string& id, const std::string& value) {}
  void EventFailed(const std::string& sceneName, const std::string& id, const std::string& value) {}
  void Event(const std::string& sceneName, const std::string& id, const std::string& value) {}
};
