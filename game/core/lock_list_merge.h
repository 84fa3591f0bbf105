// The lock-list merge every screen with lockable items runs when it starts:
// the stored list grows to cover every item (each new entry takes its item's
// scene flag; existing entries never change), then every item takes its
// stored flag. Stored entries beyond the item count stay as they are. The
// caller saves afterwards so the grown list reaches the file.
//
//   mergeLockList(SaveData::Instance().Players, itemValues,
//                 [](ItemValues& item) -> bool& { return item.isLocked; });
#pragma once

#include <vector>

#include "game/core/player_props.h"

namespace lock_list {

inline bool flagOf(const std::vector<bool>& stored, size_t i) { return stored[i]; }
inline bool flagOf(const std::vector<PlayerProps>& stored, size_t i) { return stored[i].isLocked; }

inline void append(std::vector<bool>& stored, bool locked) { stored.push_back(locked); }
inline void append(std::vector<PlayerProps>& stored, bool locked) {
  PlayerProps entry;
  entry.isLocked = locked;
  stored.push_back(entry);
}

}  // namespace lock_list

// `lockedFlag(item)` returns a reference to the item's own flag.
template <class Stored, class Item, class LockedFlag>
void mergeLockList(std::vector<Stored>& stored, std::vector<Item>& items, LockedFlag lockedFlag) {
  for (size_t i = stored.size(); i < items.size(); ++i) lock_list::append(stored, lockedFlag(items[i]));
  for (size_t i = 0; i < items.size(); ++i) lockedFlag(items[i]) = lock_list::flagOf(stored, i);
}
