// Thrown when code uses a handle whose target is absent. The error boundary
// catches it and logs it with the component and callback that used it.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
