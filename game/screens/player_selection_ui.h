// Character selection's buttons, texts, images and panels.
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

struct PlayerSelectionUI {
  engine::Ref<engine::Button> buyBtn;   // opens the buy popup for a locked character
  engine::Ref<engine::Button> nextBtn;  // Play, for an open one
  engine::Ref<engine::Image> profileImg;
  engine::Ref<engine::Image> buyingCoinSlot;  // the price tag; its first child holds the price text
  engine::Ref<engine::Image> loadingFillBar;
  engine::Ref<engine::Text> profileName;
  engine::Ref<engine::Text> requiredCoins;  // the price in the popup
  engine::Ref<engine::Text> loadProgressText;
  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Text> notEnoughCoins;  // the popup's warning, shown by enabling it
  engine::Ref<engine::GameObject> buyingPopup;
  engine::Ref<engine::GameObject> rightBtn;
  engine::Ref<engine::GameObject> leftBtn;
  engine::Ref<engine::GameObject> loadingPanel;

  void fields(engine::FieldVisitor& v) {
    v("buyBtn", buyBtn);
    v("nextBtn", nextBtn);
    v("profileImg", profileImg);
    v("buyingCoinSlot", buyingCoinSlot);
    v("loadingFillBar", loadingFillBar);
    v("profileName", profileName);
    v("requiredCoins", requiredCoins);
    v("loadProgressText", loadProgressText);
    v("totalCoins", totalCoins);
    v("notEnoughCoins", notEnoughCoins);
    v("buyingPopup", buyingPopup);
    v("rightBtn", rightBtn);
    v("leftBtn", leftBtn);
    v("loadingPanel", loadingPanel);
  }
};
