// Mode selection's panels, coin text and loading bar.
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

struct ModeSelectionUI {
  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Image> fillBar;  // the loading bar, fill 0..1
  engine::Ref<engine::GameObject> modePanel;  // holds the mode buttons and the ItemList
  engine::Ref<engine::GameObject> noVideoPanel;   // "No video available"
  engine::Ref<engine::GameObject> notEnoughPanel;  // "Not enough coins"
  engine::Ref<engine::GameObject> loadingPanel;

  void fields(engine::FieldVisitor& v) {
    v("totalCoins", totalCoins);
    v("fillBar", fillBar);
    v("modePanel", modePanel);
    v("noVideoPanel", noVideoPanel);
    v("notEnoughPanel", notEnoughPanel);
    v("loadingPanel", loadingPanel);
  }
};
