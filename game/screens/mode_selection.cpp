#include "game/screens/mode_selection.h"
#include "game/core/optional_refs.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/core/coins.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "game/core/lock_list_merge.h"
#include "game/core/log_events.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/core/framework_ad_hook.h"
#include "game/ads/my_ads_manager.h"
#include "game/screens/screen_start.h"

using namespace engine;

namespace {

constexpr int32_t kRewardedCoins = 3000;

}  // namespace

void ModeSelection::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, soundProps, uIElements, loadTime, loadNow, selectedMode, modeList, rewardType);
}

void ModeSelection::ops(OpTable<ModeSelection>& op) {
  op("SelectItem", &ModeSelection::SelectItem);
  op("GetRewardedCoins", &ModeSelection::GetRewardedCoins);
  op("OnRewardedVideoComplete", &ModeSelection::OnRewardedVideoComplete);
  op("CheckVideoStatus", &ModeSelection::CheckVideoStatus);
  op("WatchRewardedVideo", &ModeSelection::WatchRewardedVideo);
  op("Back", &ModeSelection::Back);
}

int32_t ModeSelection::modeCount() const {
  return modeList ? static_cast<int32_t>(modeList->itemValues.size()) : 0;
}

void ModeSelection::showCoins() { uIElements.totalCoins->setText(std::to_string(SaveData::Instance().Coins)); }

// ---------------------------------------------------------------- set-up

void ModeSelection::start() {
  startScreen({.timeScaleOne = false, .unpauseAudio = false, .guard = LoadGuardOrder::MarkThenLoad, .ads = AdScreen::Menu});
  showCoins();
  SetInitialValues();
  GetPlayerInfo();
  LogEvents::Instance().EventStarted("ModeSelection:Started", "ModeSelection:Started", "Started");
}

void ModeSelection::SetInitialValues() {
  if (uIElements.modePanel) {
    if (ItemList* list = uIElements.modePanel->getComponent<ItemList>()) modeList = list;
  }
  if (modeList) {
    std::vector<ItemValues>& modes = modeList->itemValues;
    // The studios keep their own locks; the guests keep Players.
    mergeLockList(SaveData::Instance().StudioLocks.Modes, modes, [](ItemValues& item) -> bool& { return item.isLocked; });
    for (size_t i = 0; i < modes.size(); ++i) {
      if (!modes[i].itemInfo || !modes[i].itemInfo->itemBtn) continue;
      const int32_t index = static_cast<int32_t>(i);
      modes[i].itemInfo->itemBtn->addListener([this, index] {
        SelectItem(index);
        // A video mode opens by watching: the press has recorded it above.
        if (modeList && index < modeCount()) {
          const ItemValues& mode = modeList->itemValues[index];
          if (!loadNow && mode.isLocked && mode.videoUnlock) WatchRewardedVideo();
        }
      });
    }
  }
  VELMORA_SaveLoad::SaveProgress();
}

void ModeSelection::GetPlayerInfo() {
  if (!modeList) return;
  for (const ItemValues& mode : modeList->itemValues) {
    if (!mode.itemInfo) continue;
    ItemInfo& info = *mode.itemInfo;
    if (!mode.isLocked) {
      showIfSet(info.videoBtn, false);
      showIfSet(info.coinSlot, false);
    } else if (mode.videoUnlock) {
      showIfSet(info.videoBtn, true);
      showIfSet(info.coinSlot, false);
    } else if (mode.coinsUnlock) {
      showIfSet(info.videoBtn, false);
      showIfSet(info.coinSlot, true);
      if (info.unlockCoins) info.unlockCoins->setText(std::to_string(mode.requiredCoins));
    }
    // Locked with neither way to open: the scene's look stays.
  }
}

// ---------------------------------------------------------------- presses

void ModeSelection::SelectItem(int32_t selectedIndex) {
  // Once a mode is loading, a press neither plays nor changes where the
  // bar leads.
  if (loadNow) return;
  selectedMode = selectedIndex;
  playIfSet(soundProps.selectionBtnSFX);
  rewardType = RewardType::SelectionItem;

  if (modeList && selectedIndex >= 0 && selectedIndex < modeCount()) {
    ItemValues& mode = modeList->itemValues[selectedIndex];
    SaveData& save = SaveData::Instance();
    if (!mode.isLocked && !ScreenExit::canOpen(sceneOfMode(selectedIndex))) {
      // Better a press that does nothing than a bar that fills and strands
      // the player behind it.
      logError("ModeSelection: mode " + std::to_string(selectedIndex) + " has no scene to open yet");
    } else if (!mode.isLocked) {
      GameManager::Instance().selectedPlayer = selectedIndex;
      uIElements.fillBar->setFillAmount(0);
      uIElements.loadingPanel->setActive(true);
      uIElements.modePanel->setActive(false);
      loadNow = true;
      ZEM_AdsManager::ShowInterstitial(1, "Mode Selection");
    } else if (!mode.videoUnlock && mode.coinsUnlock) {
      if (spendCoins(mode.requiredCoins)) {
        mode.isLocked = false;
        if (static_cast<size_t>(selectedIndex) < save.StudioLocks.Modes.size())
          save.StudioLocks.Modes[selectedIndex] = false;
        VELMORA_SaveLoad::SaveProgress();
        GetPlayerInfo();
        playIfSet(soundProps.purchaseSFX);
      } else {
        showIfSet(uIElements.notEnoughPanel, true);
      }
    }
    // Locked for a video (or with no way to open): the press only recorded
    // the mode, so that a video watched afterwards opens it.
  }
  if (uIElements.totalCoins) showCoins();
}

