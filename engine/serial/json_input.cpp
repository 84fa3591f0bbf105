#include "engine/serial/json_input.h"

#include <system_error>

#include "engine/platform/data_file.h"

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
  // JSON has no place for a raw NUL (not even in a string), and the parser
  // would take one as the end of the text, accepting whatever follows it.
  if (size_t at = text.find('\0'); at != std::string_view::npos) {
    error = what + ": a NUL byte at byte " + std::to_string(at) + ", which JSON does not allow";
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
  // Only a regular file, and one over the limit is refused unread.
  const DataFileRead read = readDataFile(file, limits.maxBytes);
  switch (read.state) {
    case DataFileState::Read:
      return parseJson(read.text, what, error, limits);
    case DataFileState::TooLarge:
      error = what + ": " + read.problem + " (the limit is " + std::to_string(limits.maxBytes) + " bytes)";
      return std::nullopt;
    case DataFileState::NotRegular:
      error = what + ": it is " + read.problem + ", not a file";
      return std::nullopt;
    case DataFileState::Missing:
    case DataFileState::Unreadable:
      break;
  }
  error = what + ": cannot read it (" + read.problem + ")";
  return std::nullopt;
}

}  // namespace engine
