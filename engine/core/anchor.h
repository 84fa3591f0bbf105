// The shared cell behind every weak handle. An object or component owns one
// for its whole life and clears it when destroyed, so handles that outlive
// their target read as absent instead of dangling.
#pragma once

#include <memory>

namespace engine {

class GameObject;
class Component;

struct Anchor {
  GameObject* object = nullptr;       // the object, or the component's owner
  Component* component = nullptr;     // set for component anchors only
  bool alive() const { return object != nullptr; }
};

using AnchorPtr = std::shared_ptr<Anchor>;

}  // namespace engine
