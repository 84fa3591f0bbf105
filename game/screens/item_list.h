// ItemList: the modes of mode selection, index = mode number. It sits on
// the panel that holds the mode buttons.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/screens/item_values.h"

class ItemList : public engine::Component {
  ENGINE_COMPONENT(ItemList)

  std::vector<ItemValues> itemValues;

  void fields(engine::FieldVisitor& v) override { ENGINE_FIELDS(v, itemValues); }
};
