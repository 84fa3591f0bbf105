// VELMORA_MainMenu: the main menu. Opening it puts the engine into its playing
// state and loads the progress file once per process; Play fills a timed bar
// over loadTime and opens level selection; Exit quits; ResetSaveData writes
// the progress held in memory to a fresh file.
//
// The component sits outside `menu_UI.uiPanel`: hiding the panel while
// loading would otherwise stop the loading routine with it.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "game/core/scenes.h"
#include "game/screens/screen_exit.h"
#include "game/screens/main_menu_ui.h"
#include "game/screens/settings_props.h"

class VELMORA_MainMenu : public engine::Component {
  ENGINE_COMPONENT(VELMORA_MainMenu)

 public:
  std::vector<engine::Asset<engine::Texture>> playerAvatars;  // profile pictures, held for the scene
  Settings_Props settingsProps;
  MainMenu_UI menu_UI;
  Scenes NextScene = Scenes::MyLevelSelection;  // a scene setting the menu does not read
  float loadTime = 4;                            // seconds of the Play bar

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<VELMORA_MainMenu>& op);

  void start() override;

  void PlayBtn();
  void Exit();
  void ResetSaveData();
  // Buttons of the menu that do nothing yet.
  void RateUs() {}
  void MoreFunBtn() {}
  void PrivacyPolicy() {}
  void UpdateStatus() {}

  // The timed bar over loadTime, then level selection.
  void LoadScene();

 private:
  ScreenExit exit_;  // one Play: a second would fill the bar twice as fast
};
