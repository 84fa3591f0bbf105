/*
 * Words a gift for its card and pays it out, with paysCoins as the shared test so that the label
 * and the payment agree.
 */
#include "game/side/daily_reward_gift.h"

#include "engine/platform/log.h"
#include "game/core/coins.h"
#include "game/core/progress_file.h"

bool paysCoins(const DailyGift& gift) { return gift.unit == kCoinsUnit && gift.amount >= 1; }

std::string giftLabel(const DailyGift& gift) {
  // A coin gift of -5 reads "0", as it pays nothing; 3 of "Gems" reads "3 Gems".
  if (gift.unit == kCoinsUnit) return std::to_string(paysCoins(gift) ? gift.amount : 0);
  return std::to_string(gift.amount) + " " + gift.unit;
}

void payDailyGift(const DailyGift& gift) {
  if (paysCoins(gift)) {
    const int32_t balance = addCoins(gift.amount);
    engine::logInfo("daily reward: " + std::to_string(gift.amount) + " coins, balance " + std::to_string(balance));
  } else {
    engine::logWarning("daily reward: a gift of " + std::to_string(gift.amount) + " '" + gift.unit +
                       "' adds no coins");
  }
  VELMORA_SaveLoad::SaveProgress();
}
