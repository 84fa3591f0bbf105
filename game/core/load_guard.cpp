#include "game/core/load_guard.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/core/save_problem_notice.h"
#include "game/core/progress_file.h"

void ensureProgressLoaded(LoadGuardOrder order) {
  GameManager& gm = GameManager::Instance();
  if (gm.Initialized) return;
  if (order == LoadGuardOrder::MarkThenLoad) gm.Initialized = true;
  // A load that fails ends only the load: the screen that asked goes on (the
  // splash still opens the menu) with the progress in memory, and nothing of
  // this run writes over a file that may hold more.
  try {
    VELMORA_SaveLoad::LoadProgress();
  } catch (const std::exception& e) {
    engine::logError(std::string("progress file: the load failed (") + e.what() + "); playing on with the progress in memory");
    VELMORA_SaveLoad::holdSaves("the load failed");
  } catch (...) {
    engine::logError("progress file: the load failed; playing on with the progress in memory");
    VELMORA_SaveLoad::holdSaves("the load failed");
  }
  gm.Initialized = true;
  // Made here, the one place every first screen passes, so that a problem
  // found by the load or by any later save reaches the player on any screen.
  if (engine::Engine* running = engine::Engine::currentOrNull()) SaveProblemNotice::ensureIn(*running);
}
