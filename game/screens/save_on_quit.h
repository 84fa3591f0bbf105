// The game's part of a quit (engine/input/quit_request.h): the progress in
// memory goes to the progress file through VELMORA_SaveLoad, whatever screen
// the player quits from. Every screen already saves each change as it
// happens; this is the last save, so a quit loses nothing even if a screen
// changed the record and had not written it yet. Before the first screen
// has loaded the file (the consent prompt, the splash) nothing is written:
// the record in memory is not the player's yet, and saving it would write
// over theirs.
#pragma once

void installSaveOnQuit();
// What the handler does; for tests.
void saveProgressOnQuit();
