/*
 * Hands out the GameManager that belongs to the current process context.
 */
#include "game/core/game_manager.h"

#include "engine/core/process_context.h"

GameManager& GameManager::Instance() { return engine::ProcessContext::current().single<GameManager>(); }
