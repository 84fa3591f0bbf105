#include "game/core/load_guard.h"

#include "game/core/game_manager.h"
#include "game/core/velmora_save_load.h"

void ensureProgressLoaded() {
  GameManager& gm = GameManager::Instance();
  if (gm.Initialized) return;
  VELMORA_SaveLoad::LoadProgress();
  gm.Initialized = true;
}
