/*
 * Registers a quit handler under the key "progress" that saves the record in memory once
 * GameManager is marked Initialized, and logs whether the save was skipped, done or failed.
 */
#include "game/screens/save_on_quit.h"

#include "engine/input/quit_request.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/core/velmora_save_load.h"

void saveProgressOnQuit() {
  if (!GameManager::Instance().Initialized) {
    engine::logInfo("quit: the progress file was not loaded in this run; nothing to save");
    return;
  }
  if (VELMORA_SaveLoad::SaveProgress()) engine::logInfo("quit: progress saved");
  else engine::logWarning("quit: progress not saved (the lines above say why)");
}

void installSaveOnQuit() { engine::setQuitHandler("progress", saveProgressOnQuit); }
