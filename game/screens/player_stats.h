// The stat bars of the character on show (fill 0..1 for 0..100).
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"  // lets the Refs bind
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

struct PlayerStats {
  engine::Ref<engine::Text> playerName;  // kept for the scene; not written
  engine::Ref<engine::Image> healthFill;
  engine::Ref<engine::Image> damageFill;
  engine::Ref<engine::Image> rangeFill;

  void fields(engine::FieldVisitor& v) {
    v("playerName", playerName);
    v("healthFill", healthFill);
    v("damageFill", damageFill);
    v("rangeFill", rangeFill);
  }
};
