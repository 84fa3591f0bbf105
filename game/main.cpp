// The `salon` executable: the game's runner with its component types.
#include "engine/gfx/message_box.h"
#include "engine/gfx/sdl_frontend.h"
#include "engine/platform/freed_memory.h"
#include "engine/platform/share_sheet.h"
#include "engine/runner/runner.h"
#include "game/game_types.h"

int main(int argc, char** argv) {
  engine::returnFreedPicturesToTheSystem();
  // The share sheet of a desktop run in the game's own panel and pills.
  engine::setShareSheetArt({.card = "art/ui/panel_card.png", .field = "art/ui/bar_track.png",
                            .accent = "art/ui/button_pill_accent.png", .quiet = "art/ui/button_pill_lilac.png"});
  engine::GameSetup setup;
  setup.gameId = "snip-and-style";
  setup.picturesSubfolder = "Snip & Style";
  setup.displayName = "Snip & Style";
  setup.version = SALON_VERSION;
  setup.registerTypes = registerGameTypes;
  setup.tellPlayer = [](const std::string& text) { engine::showMessageBox("Snip & Style", text); };
  setup.makeFrontend = [](const engine::RunOptions&) { return std::make_unique<engine::SdlFrontend>(); };
  return engine::runFromCommandLine(argc, argv, std::move(setup));
}
