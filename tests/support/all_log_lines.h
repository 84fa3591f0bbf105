// Collects every log line written while it lives, at any level, with the
// number of frames the test had stepped when it was written.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"

namespace testing_support {

class AllLogLines {
 public:
  struct Line {
    int frame;
    std::string text;
  };

  // `frame`: the test's own frame counter, read when a line arrives (optional).
  explicit AllLogLines(const int* frame = nullptr) : frame_(frame) {
    id_ = engine::addLogListener([this](engine::LogLevel, std::string_view text) {
      lines.push_back({frame_ ? *frame_ : 0, std::string(text)});
    });
  }
  ~AllLogLines() { engine::removeLogListener(id_); }
  AllLogLines(const AllLogLines&) = delete;
  AllLogLines& operator=(const AllLogLines&) = delete;

  int count(std::string_view part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
      return l.text.find(part) != std::string::npos;
    }));
  }
  bool contains(std::string_view part) const { return count(part) > 0; }

  std::vector<Line> lines;

 private:
  const int* frame_;
  int id_;
};

}  // namespace testing_support
