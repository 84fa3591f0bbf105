// The run's trace: one JSON object per line, each with "t" (real seconds
// since start, 3 decimals) and "frame".
#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class Trace {
 public:
  Trace() = default;
  ~Trace();
  // "-" is standard output. False when the file cannot be opened.
  bool open(const std::string& target, std::string& error);
  bool enabled() const { return out_ != nullptr; }
  void attach(Engine* engine) { engine_ = engine; }

  void write(nlohmann::json event);

 private:
  std::FILE* out_ = nullptr;
  bool ownsFile_ = false;
  Engine* engine_ = nullptr;
};

}  // namespace engine
