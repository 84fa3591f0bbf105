// ItemInfo: one lockable item button and its decorations. Mode selection
// uses the button, the video badge, the coin tag and its price text; the
// contest gives the remaining fields their meaning for its own items.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"  // lets the Refs bind
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

class ItemInfo : public engine::Component {
  ENGINE_COMPONENT(ItemInfo)

  engine::Ref<engine::Button> itemBtn;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::GameObject> videoBtn;    // the badge of an item that opens by video
  engine::Ref<engine::GameObject> coinSlot;    // the price tag of an item that opens with coins
  engine::Ref<engine::GameObject> RewardSlot;
  engine::Ref<engine::Text> unlockCoins;       // the price tag's text
  engine::Ref<engine::Text> RewardCoins;
  bool isLocked = false;
  bool videoUnlock = false;
  bool coinsUnlock = false;
  int32_t requiredCoins = 0;
  bool RewardUnlock = false;
  int32_t requiredRewards = 0;

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, itemBtn, itemIcon, videoBtn, coinSlot, RewardSlot, unlockCoins, RewardCoins, isLocked, videoUnlock,
                  coinsUnlock, requiredCoins, RewardUnlock, requiredRewards);
  }
};
