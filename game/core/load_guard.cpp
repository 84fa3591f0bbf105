#include "game/core/load_guard.h"

#include "game/core/game_manager.h"
#include "game/core/velmora_save_load.h"

void ensureProgressLoaded(LoadGuardOrder order) {
  GameManager& gm = GameManager::Instance();
  if (gm.Initialized) return;
  if (order == LoadGuardOrder::MarkThenLoad) gm.Initialized = true;
  VELMORA_SaveLoad::LoadProgress();
  gm.Initialized = true;
}
