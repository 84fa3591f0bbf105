/*
 * Turns use of an absent handle into a MissingReference; a remaining anchor marks a destroyed
 * target.
 */
#include "engine/core/ref.h"

namespace engine {

void RefBase::throwMissing() const {
  std::string what = "missing reference to ";
  what += targetTypeName();
  if (!label_.empty()) what += " (" + label_ + ")";
  what += anchor_ ? ": its target was destroyed" : ": it was never set";
  throw MissingReference(what);
}

}  // namespace engine
