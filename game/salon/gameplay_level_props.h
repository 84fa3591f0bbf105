// One salon level as the scene sets it up: its content, where the character
// stands, what it pays and whether a clock runs. A failure clears the bonus
// rates of this copy; the next load of the screen brings them back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

struct Gameplay_Level_Props {
  engine::Ref<engine::GameObject> gameLevel;   // the level's chair, tools and hair
  engine::Ref<engine::GameObject> spawnPoint;  // position and rotation of the character
  int32_t winReward = 0;
  int32_t loseReward = 0;
  bool isKillingIncluded = false;
  int32_t targetsToKill = 0;  // kept for the scene; not read
  int32_t perKillReward = 0;
  bool isObjecttiveIncluded = false;
  int32_t totalObjectives = 0;  // kept for the scene; not read
  int32_t perObjectiveReward = 0;
  bool isTimeBased = false;
  int32_t timeInSeconds = 0;
  int32_t timeReward = 0;  // coins for a full clock left
  bool failOnTimeUp = false;
  bool showInstruction = false;
  std::string levelInstruction;

  void fields(engine::FieldVisitor& v) {
    v("gameLevel", gameLevel);
    v("spawnPoint", spawnPoint);
    v("winReward", winReward);
    v("loseReward", loseReward);
    v("isKillingIncluded", isKillingIncluded);
    v("targetsToKill", targetsToKill);
    v("perKillReward", perKillReward);
    v("isObjecttiveIncluded", isObjecttiveIncluded);
    v("totalObjectives", totalObjectives);
    v("perObjectiveReward", perObjectiveReward);
    v("isTimeBased", isTimeBased);
    v("timeInSeconds", timeInSeconds);
    v("timeReward", timeReward);
    v("failOnTimeUp", failOnTimeUp);
    v("showInstruction", showInstruction);
    v("levelInstruction", levelInstruction);
  }
};
