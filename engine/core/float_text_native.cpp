/*
 * Wraps the <charconv> calls, turning their error codes into a false result or a fallback text.
 */
#include <charconv>

#include "engine/core/float_text.h"

namespace engine {

bool parseDouble(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // "1.5x" stops at the x and gives false, though out already holds 1.5.
  return ec == std::errc() && p == end;
}

std::string shortestText(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return std::to_string(value);
  return std::string(text, end);
}

}  // namespace engine
