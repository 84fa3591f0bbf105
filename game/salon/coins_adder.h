// CoinsAdder: counts a coin gain up on screen and books it into the progress
// record. Setting addNow (from the scene's animation or wiring) starts a
// count-up of addCoins in doItrations steps 0.1 real seconds apart; the
// record gains exactly addCoins and the file is saved when the count ends.
// Setting resetNow clears the counter and the amount. Usable on any screen.
//
//   { "type": "CoinsAdder", "fields": { "coins": "Canvas/Top/Coins", "addCoins": 150,
//     "coinSound": "Sounds/Coin", "coinsAnim": "Canvas/CoinBurst" } }
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"

class CoinsAdder : public engine::Component {
  ENGINE_COMPONENT(CoinsAdder)

 public:
  engine::Ref<engine::Text> coins;  // optional: shows totalCoins
  int32_t totalCoins = 0;           // the running total shown
  int32_t addCoins = 0;             // what the next count-up adds
  int32_t doItrations = 10;         // its number of steps
  bool addNow = false;
  bool resetNow = false;
  engine::Ref<engine::AudioSource> coinSound;  // optional: plays while counting
  engine::Ref<engine::GameObject> coinsAnim;   // optional: shown while counting

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<CoinsAdder>& op) { op("ResetVlaues", &CoinsAdder::ResetVlaues); }

  void start() override;
  void update() override;
  void onDisable() override;

  void ResetVlaues();
  engine::Routine CoinsAddition();

 private:
  void book(int64_t amount);
  void finish();
  // Books at once what running count-ups have not added yet; they are
  // about to be stopped with the object.
  void settleNow();

  int64_t unbooked_ = 0;  // coins the running count-ups still owe the record
  int countUps_ = 0;      // count-ups running
};
