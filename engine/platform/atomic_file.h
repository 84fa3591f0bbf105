#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `contents` so that after a crash it holds either the old
// or the new contents, never a mix: writes a temporary file in the same folder,
// syncs it, renames it over `file` and syncs the folder. On failure `file` is
// untouched, the temporary file is gone, `*error` says why and false returns.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error = nullptr);

// The whole file's bytes, or nullopt with `*error` set.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::string* error = nullptr);

}  // namespace engine
