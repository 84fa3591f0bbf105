// Calls bound operations when the pointer presses or releases this object,
// the way a button's click list does for clicks: scenes use it to hook a
// pick-up of a tool to an operation elsewhere.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class PointerEventTrigger : public Component {
  ENGINE_COMPONENT(PointerEventTrigger)

  std::vector<OpCall> onPointerDownCalls;
  std::vector<OpCall> onPointerUpCalls;

  void fields(FieldVisitor& v) override { ENGINE_FIELDS(v, onPointerDownCalls, onPointerUpCalls); }
  void onPointerDown() override {
    for (const OpCall& call : onPointerDownCalls) call.invoke();
  }
  void onPointerUp() override {
    for (const OpCall& call : onPointerUpCalls) call.invoke();
  }
};

void registerInputTypes();

}  // namespace engine
