#include "game/screens/coin_balance_text.h"

#include <string>

#include "game/core/save_data.h"

void CoinBalanceText::update() {
  if (!coins) return;
  const std::string shown = std::to_string(SaveData::Instance().Coins);
  if (coins->text() != shown) coins->setText(shown);
}
