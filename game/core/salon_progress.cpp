/*
 * Keeps the open, completed and best-star marks of each salon's levels. Lookups go through entry,
 * where a level with no list entry counts as absent; recorded results go through entryList, which
 * checks the salon and the index and then grows the list. recordCompleted marks a level and hands
 * on to openNext, and levelToPlay chooses from what isOpen and bestStars report.
 * deriveFromLevelsUnlocked fills the lists once from the older shared number.
 */
#include "game/core/salon_progress.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace {

// A level index worth a list entry: a damaged or hostile index must not
// grow the list without end.
constexpr int32_t kMaxLevels = 64;

// Hands back the whole list, with index `level` sure to exist. Both checks come before the resize,
// so a refused call leaves the record as it was; level 2 on an empty list makes three entries, the
// first two at their defaults.
std::vector<SalonLevelResult>* entryList(SalonProgress& p, std::string_view salon, int32_t level, const char* what) {
  std::vector<SalonLevelResult>* levels = p.levelsOf(salon);
  if (!levels) {
    engine::logWarning("salon progress: '" + std::string(salon) + "' is no salon; " + what + " is not kept");
    return nullptr;
  }
  if (level < 0 || level >= kMaxLevels) {
    engine::logError("salon progress: level " + std::to_string(level + 1) + " of " + std::string(salon) +
                     " is out of range; " + what + " is not kept");
    return nullptr;
  }
  if (levels->size() <= static_cast<size_t>(level)) levels->resize(level + 1);
  return levels;
}

const SalonLevelResult* entry(const SalonProgress& p, std::string_view salon, int32_t level) {
  const std::vector<SalonLevelResult>* levels = p.levelsOf(salon);
  if (!levels || level < 0 || static_cast<size_t>(level) >= levels->size()) return nullptr;
  return &(*levels)[level];
}

}  // namespace

std::vector<SalonLevelResult>* SalonProgress::levelsOf(std::string_view salon) {
  if (salon == "SalonMode1") return &SalonMode1;
  if (salon == "SalonMode2") return &SalonMode2;
  if (salon == "SalonMode3") return &SalonMode3;
  return nullptr;
}

const std::vector<SalonLevelResult>* SalonProgress::levelsOf(std::string_view salon) const {
  return const_cast<SalonProgress*>(this)->levelsOf(salon);
}

namespace salon_progress {

bool isOpen(const SalonProgress& p, std::string_view salon, int32_t level) {
  // Answered before the lookup, so level 0 counts as open even with no list entry.
  if (level == 0) return true;
  const SalonLevelResult* e = entry(p, salon, level);
  return e && e->opened;
}

int32_t bestStars(const SalonProgress& p, std::string_view salon, int32_t level) {
  const SalonLevelResult* e = entry(p, salon, level);
  return e ? std::clamp(e->bestStars, 0, 3) : 0;
}

int32_t levelToPlay(const SalonProgress& p, std::string_view salon, int32_t levelCount) {
  if (levelCount < 1) return -1;
  for (int32_t level = 0; level < levelCount; ++level) {
    // Levels open in order, so the first one short of three stars is open;
    // the check keeps an edited file from starting a closed one.
    if (!isOpen(p, salon, level)) return std::max(0, level - 1);
    if (bestStars(p, salon, level) < 3) return level;
  }
  return levelCount - 1;
}

bool recordCompleted(SalonProgress& p, std::string_view salon, int32_t level, int32_t stars) {
  std::vector<SalonLevelResult>* levels = entryList(p, salon, level, "the result");
  if (!levels) return false;
  SalonLevelResult& e = (*levels)[level];
  e.opened = true;
  e.completed = true;
  // Both values are brought into 0..3 before they are compared: a stored 9 counts as 3, and a
  // replay with 1 star leaves a best of 2.
  e.bestStars = std::max(std::clamp(e.bestStars, 0, 3), std::clamp(stars, 0, 3));
  // Comes last, because openNext may resize this same list and leave `e` dangling.
  return openNext(p, salon, level);
}

bool openNext(SalonProgress& p, std::string_view salon, int32_t level) {
  if (level + 1 >= kLevelsPerSalon) return true;  // the salon's last level opens nothing
  std::vector<SalonLevelResult>* levels = entryList(p, salon, level + 1, "the opened level");
  if (!levels) return false;
  (*levels)[level + 1].opened = true;
  return true;
}

bool deriveFromLevelsUnlocked(SalonProgress& p, int32_t levelsUnlocked) {
  if (p.derived) return false;
  p.derived = true;
  // 5 becomes 3, which opens indexes 1 and 2 in every salon; 0 becomes 1, which opens nothing
  // more, though `derived` is set all the same.
  const int32_t open = std::clamp(levelsUnlocked, 1, kLevelsPerSalon);
  for (std::vector<SalonLevelResult>* levels : {&p.SalonMode1, &p.SalonMode2, &p.SalonMode3}) {
    if (open > 1 && levels->size() < static_cast<size_t>(open)) levels->resize(open);
    for (int32_t i = 1; i < open; ++i) (*levels)[i].opened = true;  // level 1 is open anyway
  }
  return true;
}

}  // namespace salon_progress
