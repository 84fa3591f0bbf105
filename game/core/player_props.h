// One lock entry of SaveData::Players. Only isLocked is used; the other
// members are kept in the file with their defaults.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/field_visitor.h"

struct PlayerProps {
  std::string playerName;
  int32_t playerHealth = 0;
  int32_t playerDamage = 0;
  int32_t playerRange = 0;
  bool isLocked = true;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, playerName, playerHealth, playerDamage, playerRange, isLocked);
  }
};
