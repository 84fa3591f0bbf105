// Progress of each salon on its own: per level, whether it is open, whether
// it was completed and the best stars earned there. A salon's levels open
// one after another within it: level 1 always, level i + 1 once level i is
// completed (or skipped). SaveData::LevelsUnlocked goes on being counted as
// before, one number for every salon; nothing here reads it but the
// one-time derivation for files written before this record existed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_visitor.h"

struct SalonLevelResult {
  bool opened = false;     // level 1 is open without it
  bool completed = false;
  int32_t bestStars = 0;   // 0..3

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, opened, completed, bestStars); }
};

// One list per salon scene, index = level (0-based). `derived` is set once
// the record has been made up from LevelsUnlocked: an older file has no such
// record, and its player keeps every level that number had open.
struct SalonProgress {
  bool derived = false;
  std::vector<SalonLevelResult> SalonMode1, SalonMode2, SalonMode3;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, derived, SalonMode1, SalonMode2, SalonMode3); }

  // The list of a salon scene; null for a scene that is no salon.
  std::vector<SalonLevelResult>* levelsOf(std::string_view salon);
  const std::vector<SalonLevelResult>* levelsOf(std::string_view salon) const;
};

// Every salon has this many levels; a derivation opens no more than these.
inline constexpr int32_t kLevelsPerSalon = 3;

namespace salon_progress {

bool isOpen(const SalonProgress& p, std::string_view salon, int32_t level);
int32_t bestStars(const SalonProgress& p, std::string_view salon, int32_t level);
// The level a salon card's Play opens among `levelCount`: the first one
// without three stars, or the last when every one has them.
int32_t levelToPlay(const SalonProgress& p, std::string_view salon, int32_t levelCount);

// A level finished with `stars`: completed, its best kept, the next opened.
// False (logged) for a scene that is no salon or a level out of range.
bool recordCompleted(SalonProgress& p, std::string_view salon, int32_t level, int32_t stars);
// The next level opened without this one completed (a skipped level).
bool openNext(SalonProgress& p, std::string_view salon, int32_t level);

// Once per record: levels below `levelsUnlocked` open in every salon, as
// one shared number opened them before. True when it changed the record.
bool deriveFromLevelsUnlocked(SalonProgress& p, int32_t levelsUnlocked);

}  // namespace salon_progress
