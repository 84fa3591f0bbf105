// SaveProblemNotice: the timed notice at the top of whatever screen is open,
// "Progress can't be saved: the disk is full", shown each time a new save
// problem starts (save_problem.h). Play goes on under it. One lives in the
// persistent scene, made by the load guard:
//
//   SaveProblemNotice::ensureIn(engine::Engine::current());
#pragma once

#include <cstdint>

#include "engine/core/registry.h"
#include "game/core/timed_notice.h"

class SaveProblemNotice : public TimedNotice {
  ENGINE_COMPONENT(SaveProblemNotice)

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, showFor); }
  static void ops(engine::OpTable<SaveProblemNotice>&) {}

  void update() override;

  // Makes the notice in `engine`'s persistent scene unless it is there.
  static SaveProblemNotice& ensureIn(engine::Engine& engine);

 private:
  // saveProblem().started when last looked at; 0 at first, so a problem
  // found before the notice was made (the load itself) still shows.
  int32_t seen_ = 0;
};
