// Something the player clicks that calls a list of bound operations (a UI
// button). The runner's "op:Name" selector finds controls through it.
#pragma once

#include <vector>

#include "engine/core/registry.h"

namespace engine {

class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual const std::vector<OpCall>& clickList() const = 0;
  virtual bool interactable() const = 0;
};

}  // namespace engine
