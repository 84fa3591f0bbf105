// SaveData: all of the player's lasting progress, one record per process.
// Screens read and write its fields directly and save at once after every
// change (VELMORA_SaveLoad::SaveProgress), so the file mirrors the record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/field_visitor.h"
#include "game/core/item_locks.h"
#include "game/core/player_props.h"
#include "game/core/salon_progress.h"

class SaveData {
 public:
  // The record of this process, made with its defaults on first use.
  static SaveData& Instance();

  SaveData() = default;
  // The save step's second record: progress from the live record, every
  // other field at its default, so the digest covers progress only.
  SaveData(int32_t levelsUnlocked, int32_t coins, const std::vector<PlayerProps>& players,
           const ::UniCornMode2Items& uniCornMode2Items, const ::SalonDressUpMode1Items& salonDressUpMode1Items,
           const ::SalonDressUpMode2Items& salonDressUpMode2Items, const ::SalonDressUpItems& salonDressUpItems);

  int32_t LevelsUnlocked = 1;
  int32_t EventsUnlocked = 0;
  int32_t SelectedAvatar = 0;
  std::string ProfileName;
  bool ProfileCreated = false;
  bool isSound = true;
  bool isMusic = true;
  bool isVibration = true;
  bool isRightControls = true;
  int32_t Coins = 700;
  std::vector<PlayerProps> Players;
  // Qualified: each member bears the name of its record type.
  ::UniCornMode2Items UniCornMode2Items;
  ::SalonDressUpMode1Items SalonDressUpMode1Items;
  ::SalonDressUpMode2Items SalonDressUpMode2Items;
  ::SalonDressUpItems SalonDressUpItems;
  std::string hashOfSaveData;
  // Added later; files without them are brought up to date once at load
  // (settleNewMembers), so nothing open before closes.
  ::SalonProgress SalonProgress;
  ::StudioLocks StudioLocks;
  int32_t SelectedGuest = 0;  // the guest picked on character selection, seated in every salon

  // Derives the added members an older file does not have; true when the
  // record changed.
  bool settleNewMembers();

  // Members in file order; the keys are the field names.
  void fields(engine::FieldVisitor& v);
};
