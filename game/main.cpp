// The `salon` executable: the game's runner with its component types.
#include "engine/gfx/message_box.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/platform/freed_memory.h"
#include "engine/runner/runner.h"
#include "game/game_types.h"

int main(int argc, char** argv) {
  engine::returnFreedPicturesToTheSystem();
  engine::GameSetup setup;
  setup.gameId = "snip-and-style";
  setup.picturesSubfolder = "Snip & Style";
  setup.registerTypes = registerGameTypes;
  setup.tellPlayer = [](const std::string& text) { engine::showMessageBox("Snip & Style", text); };
  setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
  return engine::runFromCommandLine(argc, argv, std::move(setup));
}
