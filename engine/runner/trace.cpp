/*
 * Writes events as JSON lines to a file or standard output, stamped from the attached engine;
 * until a target is opened, write() does nothing.
 */
#include "engine/runner/trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/engine.h"

namespace engine {

Trace::~Trace() {
  // Standard output is not ours to close.
  if (out_ && ownsFile_) std::fclose(out_);
}

bool Trace::open(const std::string& target, std::string& error) {
  if (target == "-") {
    out_ = stdout;
    return true;
  }
  out_ = std::fopen(target.c_str(), "w");
  if (!out_) {
    error = "cannot write the trace to '" + target + "': " + std::strerror(errno);
    return false;
  }
  ownsFile_ = true;
  return true;
}

void Trace::write(nlohmann::json event) {
  if (!out_) return;
  double t = engine_ ? engine_->time().realtimeSinceStartup : 0;
  nlohmann::ordered_json ordered;
  ordered["t"] = std::round(t * 1000) / 1000;
  ordered["frame"] = engine_ ? engine_->frame() : 0;
  if (event.contains("event")) ordered["event"] = event["event"];
  for (auto& [key, value] : event.items())
    if (key != "event") ordered[key] = value;
  // Replaces invalid UTF-8, which would otherwise make dump() throw on a log text.
  const std::string line = ordered.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::fwrite(line.data(), 1, line.size(), out_);
  // Flushed per line, so a reader can follow the run and a crash loses no finished line.
  std::fflush(out_);
}

}  // namespace engine
