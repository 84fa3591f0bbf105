// ZEM_PlayerSelection: character selection. The player browses the
// characters with the arrows or picks one directly, sees its three stat
// bars, buys a locked one with coins through a popup, and plays an open one:
// NextScene then loads behind the progress loading bar. The lock flags are
// SaveData::Players, entry i for character i, shared with mode selection;
// the choice goes to the level screen through GameManager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/scenes.h"
#include "game/screens/screen_exit.h"

// Character selection's audio sources. With the player's music or sound
// setting off, the screen switches the matching sources off at start.
struct PlayerSelection_Sounds {
  engine::Ref<engine::AudioSource> bgMusic;
  engine::Ref<engine::AudioSource> defaultBtnSFX;
  engine::Ref<engine::AudioSource> nextBtnSFX;
  engine::Ref<engine::AudioSource> backBtnSFX;
  engine::Ref<engine::AudioSource> selectionBtnSFX;
  engine::Ref<engine::AudioSource> purchasingSFX;
  bool sameBGMInNextScene = false;  // kept for the scene; not read

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, bgMusic, defaultBtnSFX, nextBtnSFX, backBtnSFX, selectionBtnSFX, purchasingSFX,
                  sameBGMInNextScene);
  }
};

// Character selection's buttons, texts, images and panels.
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
    ENGINE_FIELDS(v, buyBtn, nextBtn, profileImg, buyingCoinSlot, loadingFillBar, profileName, requiredCoins,
                  loadProgressText, totalCoins, notEnoughCoins, buyingPopup, rightBtn, leftBtn, loadingPanel);
  }
};

// The stat bars of the character on show (fill 0..1 for 0..100).
struct PlayerStats {
  engine::Ref<engine::Text> playerName;  // kept for the scene; not written
  engine::Ref<engine::Image> healthFill;
  engine::Ref<engine::Image> damageFill;
  engine::Ref<engine::Image> rangeFill;

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, playerName, healthFill, damageFill, rangeFill); }
};

// One character of character selection, as the scene sets it up. isLocked
// is the initial flag; at start it is replaced by the stored one.
struct PlayerProperties {
  std::string playerName;  // not shown by the screen
  int32_t playerHealth = 0;  // 0..100
  int32_t playerDamage = 0;
  int32_t playerRange = 0;
  engine::Ref<engine::GameObject> playerObject;
  bool isLocked = false;
  int32_t unlockCoins = 0;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, playerName, playerHealth, playerDamage, playerRange, playerObject, isLocked, unlockCoins);
  }
};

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
