// DailyReward: the main menu's seven-day calendar (rules in
// daily_reward_calendar.h, its file in daily_reward_file.h). On the first
// menu visit of a day with a gift waiting it opens its panel by itself; a
// menu button opens it again (Open). Claim pays the day's gift, marks its
// card, turns the button off and shows the "come back tomorrow" line.
//
// The scene decides the look and only wires paths:
//
//   { "type": "DailyReward", "fields": {
//       "panel": "Canvas/Daily", "claimButton": "Canvas/Daily/Claim",
//       "coinText": "Canvas/Menu/Coins", "comeBackLine": "Canvas/Daily/ComeBack",
//       "cards": [ { "dayText": "Canvas/Daily/Day1/Title", "giftText": "Canvas/Daily/Day1/Gift",
//                    "claimed": "Canvas/Daily/Day1/Claimed", "today": "Canvas/Daily/Day1/Today",
//                    "locked": "Canvas/Daily/Day1/Locked" }, ... seven ... ] } }
//
// `gifts` (seven of { "amount", "unit" }) may be set by the scene; by default
// 100, 150, 200, 250, 300 and 400 coins, and 1000 on day 7. The component
// sits on an object that is always on, not on the panel: it must run while
// the panel is closed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/text.h"
#include "game/side/daily_reward_calendar.h"
#include "game/side/daily_reward_gift.h"

// One day's card: its texts and the three badges, one shown at a time.
struct DailyRewardCard {
  engine::Ref<engine::Text> dayText;   // "Day 3"
  engine::Ref<engine::Text> giftText;  // what the gift holds
  engine::Ref<engine::GameObject> claimed;
  engine::Ref<engine::GameObject> today;   // the gift that can be claimed now
  engine::Ref<engine::GameObject> locked;  // a day still to come

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, dayText, giftText, claimed, today, locked); }
};

enum class DailyCardLook { Claimed, Today, Locked };

// How card `cardDay` (1..7) looks under `offer`.
DailyCardLook dailyCardLook(const DailyOffer& offer, int32_t cardDay);

class DailyReward : public engine::Component {
  ENGINE_COMPONENT(DailyReward)

 public:
  engine::Ref<engine::GameObject> panel;
  std::array<DailyRewardCard, kDailyRewardDays> cards;
  std::array<DailyGift, kDailyRewardDays> gifts{
      {{100, kCoinsUnit}, {150, kCoinsUnit}, {200, kCoinsUnit}, {250, kCoinsUnit}, {300, kCoinsUnit},
       {400, kCoinsUnit}, {1000, kCoinsUnit}}};
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Text> coinText;  // the menu's coin balance
  engine::Ref<engine::GameObject> comeBackLine;
  // Open the panel by itself on the day's first visit with a gift waiting.
  // Off, the menu's button says a gift waits with `waitingBadge` instead.
  bool opensByItself = true;
  engine::Ref<engine::GameObject> waitingBadge;  // optional: shown while a gift waits

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, panel, cards, gifts, claimButton, coinText, comeBackLine, opensByItself, waitingBadge);
  }
  static void ops(engine::OpTable<DailyReward>& op);

  void start() override;
  void update() override;

  void Open();
  void Close();
  void Claim();

  // What the calendar offers now, by the engine's clock.
  DailyOffer offerNow() const;

 private:
  int32_t today() const;
  void show(int32_t day);

  int32_t shownDay_ = INT32_MIN;  // the local day the cards were last drawn for
};
