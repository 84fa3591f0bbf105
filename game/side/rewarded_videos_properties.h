// One rewarded-video offer of an offer wall: what it pays, the panel that
// shows it and the button that asks for the video. Either may be absent: an
// offer without a button is never asked for, one without either is never
// shown or hidden.
#pragma once

#include "engine/core/enum_info.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"

struct Rewarded_Videos_Properties {
  enum class RewardType { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

  RewardType rewardType = RewardType::coinsBoost;
  engine::Ref<engine::GameObject> rewardPanel;  // optional: shown and hidden in place of the button
  engine::Ref<engine::Button> AdVideoBtn;       // optional: asks for the video

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, rewardType, rewardPanel, AdVideoBtn); }
};
ENGINE_ENUM(Rewarded_Videos_Properties::RewardType, {{"coinsBoost", 0}, {"revivePlayer", 1}, {"skipLevel", 2}})
