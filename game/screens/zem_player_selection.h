// ZEM_PlayerSelection: character selection. The player browses the
// characters with the arrows or picks one directly, sees its three stat
// bars, buys a locked one with coins through a popup, and plays an open one:
// NextScene then loads behind the progress loading bar. The lock flags are
// SaveData::Players, entry i for character i, shared with mode selection;
// the choice goes to the level screen through GameManager.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "game/core/scenes.h"
#include "game/screens/screen_exit.h"
#include "game/screens/player_properties.h"
#include "game/screens/player_selection_sounds.h"
#include "game/screens/player_selection_ui.h"
#include "game/screens/player_stats.h"

class ZEM_PlayerSelection : public engine::Component {
  ENGINE_COMPONENT(ZEM_PlayerSelection)

  PlayerSelection_Sounds soundProps;
  PlayerSelectionUI uIElements;
  PlayerStats playerStats;
  std::vector<engine::Asset<engine::Texture>> playerAvatars;  // SaveData::SelectedAvatar picks one
  std::vector<PlayerProperties> playerProps;  // index = character
  Scenes PreviousScene = Scenes::MyMainMenu;       // opened by Back
  Scenes NextScene = Scenes::MyLevelSelection;     // opened by Play
  int32_t SequenceID = 1;         // kept for the scene; not read
  bool LoadingSequence = false;   // kept for the scene; not read
  int32_t LoadingSequenceID = 4;  // kept for the scene; not read
  int32_t playerCounter = 0;      // the character on show

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<ZEM_PlayerSelection>& op);

  void start() override;

  // --- bound to the screen's buttons
  void RightSeletionBtn();
  void LeftSelectionBtn();
  void ScrollSelect(int32_t selectIndex);
  void BuyBtn();
  void BuyWithCoins();
  void CancelPopup();
  void PlayLevel();
  void BackBtn();
  void UpdateStatus() {}

  // --- the screen's own steps
  void SetInitialValues();
  void PlayerSelectionSettings();
  void GetPlayerInfo();
  // The progress bar to NextScene; false when it cannot be opened.
  bool LoadScene();

 private:
  int32_t lastIndex() const { return static_cast<int32_t>(playerProps.size()) - 1; }
  // The character on show, or null (with a log line) when the counter is
  // outside the scene's list.
  PlayerProperties* shown();
  void showProfile();
  void updateArrows();

  ScreenExit exit_;  // Play or Back was pressed: the screen is on its way out
};
