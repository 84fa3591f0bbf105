// The one way the game reads JSON it did not write in this run: the progress
// file, settings, scenes, prefabs, the build list, animation controllers,
// scripts and anything fetched. Every such file is outside input, so size and
// nesting are capped before the parser sees it (copying or dumping a value
// recurses once per level; 100,000 levels would overflow the stack), and no
// library exception gets out: each becomes an error text naming the input.
//
//   std::string error;
//   auto doc = engine::readJsonFile(dataDir / "settings.json", error);
//   if (!doc) { engine::logError(error); return; }
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonLimits {
  size_t maxBytes = 8u << 20;  // larger input is refused before parsing
  int maxDepth = 64;           // deeper nesting is refused before parsing (no recursion on it)
};

// Parses `text`; on failure returns nullopt and sets `error` to a message
// that starts with `what` (a file name or a label). Never throws: every
// nlohmann exception (parse, out_of_range for 1e400, type errors) becomes
// the error. Numbers out of double range are an error, not infinity.
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& what, std::string& error,
                                        const JsonLimits& limits = {});

// Reads and parses a whole file; a file larger than maxBytes is refused
// without reading it whole.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error,
                                           const JsonLimits& limits = {});

}  // namespace engine
