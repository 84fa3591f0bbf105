// BoxCollider2D: a rectangle on an object that the world reacts to — trigger
// contacts with other colliders (see physics_2d.h) and pointer presses on
// world objects.
//
//   { "type": "BoxCollider2D", "fields": { "size": [180, 60], "offset": [0, 20] } }
//
// The box is `size` (object units; the sign is ignored) centred on `offset`,
// carried through the object's world matrix, so it turns and scales with the
// object exactly. A size of 0 on either side covers nothing.
//
// isTrigger: a pair of colliders reports contacts when at least one of them
// is a trigger. Two solid ones (isTrigger false on both) report nothing —
// there is no collision response in the salon — but still take presses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/world_box.h"

namespace engine {

class BoxCollider2D : public Component {
  ENGINE_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{100, 100};
  Vec2 offset{0, 0};
  bool isTrigger = true;

  void fields(FieldVisitor& v) override;
  void awake() override;
  // Going off (disabled, object switched off, destroyed) ends its contacts.
  void onDisable() override;

  WorldBox worldBox() const;
  // Edges included.
  bool containsPoint(Vec2 world) const;
};

}  // namespace engine