void ModeSelection::GetRewardedCoins() { rewardType = RewardType::Coins; }

void ModeSelection::WatchRewardedVideo() {
  // The reward was recorded by the press that led here (a mode or the coin
  // button): the video takes it now, so later presses cannot change it.
  const RewardType type = rewardType;
  const int32_t mode = selectedMode;
  auto noVideo = [self = Ref<ModeSelection>(this)] {
    if (ModeSelection* screen = self.get()) showIfSet(screen->uIElements.noVideoPanel, true);
  };
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) {
    noVideo();
    return;
  }
  const std::string what = type == RewardType::Coins ? std::to_string(kRewardedCoins) + " coins on mode selection"
                                                     : "mode " + std::to_string(mode) + " on mode selection";
  ads->ShowRewardedVideos(
      MyAdsManager::rewardTo(*this, what, [type, mode](ModeSelection& screen) { screen.payReward(type, mode); }),
      noVideo);
}

// Subscribed only while the screen is live, so a video finished after the
// player left never reaches it.
void ModeSelection::onEnable() {
  if (MyAdsManager* ads = MyAdsManager::Instance())
    ads->onRewardedVideoAdCompletedEvent.subscribe(this, &ModeSelection::OnRewardedVideoComplete);
}

void ModeSelection::onDisable() {
  if (MyAdsManager* ads = MyAdsManager::Instance())
    ads->onRewardedVideoAdCompletedEvent.unsubscribe(this, &ModeSelection::OnRewardedVideoComplete);
}

void ModeSelection::OnRewardedVideoComplete() {
  payReward(rewardType, selectedMode);
}

void ModeSelection::payReward(RewardType type, int32_t mode) {
  SaveData& save = SaveData::Instance();
  if (type == RewardType::Coins) {
    addCoins(kRewardedCoins);
    if (uIElements.totalCoins) showCoins();
  } else if (type == RewardType::SelectionItem) {
    if (mode >= 0 && mode < modeCount() && modeList->itemValues[mode].isLocked) {
      modeList->itemValues[mode].isLocked = false;
    }
    // The recorded mode may lie outside the stored list (a press on a
    // button the scene numbers beyond it): nothing to open then.
    if (mode >= 0 && static_cast<size_t>(mode) < save.StudioLocks.Modes.size()) {
      save.StudioLocks.Modes[mode] = false;
    } else {
      logError("ModeSelection: rewarded mode " + std::to_string(mode) + " is not among the " +
               std::to_string(save.StudioLocks.Modes.size()) + " stored lock entries; nothing opened");
    }
  }
  VELMORA_SaveLoad::SaveProgress();
  rewardType = RewardType::none;
  playIfSet(soundProps.purchaseSFX);
  GetPlayerInfo();
}

// ---------------------------------------------------------------- loading

// The timed loading bar, stepped by the screen itself.
void ModeSelection::update() {
  if (!loadNow || !uIElements.fillBar) return;
  Image& bar = *uIElements.fillBar;
  const float dt = Engine::current().time().deltaTime;
  bar.setFillAmount(loadTime > 0 ? bar.fillAmount() + dt / loadTime : 1.0f);
  if (bar.fillAmount() < 1) return;
  loadNow = false;
  openSelectedScene();
}

std::string ModeSelection::sceneOfMode(int32_t mode) {
  switch (mode) {
    case 0: return "FashionStyle";
    case 1: return "IndianStyle";
    case 2: return "RedCarpetStyle";
    default: return "";
  }
}

// The first two modes load in the background, the third at once; a scene
// that does not load gives the mode row back.
void ModeSelection::openSelectedScene() {
  const std::string scene = sceneOfMode(selectedMode);
  if (scene.empty()) {
    logError("ModeSelection: no scene for mode " + std::to_string(selectedMode));
    return;
  }
  exit_.leave(*this, scene, selectedMode == 2 ? ExitBar::now() : ExitBar::background(),
              {uIElements.modePanel, uIElements.loadingPanel});
}

void ModeSelection::Back() {
  if (loadNow) return;  // a mode is on its way: one way out at a time
  exit_.leave(*this, enumName(Scenes::MyMainMenu), ExitBar::now());
}
