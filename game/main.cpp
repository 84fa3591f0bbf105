// The `salon` executable: the game's runner with its component types.
#include "engine/runner/runner.h"

int main(int argc, char** argv) {
  engine::GameSetup setup;
  setup.gameId = "snip-and-style";
  setup.registerTypes = [] {};
  return engine::runFromCommandLine(argc, argv, std::move(setup));
}
