// CardRank: a card that shows a number of stars.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

class CardRank : public engine::Component {
  ENGINE_COMPONENT(CardRank)

 public:
  int32_t cardRank = 0;  // stars shown
  std::vector<engine::Ref<engine::GameObject>> cardStars;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, cardRank, cardStars); }
  static void ops(engine::OpTable<CardRank>& op) { op("SetRank", &CardRank::SetRank); }

  // Stars below `_Rank` on, the rest off.
  void SetRank(int32_t _Rank) {
    cardRank = _Rank;
    for (size_t i = 0; i < cardStars.size(); ++i)
      if (cardStars[i]) cardStars[i]->setActive(static_cast<int64_t>(i) < _Rank);
  }
};
