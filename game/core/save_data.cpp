/*
 * Gives access to the one record of the process, lists its members for the field visitor and fills
 * in what an older file lacks.
 */
#include "game/core/save_data.h"

#include "engine/core/process_context.h"

SaveData& SaveData::Instance() { return engine::ProcessContext::current().single<SaveData>(); }

// hashOfSaveData stays empty here, so the digest SaveProgress takes does not depend on the one
// before. SalonProgress, StudioLocks and SelectedGuest are not parameters; SaveProgress copies
// them in afterwards, and without that the digest would not cover them.
SaveData::SaveData(int32_t levelsUnlocked, int32_t coins, const std::vector<PlayerProps>& players,
                   const ::UniCornMode2Items& uniCornMode2Items,
                   const ::SalonDressUpMode1Items& salonDressUpMode1Items,
                   const ::SalonDressUpMode2Items& salonDressUpMode2Items,
                   const ::SalonDressUpItems& salonDressUpItems)
    : LevelsUnlocked(levelsUnlocked),
      Coins(coins),
      Players(players),
      UniCornMode2Items(uniCornMode2Items),
      SalonDressUpMode1Items(salonDressUpMode1Items),
      SalonDressUpMode2Items(salonDressUpMode2Items),
      SalonDressUpItems(salonDressUpItems) {}

void SaveData::fields(engine::FieldVisitor& v) {
  ENGINE_FIELDS(v, LevelsUnlocked, EventsUnlocked, SelectedAvatar, ProfileName, ProfileCreated, isSound, isMusic,
                isVibration, isRightControls, Coins, Players, UniCornMode2Items, SalonDressUpMode1Items,
                SalonDressUpMode2Items, SalonDressUpItems, hashOfSaveData, SalonProgress, StudioLocks, SelectedGuest);
}

// Each of the two steps has its own flag, set on the first call, so a second call changes nothing
// and returns false.
bool SaveData::settleNewMembers() {
  bool changed = salon_progress::deriveFromLevelsUnlocked(SalonProgress, LevelsUnlocked);
  if (!StudioLocks.fromPlayers) {
    StudioLocks.fromPlayers = true;
    // Entries the studios had in the shared list keep their flags; the
    // rest come from mode selection's scene at its next merge.
    if (StudioLocks.Modes.empty())
      for (const PlayerProps& entry : Players) StudioLocks.Modes.push_back(entry.isLocked);
    changed = true;
  }
  return changed;
}
