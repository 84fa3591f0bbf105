// Registers the game's component types with the engine, one line each.
#pragma once

void registerGameTypes();
