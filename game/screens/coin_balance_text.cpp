/*
 * Polls the saved balance every frame and rewrites the text only when the number differs.
 */
#include "game/screens/coin_balance_text.h"

#include <string>

#include "game/core/save_data.h"

void CoinBalanceText::update() {
  if (!coins) return;
  const int64_t balance = SaveData::Instance().Coins;
  if (balance == shown_) return;
  shown_ = balance;
  coins->setText(std::to_string(balance));
}
