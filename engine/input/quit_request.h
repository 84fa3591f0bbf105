// What runs when the player asks to quit: the window closed, Ctrl+Q, the
// main menu's Exit. The runner runs the handlers once, on the main loop,
// after the frame in which the quit came and before the run ends, so a
// handler sees the game as the player left it and can save it. Saves are
// written whole on the main loop (atomic_file.h), so a quit never lands in
// the middle of one: the save under way ends before the quit is looked at.
//
// Handlers are process-wide and named: setting one again under the same
// name replaces it (a game registers its types at every start).
#pragma once

#include <functional>
#include <string>

namespace engine {

void setQuitHandler(const std::string& name, std::function<void()> handler);
void removeQuitHandler(const std::string& name);
// Runs every handler in name order; one that throws is logged and the
// others still run.
void runQuitHandlers();

}  // namespace engine
