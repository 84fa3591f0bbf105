// Collects the log lines written while it lives, for assertions.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    id_ = engine::addLogListener([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) lines.emplace_back(text);
    });
  }
  ~LogCapture() { engine::removeLogListener(id_); }

  bool contains(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  std::vector<std::string> lines;  // warnings and errors

 private:
  int id_;
};

}  // namespace testing_support
