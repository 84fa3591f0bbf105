// ObjectRotator: a decoration that turns its object about one of its axes at
// RotarSpeed degrees a second of game time, the other two angles kept as the
// scene set them. The turned angle starts from 0, not from the scene's value.
//
//   { "type": "ObjectRotator", "fields": { "RotateAxis": "Z", "RotarSpeed": -25 } }
//
// Our transform draws only the z angle; a turn about x or y is kept in the
// transform (and shows in dumps) but looks still on screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class ObjectRotator : public engine::Component {
  ENGINE_COMPONENT(ObjectRotator)

 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  Axis RotateAxis = Axis::X;
  float RotarSpeed = 0;  // degrees a second; negative turns the other way

  void fields(engine::FieldVisitor& v) override;
  void start() override;
  void update() override;

 private:
  float rotateDegree = 0;       // kept within one turn, so it never loses precision
  engine::Vec3 OriginalRotate;  // the angles the scene gave the object
};

ENGINE_ENUM(ObjectRotator::Axis, {{"X", 0}, {"Y", 1}, {"Z", 2}})
