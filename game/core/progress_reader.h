// Reads the progress file's text into a SaveData, member by member: every
// member present replaces the field of the same name, except one of the
// wrong type, out of range or nested too deeply, which is skipped (and named
// in `skipped`) while the others are applied. Inside a list a bad entry
// costs that entry only: a lock flag that cannot be read counts as locked, a
// bad member of a Players entry takes its default. Text that is not JSON, or
// not an object, is refused whole and nothing is applied.
//
// A plain function of text and record, so a fuzz target can call it as is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/save_data.h"

struct ProgressRead {
  bool refused = false;
  std::string refusal;               // why, when refused
  std::vector<std::string> skipped;  // "Coins: expected an integer, got \"many\""
};

// Deeper than any member of the record (three levels at most); a member
// nested deeper is skipped without being parsed into a value.
inline constexpr int kMaxProgressMemberDepth = 16;

ProgressRead readProgressText(std::string_view text, SaveData& record);
