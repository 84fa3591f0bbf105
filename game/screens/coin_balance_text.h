// CoinBalanceText: keeps a text showing the player's coin balance, on
// screens that show the balance but never change it themselves.
//
//   { "type": "CoinBalanceText", "fields": { "coins": "Canvas/TopBar/Coins" } }
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"

class CoinBalanceText : public engine::Component {
  ENGINE_COMPONENT(CoinBalanceText)

 public:
  engine::Ref<engine::Text> coins;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, coins); }
  static void ops(engine::OpTable<CoinBalanceText>&) {}

  void update() override;

 private:
  int64_t shown_ = -1;  // the balance the text holds; -1 before the first frame
};
