/*
 * Registers the menu's fields and button names with the engine and, on Play, sends the player to
 * level selection behind a timed bar. The one exit_ carries that departure, and the reset works on
 * the progress file alone.
 */
#include "game/screens/velmora_main_menu.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/os_services.h"
#include "game/core/save_data.h"
#include "game/core/velmora_save_load.h"
#include "game/screens/screen_start.h"
#include "game/side/zem_consent_script.h"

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
  // Read after startScreen, which loads the progress; taken earlier, the text could show the
  // balance from before the load.
  if (menu_UI.totalCoins) menu_UI.totalCoins->setText(std::to_string(SaveData::Instance().Coins));
}

void VELMORA_MainMenu::PlayBtn() { LoadScene(); }

void VELMORA_MainMenu::LoadScene() {
  // The destination is fixed here, so changing NextScene in the scene does not redirect Play. Only
  // the bar's length, loadTime, is a scene setting.
  exit_.leave(*this, enumName(Scenes::MyLevelSelection), ExitBar::timed(menu_UI.fillBar, loadTime),
              {menu_UI.uiPanel, menu_UI.loadingPanel});
}

void VELMORA_MainMenu::Exit() { os().quit(); }

void VELMORA_MainMenu::PrivacyPolicy() { openLink(ZEM_ConsentScript::kPrivacyPolicyFile); }

// The record in memory is untouched, so the load step, finding no file,
// writes the same progress to a new one.
void VELMORA_MainMenu::ResetSaveData() {
  VELMORA_SaveLoad::DeleteProgress();
  VELMORA_SaveLoad::LoadProgress();
}
