// SaveProblemNotice: a small card at the top of whatever screen is open,
// "Progress can't be saved: the disk is full", shown for a few real seconds
// (a finished level stops game time) each time a new save problem starts
// (save_problem.h). It does not take the pointer, so play goes on under it.
// One lives in the persistent scene, made by the load guard:
//
//   SaveProblemNotice::ensureIn(engine::Engine::current());
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/text.h"

namespace engine {
class Engine;
}  // namespace engine

class SaveProblemNotice : public engine::Component {
  ENGINE_COMPONENT(SaveProblemNotice)

  float showFor = 4.0f;  // real seconds

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, showFor); }
  static void ops(engine::OpTable<SaveProblemNotice>&) {}

  void update() override;

  // Makes the notice in `engine`'s persistent scene unless it is there.
  static SaveProblemNotice& ensureIn(engine::Engine& engine);

  bool showing() const;
  std::string line() const;

 private:
  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::Text> text_;
  int32_t seen_ = 0;  // saveProblem().started when last looked at
  float left_ = 0;
};
