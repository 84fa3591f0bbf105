// ObjectSwitch: lets a scene's click list show or hide an object, the way a
// category button opens its panel and closes the others. It sits on the
// object it switches; its operations reach it while the object is off.
//
//   { "target": "Canvas/Panels/DressBox", "component": "ObjectSwitch", "op": "Show" }
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace engine {

class ObjectSwitch : public Component {
  ENGINE_COMPONENT(ObjectSwitch)
 public:
  static void ops(OpTable<ObjectSwitch>& op) {
    op("Show", &ObjectSwitch::Show);
    op("Hide", &ObjectSwitch::Hide);
  }
  void Show() { gameObject().setActive(true); }
  void Hide() { gameObject().setActive(false); }
};

void registerCoreTypes();

}  // namespace engine
