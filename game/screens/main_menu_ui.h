// MainMenu_UI: the main menu's panels, texts and loading bar. The menu itself
// uses fillBar, uiPanel, loadingPanel and the coin text; the rest is held for
// the scene.
#pragma once

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

struct MainMenu_UI {
  engine::Ref<engine::Image> profileImg;
  engine::Ref<engine::Image> ReplaceableAvatar;
  engine::Ref<engine::Image> fillBar;  // the loading bar, fill 0..1
  engine::Ref<engine::Text> profileName;
  engine::Ref<engine::Text> inputName;
  engine::Ref<engine::Text> totalCoins;  // optional: the coin balance
  engine::Ref<engine::GameObject> profilePanel;
  engine::Ref<engine::GameObject> uiPanel;  // hidden while loading
  engine::Ref<engine::GameObject> menuPanel;
  engine::Ref<engine::GameObject> ExitDialogue;
  engine::Ref<engine::GameObject> loadingPanel;  // shown while loading

  void fields(engine::FieldVisitor& v) {
    v("profileImg", profileImg);
    v("ReplaceableAvatar", ReplaceableAvatar);
    v("fillBar", fillBar);
    v("profileName", profileName);
    v("inputName", inputName);
    v("totalCoins", totalCoins);
    v("profilePanel", profilePanel);
    v("uiPanel", uiPanel);
    v("menuPanel", menuPanel);
    v("ExitDialogue", ExitDialogue);
    v("loadingPanel", loadingPanel);
  }
};
