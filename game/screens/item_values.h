// ItemValues: one mode of mode selection as the scene sets it up. isLocked
// is the initial flag; at start it is replaced by the stored one.
#pragma once

#include <cstdint>

#include "engine/core/field_visitor.h"
#include "game/screens/item_info.h"

struct ItemValues {
  engine::Ref<ItemInfo> itemInfo;
  bool isLocked = false;
  bool videoUnlock = false;  // opens by watching a rewarded video
  bool coinsUnlock = false;  // opens with coins
  int32_t requiredCoins = 0;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, itemInfo, isLocked, videoUnlock, coinsUnlock, requiredCoins); }
};
