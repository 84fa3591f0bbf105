#include "game/core/save_problem_notice.h"

#include "game/core/save_problem.h"

namespace {

// Inside the 60 px safe margin at the top of the 1920 x 1080 screen.
constexpr float kCardY = 540 - 60 - 65;

}  // namespace

SaveProblemNotice& SaveProblemNotice::ensureIn(engine::Engine& engine) {
  return TimedNotice::ensureIn<SaveProblemNotice>(engine, "SaveProblemNotice", kCardY);
}

void SaveProblemNotice::update() {
  const SaveProblemState& problem = saveProblem();
  if (problem.started != seen_) {
    seen_ = problem.started;
    if (const std::string line = saveNoticeLine(problem); !line.empty()) {
      show(line);
      return;
    }
  }
  countDown();
}
