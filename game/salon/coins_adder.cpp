#include "game/salon/coins_adder.h"

#include <cstdlib>
#include <string>

#include "engine/platform/log.h"
#include "game/core/coins.h"
#include "game/core/load_guard.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"

namespace {

constexpr double kStepSeconds = 0.1;

}  // namespace

void CoinsAdder::fields(engine::FieldVisitor& v) {
  ENGINE_FIELDS(v, coins, totalCoins, addCoins, doItrations, addNow, resetNow, coinSound, coinsAnim);
}

void CoinsAdder::start() {
  ensureProgressLoaded();
  if (coins) coins->setText(std::to_string(SaveData::Instance().Coins));
}

void CoinsAdder::update() {
  if (addNow) {
    addNow = false;
    totalCoins = SaveData::Instance().Coins;
    // Shown before the count starts: a count of nothing ends inside
    // startRoutine and hides it again.
    if (coinsAnim) coinsAnim->setActive(true);
    startRoutine(CoinsAddition());
  }
  if (resetNow) {
    resetNow = false;
    ResetVlaues();
  }
}

void CoinsAdder::ResetVlaues() {
  totalCoins = 0;
  addCoins = 0;
}

engine::Routine CoinsAdder::CoinsAddition() {
  int32_t steps = doItrations;
  if (steps < 0) {
    engine::logWarning("CoinsAdder on '" + gameObject().path() + "': doItrations " + std::to_string(steps) +
                       " is negative; counting one coin a step");
    steps = 0;
  }
  const int32_t amount = addCoins;
  int32_t perStep = steps > 0 ? amount / steps : 0;
  int32_t rest = steps > 0 ? amount % steps : 0;
  int64_t count = steps;
  if (perStep == 0) {
    // Fewer coins than steps (or no steps): one coin a step. A negative
    // amount counts down the same way, so the record always ends `amount` off.
    perStep = amount < 0 ? -1 : 1;
    rest = 0;
    count = std::llabs(static_cast<int64_t>(amount));
  }

  ++countUps_;
  unbooked_ += amount;
  if (coinSound) coinSound->play();
  for (int64_t i = 0; i < count; ++i) {
    book(perStep);
    co_await engine::realSeconds(kStepSeconds);
  }
  book(rest);
  --countUps_;
  finish();
}

void CoinsAdder::book(int64_t amount) {
  totalCoins = coinsAfterAdding(totalCoins, amount);
  ::addCoins(amount);  // the free function, not this component's field
  unbooked_ -= amount;
  if (coins) coins->setText(std::to_string(totalCoins));
}

void CoinsAdder::finish() {
  if (coinSound) coinSound->stop();
  VELMORA_SaveLoad::SaveProgress();
  if (coinsAnim) coinsAnim->setActive(false);
}

void CoinsAdder::onDisable() {
  const bool routinesEnd = !gameObject().activeInHierarchy() || destroyPending();
  if (routinesEnd && countUps_ > 0) settleNow();
}

// Leaving the screen or hiding the counter in the middle of a count must not
// cost the player the coins still to come, nor leave the record unsaved.
void CoinsAdder::settleNow() {
  stopAllRoutines();
  countUps_ = 0;
  book(unbooked_);
  finish();
}
