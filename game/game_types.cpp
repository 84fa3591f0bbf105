#include "game/game_types.h"

#include "engine/core/registry.h"
#include "game/screens/velmora_splash_screen.h"

void registerGameTypes() {
  engine::registry().add<VELMORA_SplashScreen>();
}
