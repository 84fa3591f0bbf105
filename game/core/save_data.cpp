#include "game/core/save_data.h"

#include "engine/core/process_context.h"

SaveData& SaveData::Instance() { return engine::ProcessContext::current().single<SaveData>(); }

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
  v("LevelsUnlocked", LevelsUnlocked);
  v("EventsUnlocked", EventsUnlocked);
  v("SelectedAvatar", SelectedAvatar);
  v("ProfileName", ProfileName);
  v("ProfileCreated", ProfileCreated);
  v("isSound", isSound);
  v("isMusic", isMusic);
  v("isVibration", isVibration);
  v("isRightControls", isRightControls);
  v("Coins", Coins);
  v("Players", Players);
  v("UniCornMode2Items", UniCornMode2Items);
  v("SalonDressUpMode1Items", SalonDressUpMode1Items);
  v("SalonDressUpMode2Items", SalonDressUpMode2Items);
  v("SalonDressUpItems", SalonDressUpItems);
  v("hashOfSaveData", hashOfSaveData);
}
