// One gift of the daily calendar: an amount and what it is counted in.
// Only coins are paid out; a gift of anything else (or of fewer than one
// coin) pays nothing, and the card says what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/field_visitor.h"

inline constexpr const char* kCoinsUnit = "Coins";

struct DailyGift {
  int32_t amount = 0;
  std::string unit = kCoinsUnit;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, amount, unit); }
};

// Whether the gift adds to the player's coins.
bool paysCoins(const DailyGift& gift);

// What its card shows: the coins it adds ("200"), or the amount and unit.
std::string giftLabel(const DailyGift& gift);

// Adds a coin gift to SaveData.Coins; saves the progress whatever the gift.
void payDailyGift(const DailyGift& gift);
