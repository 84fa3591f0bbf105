// strtod and printf read and write the "C" locale's numbers, the only locale
// of the browser build.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/float_text.h"

namespace engine {

bool parseDouble(std::string_view text, double& out) {
  // What from_chars refuses and strtod would take: leading space, '+', hex.
  if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
      text.find_first_of("xX") != std::string_view::npos)
    return false;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

std::string shortestText(float value) {
  // The fewest significant digits that read back as the same float, as
  // to_chars gives them.
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace engine
