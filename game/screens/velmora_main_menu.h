// VELMORA_MainMenu: the main menu. Opening it puts the engine into its playing
// state and loads the progress file once per process; Play fills a timed bar
// over loadTime and opens level selection; Exit quits; ResetSaveData starts
// the player over (the scene asks her first, in a dialog of its own).
//
// The component sits outside `menu_UI.uiPanel`: hiding the panel while
// loading would otherwise stop the loading routine with it.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/scenes.h"
#include "game/screens/screen_exit.h"

// Settings_Props: the on and off looks of the menu's five settings buttons.
// Held for the scene; the menu neither reads nor switches them.
struct Settings_Props {
  engine::Ref<engine::GameObject> soundOn, soundOff;
  engine::Ref<engine::GameObject> musicOn, musicOff;
  engine::Ref<engine::GameObject> vibrationOn, vibrationOff;
  engine::Ref<engine::GameObject> leftControlOn, leftControlOff;
  engine::Ref<engine::GameObject> rightControlOn, rightControlOff;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff, leftControlOn, leftControlOff,
                  rightControlOn, rightControlOff);
  }
};

// MainMenu_UI: the main menu's panels, texts and loading bar. The menu itself
// uses fillBar, uiPanel, loadingPanel and the coin text; the rest is held for
// the scene.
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
    ENGINE_FIELDS(v, profileImg, ReplaceableAvatar, fillBar, profileName, inputName, totalCoins, profilePanel, uiPanel,
                  menuPanel, ExitDialogue, loadingPanel);
  }
};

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
  // A fresh start: coins, levels and every lock as on a first start, written
  // to a new file; her sound and control settings stay as she set them.
  void ResetSaveData();
  // The game has no page to rate it on yet, so the menu shows no Rate button.
  void RateUs() {}
  void MoreFunBtn() {}
  void UpdateStatus() {}
  // The privacy policy the prompt before the game links to.
  void PrivacyPolicy();

  // The timed bar over loadTime, then level selection.
  void LoadScene();

 private:
  ScreenExit exit_;  // one Play: a second would fill the bar twice as fast
};
