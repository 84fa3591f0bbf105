// FindOpponent: shuffles pictures on one image for 4 s when its object
// starts, one every 0.2 s from a random start. Unlike the contest's own
// search it has no wait and no sound, and it wraps to the first picture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"

class FindOpponent : public engine::Component {
  ENGINE_COMPONENT(FindOpponent)

 public:
  using Picture = engine::Asset<engine::Texture>;

  engine::Ref<engine::Image> targetImage;
  std::vector<Picture> avatarImg;
  std::vector<Picture> avatarList;  // the set pictures, as collected
  int32_t startIndex = 0;
  float findDelay = 0;
  float nextDealy = 0;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<FindOpponent>&) {}

  void start() override;
  engine::Routine shuffle();
};
