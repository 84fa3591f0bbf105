/*
 * Keeps the coin arithmetic inside int32. addCoins() and spendCoins() change SaveData's balance in
 * place and do not save it, so the caller does that afterwards.
 */
#include "game/core/coins.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/platform/log.h"
#include "game/core/save_data.h"

int32_t coinsAfterAdding(int32_t balance, int64_t amount) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  // Amounts are limited to the full int32 span, enough to carry a balance from one end to the
  // other. 2147483600 plus 100 ends at 2147483647.
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  // Clamping the amount first keeps the sum itself inside int64.
  const int64_t sum = int64_t{balance} + std::clamp(amount, kLow - kHigh, kHigh - kLow);
  return static_cast<int32_t>(std::clamp(sum, kLow, kHigh));
}

int32_t addCoins(int64_t amount) {
  int32_t& coins = SaveData::Instance().Coins;
  coins = coinsAfterAdding(coins, amount);
  return coins;
}

bool spendCoins(int32_t price) {
  int32_t& coins = SaveData::Instance().Coins;
  // Tested first, because a negative price would pass the balance check below and the subtraction
  // would then add coins.
  if (price < 0) {
    engine::logError("coins: a price of " + std::to_string(price) + " is refused");
    return false;
  }
  if (coins < price) return false;
  coins -= price;  // 0 <= price <= coins: no overflow, never below 0
  return true;
}
