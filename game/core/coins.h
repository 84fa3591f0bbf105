// Coins: every change of SaveData.Coins goes through here. The balance stays
// inside int32 (the file's type): a reward at the top saturates instead of
// wrapping to a negative balance, and a purchase never drives it below 0.
//
//   addCoins(level.winReward);
//   if (spendCoins(mode.requiredCoins)) { ...open it, save... }
#pragma once

#include <cstdint>

// `balance` + `amount`, clamped to the int32 range.
int32_t coinsAfterAdding(int32_t balance, int64_t amount);

// Adds to this process's SaveData.Coins, saturating; returns the new balance.
int32_t addCoins(int64_t amount);

// Takes `price` from SaveData.Coins when the balance covers it. A negative
// price is refused (it would pay the player) and the balance never goes
// below 0; false leaves the balance as it was.
bool spendCoins(int32_t price);
