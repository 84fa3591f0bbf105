// One character of character selection, as the scene sets it up. isLocked
// is the initial flag; at start it is replaced by the stored one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

struct PlayerProperties {
  std::string playerName;  // not shown by the screen
  int32_t playerHealth = 0;  // 0..100
  int32_t playerDamage = 0;
  int32_t playerRange = 0;
  engine::Ref<engine::GameObject> playerObject;
  bool isLocked = false;
  int32_t unlockCoins = 0;

  void fields(engine::FieldVisitor& v) {
    v("playerName", playerName);
    v("playerHealth", playerHealth);
    v("playerDamage", playerDamage);
    v("playerRange", playerRange);
    v("playerObject", playerObject);
    v("isLocked", isLocked);
    v("unlockCoins", unlockCoins);
  }
};
