#include "engine/runner/runner.h"

namespace engine {

int runFromCommandLine(int argc, char** argv, GameSetup setup) {
  std::optional<RunOptions> options = parseCommandLine(argc, argv);
  if (!options) return 2;
  Runner runner(std::move(*options), std::move(setup));
  return runner.run();
}

}  // namespace engine
