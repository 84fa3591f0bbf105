#include "engine/serial/json_input.h"

#include <fstream>
#include <system_error>

namespace engine {

namespace {

// An error text carries at most this much of the library's message: its
// "last read" part quotes the input, which may be megabytes of one token.
constexpr size_t kMaxProblemChars = 240;

std::string shortened(std::string_view text) {
  if (text.size() <= kMaxProblemChars) return std::string(text);
  return std::string(text.substr(0, kMaxProblemChars)) + "...";
}

// The byte offset at which the nesting of arrays and objects first goes past
// `maxDepth`, or npos. Brackets inside strings are text, not levels. Only
// nesting is judged here; whether the text is JSON is the parser's business.
size_t firstTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) return i;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::string_view::npos;
}

// nlohmann's what() starts with "[json.exception.parse_error.101] ", which
// tells a reader nothing.
std::string_view withoutExceptionTag(std::string_view what) {
  if (size_t end = what.find("] "); what.starts_with("[json.") && end != std::string_view::npos)
    what.remove_prefix(end + 2);
  return what;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what, std::string& error,
                                        const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    error = what + ": " + std::to_string(text.size()) + " bytes, more than the limit of " +
            std::to_string(limits.maxBytes);
    return std::nullopt;
  }
  if (size_t at = firstTooDeep(text, limits.maxDepth); at != std::string_view::npos) {
    error = what + ": nested deeper than " + std::to_string(limits.maxDepth) + " levels (at byte " +
            std::to_string(at) + ")";
    return std::nullopt;
  }
  try {
    // Throwing mode on purpose: with exceptions off the library still turns
    // 1e400 into an error, but says nothing about where or why.
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    error = what + ": " + shortened(withoutExceptionTag(e.what()));
  } catch (const std::exception& e) {
    error = what + ": " + shortened(e.what());
  }
  return std::nullopt;
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error,
                                           const JsonLimits& limits) {
  const std::string what = file.string();
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = what + ": cannot read it (" + ec.message() + ")";
    return std::nullopt;
  }
  if (size > limits.maxBytes) {
    error = what + ": " + std::to_string(size) + " bytes, more than the limit of " +
            std::to_string(limits.maxBytes);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = what + ": cannot open it";
    return std::nullopt;
  }
  // Chunks, stopping one chunk past the limit: a file that grew since its
  // size was taken is still refused, and never read whole.
  std::string text;
  text.reserve(static_cast<size_t>(size));
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(in.gcount()));
    if (text.size() > limits.maxBytes) {
      error = what + ": more than the limit of " + std::to_string(limits.maxBytes) + " bytes";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = what + ": cannot read it";
    return std::nullopt;
  }
  return parseJson(text, what, error, limits);
}

}  // namespace engine
