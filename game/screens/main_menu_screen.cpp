// The main menu (VELMORA_MainMenu).
#include "game/screens/prepared_panels.h"
#include "game/screens/main_menu_screen.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/os_services.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/screens/screen_start.h"
#include "game/side/consent_screen.h"

using namespace engine;

void VELMORA_MainMenu::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, playerAvatars, settingsProps, menu_UI, NextScene, loadTime);
}

void VELMORA_MainMenu::ops(OpTable<VELMORA_MainMenu>& op) {
  op("PlayBtn", &VELMORA_MainMenu::PlayBtn);
  op("Exit", &VELMORA_MainMenu::Exit);
  op("ResetSaveData", &VELMORA_MainMenu::ResetSaveData);
  op("RateUs", &VELMORA_MainMenu::RateUs);
  op("MoreFunBtn", &VELMORA_MainMenu::MoreFunBtn);
  op("PrivacyPolicy", &VELMORA_MainMenu::PrivacyPolicy);
  op("UpdateStatus", &VELMORA_MainMenu::UpdateStatus);
}

void VELMORA_MainMenu::start() {
  startScreen({.fullVolume = true, .guard = LoadGuardOrder::MarkThenLoad, .multiTouchOff = true, .ads = AdScreen::Menu});
  // LoadScene shows this panel on a press, so its pictures are decoded ahead; an unset one is
  // skipped.
  preparePanels({menu_UI.loadingPanel});
  if (menu_UI.totalCoins) menu_UI.totalCoins->setText(std::to_string(SaveData::Instance().Coins));
}

void VELMORA_MainMenu::PlayBtn() { LoadScene(); }

void VELMORA_MainMenu::LoadScene() {
  // The bar runs as a routine of this component, so hiding uiPanel must not hide the menu's own
  // object, or the fill would stop. A second press while leaving is refused with a warning.
  // Without a fillBar the scene opens at once, and if it cannot open, the two panels swap back.
  exit_.leave(*this, enumName(Scenes::MyLevelSelection), ExitBar::timed(menu_UI.fillBar, loadTime),
              {menu_UI.uiPanel, menu_UI.loadingPanel});
}

void VELMORA_MainMenu::Exit() { os().quit(); }

void VELMORA_MainMenu::PrivacyPolicy() { openLink(ZEM_ConsentScript::kPrivacyPolicyFile); }

// Deleting the file alone would change nothing: the load step, finding no
// file, writes the record in memory back. So the record starts over first.
void VELMORA_MainMenu::ResetSaveData() {
  SaveData& save = SaveData::Instance();
  // A default-built record supplies the starting values; the four settings copied below are what
  // survives from the old one.
  SaveData fresh;
  fresh.isSound = save.isSound;
  fresh.isMusic = save.isMusic;
  fresh.isVibration = save.isVibration;
  fresh.isRightControls = save.isRightControls;
  // Assigns into the shared instance, so save still refers to the live record when the coin text
  // is set below.
  save = std::move(fresh);
  // The choices carried to the salon could name a guest that is locked again.
  GameManager& run = GameManager::Instance();
  run.selectedPlayer = 0;
  run.selectedLevel = 0;
  run.selectedTexture = 0;
  // Delete comes before load: with the old file still there, the load could bring the old progress
  // back.
  VELMORA_SaveLoad::DeleteProgress();
  VELMORA_SaveLoad::LoadProgress();
  logInfo("main menu: progress reset to a fresh start");
  if (menu_UI.totalCoins) menu_UI.totalCoins->setText(std::to_string(save.Coins));
}
