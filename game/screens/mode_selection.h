// ModeSelection: the row of game modes. An open mode fills the loading bar
// over `loadTime` seconds of game time and opens its scene (0
// "FashionStyle", 1 "IndianStyle", 2 "RedCarpetStyle"); a locked mode opens
// with coins or by a rewarded video. The lock flags are
// SaveData::StudioLocks, entry i for mode i; the guests of character
// selection have locks of their own.
//
// The mode buttons get their click handlers at start (the scene leaves their
// click lists empty); a "free coins" button calls GetRewardedCoins and then
// WatchRewardedVideo. A press on a video mode shows the rewarded video at
// once. The video pays what was recorded at the press that started it (the
// coins, or that mode), whatever is pressed after; the completed-video
// event, subscribed while enabled, grants what is recorded then.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/screens/item_list.h"
#include "game/screens/reward_type.h"
#include "game/screens/screen_exit.h"

// Mode selection's audio sources.
struct ModeSelection_Sounds {
  engine::Ref<engine::AudioSource> defaultBtnSFX;    // kept for the scene; not played here
  engine::Ref<engine::AudioSource> selectionBtnSFX;  // a mode button was pressed
  engine::Ref<engine::AudioSource> purchaseSFX;      // a mode opened or a reward was granted

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, defaultBtnSFX, selectionBtnSFX, purchaseSFX); }
};

// Mode selection's panels, coin text and loading bar.
struct ModeSelectionUI {
  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Image> fillBar;  // the loading bar, fill 0..1
  engine::Ref<engine::GameObject> modePanel;  // holds the mode buttons and the ItemList
  engine::Ref<engine::GameObject> noVideoPanel;   // "No video available"
  engine::Ref<engine::GameObject> notEnoughPanel;  // "Not enough coins"
  engine::Ref<engine::GameObject> loadingPanel;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, totalCoins, fillBar, modePanel, noVideoPanel, notEnoughPanel, loadingPanel);
  }
};

class ModeSelection : public engine::Component {
  ENGINE_COMPONENT(ModeSelection)

  ModeSelection_Sounds soundProps;
  ModeSelectionUI uIElements;
  float loadTime = 4;
  bool loadNow = false;      // a mode was chosen and the bar is filling
  int32_t selectedMode = 0;  // the last mode pressed
  engine::Ref<ItemList> modeList;  // found at start on modePanel
  RewardType rewardType = RewardType::none;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<ModeSelection>& op);

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

  // --- bound in the scene
  void SelectItem(int32_t selectedIndex);
  void GetRewardedCoins();
  void OnRewardedVideoComplete();
  void CheckVideoStatus() {}
  // Asks the ad manager for the rewarded video of what was last recorded
  // (a mode press or GetRewardedCoins), or shows the no-video notice.
  void WatchRewardedVideo();
  // Back to the main menu (ignored while a mode is loading).
  void Back();

  // --- the screen's own steps
  void SetInitialValues();
  void GetPlayerInfo();

 private:
  int32_t modeCount() const;
  void showCoins();
  // What a watched video grants: coins, or mode `mode` opened.
  void payReward(RewardType type, int32_t mode);
  void openSelectedScene();
  static std::string sceneOfMode(int32_t mode);

  ScreenExit exit_;
};
