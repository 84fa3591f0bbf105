/*
 * Parses the options and plays the whole run before returning its exit status; without options to
 * run with, no Runner is made.
 */
#include "engine/runner/runner.h"

namespace engine {

int runFromCommandLine(int argc, char** argv, GameSetup setup) {
  int status = 0;
  std::optional<RunOptions> options = parseCommandLine(argc, argv, setup, status);
  if (!options) return status;
  Runner runner(std::move(*options), std::move(setup));
  return runner.run();
}

}  // namespace engine
