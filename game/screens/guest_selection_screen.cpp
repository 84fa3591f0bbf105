// The guest (character) selection screen (ZEM_PlayerSelection).
#include "game/screens/guest_selection_screen.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/core/coins.h"
#include "game/core/game_manager.h"
#include "game/core/lock_list_merge.h"
#include "game/core/log_events.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/screens/screen_start.h"

using namespace engine;

namespace {

// Runs the character selection screen: browsing, buying and leaving, around one index,
// playerCounter, that says which character is on show. At start the saved lock flags are merged
// into the scene's list first, because the redraw that follows picks the Buy or Play button from
// them. Browsing changes the index, has GetPlayerInfo redraw the screen from it, and copies it to
// GameManager. Buying clears the lock both in the save and in the scene's list, then redraws. Play
// and Back go through one ScreenExit, which blocks a second departure while the first is under
// way.
const char* const kAnalyticsScene = "Player Selection";

// Sources the player's settings switched off stay quiet without a warning.
void playIfOn(const Ref<AudioSource>& source) {
  // PlayerSelectionSettings mutes by disabling the source, so this test is what makes the player's
  // sound setting hold for button presses.
  if (source->isActiveAndEnabled()) source->play();
}

// The cast comes before the division to keep the fraction: a stat of 75 gives 0.75, where
// whole-number division would give 0.
void fillTo(const Ref<Image>& bar, int32_t stat) { bar->setFillAmount(static_cast<float>(stat) / 100.0f); }

}  // namespace

void ZEM_PlayerSelection::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, soundProps, uIElements, playerStats, playerAvatars, playerProps, PreviousScene, NextScene,
                SequenceID, LoadingSequence, LoadingSequenceID, playerCounter);
}

// The quoted names are what scene bindings refer to, so changing one here means changing the
// bindings too. UpdateStatus has an empty body: a button bound to it does nothing.
void ZEM_PlayerSelection::ops(OpTable<ZEM_PlayerSelection>& op) {
  op("RightSeletionBtn", &ZEM_PlayerSelection::RightSeletionBtn);
  op("LeftSelectionBtn", &ZEM_PlayerSelection::LeftSelectionBtn);
  op("ScrollSelect", &ZEM_PlayerSelection::ScrollSelect);
  op("BuyBtn", &ZEM_PlayerSelection::BuyBtn);
  op("BuyWithCoins", &ZEM_PlayerSelection::BuyWithCoins);
  op("CancelPopup", &ZEM_PlayerSelection::CancelPopup);
  op("PlayLevel", &ZEM_PlayerSelection::PlayLevel);
  op("BackBtn", &ZEM_PlayerSelection::BackBtn);
  op("UpdateStatus", &ZEM_PlayerSelection::UpdateStatus);
}

// The pointer leads into playerProps itself, so BuyWithCoins can unlock the character through it;
// don't keep it across a resize of that vector. With no characters lastIndex() is -1, so no index
// passes and the result is null.
PlayerProperties* ZEM_PlayerSelection::shown() {
  if (playerCounter >= 0 && playerCounter <= lastIndex()) return &playerProps[playerCounter];
  logError("ZEM_PlayerSelection: character " + std::to_string(playerCounter) + " is not among the " +
           std::to_string(playerProps.size()) + " of this scene");
  return nullptr;
}

// ---------------------------------------------------------------- set-up

void ZEM_PlayerSelection::start() {
  startScreen({.guard = LoadGuardOrder::MarkThenLoad, .ads = AdScreen::Menu});
  uIElements.leftBtn->setActive(false);
  // Must precede GetPlayerInfo, which reads isLocked to choose between the price with Buy, and
  // Play.
  SetInitialValues();
  PlayerSelectionSettings();
  GetPlayerInfo();
  showProfile();
  LogEvents::Instance().EventStarted(kAnalyticsScene, "player_selection_started", "started");
}

void ZEM_PlayerSelection::SetInitialValues() {
  // The lambda returns a reference, not a copy, so the merge can write the flag inside the scene's
  // own entry.
  mergeLockList(SaveData::Instance().Players, playerProps,
                [](PlayerProperties& p) -> bool& { return p.isLocked; });
  VELMORA_SaveLoad::SaveProgress();
}

// Settings that are on change nothing here: a source the scene has disabled stays disabled.
void ZEM_PlayerSelection::PlayerSelectionSettings() {
  const SaveData& save = SaveData::Instance();
  // A scene without one of these sounds simply has nothing to silence.
  auto silence = [](engine::Ref<engine::AudioSource>& source) {
    if (source) source->setEnabled(false);
  };
  if (!save.isMusic) silence(soundProps.bgMusic);
  if (!save.isSound) {
    // The list holds pointers because an initializer list cannot hold references; silence then
    // works on the members themselves.
    for (engine::Ref<engine::AudioSource>* source : {&soundProps.defaultBtnSFX, &soundProps.nextBtnSFX,
                                                     &soundProps.backBtnSFX, &soundProps.selectionBtnSFX,
                                                     &soundProps.purchasingSFX})
      silence(*source);
  }
}

void ZEM_PlayerSelection::showProfile() {
  const SaveData& save = SaveData::Instance();
  uIElements.profileName->setText(save.ProfileName);
  // The avatar index comes from the progress file, which may be older or
  // edited: a picture that is not there is simply not shown.
  Image& picture = *uIElements.profileImg;
  const int32_t avatar = save.SelectedAvatar;
  if (avatar >= 0 && static_cast<size_t>(avatar) < playerAvatars.size()) {
    picture.setSprite(playerAvatars[avatar]);
    picture.setEnabled(true);
  } else {
    logError("ZEM_PlayerSelection: avatar " + std::to_string(avatar) + " is not among the " +
             std::to_string(playerAvatars.size()) + " pictures; none shown");
    picture.setEnabled(false);
  }
}

// Redraws the screen from playerCounter and the saved coins, so callers change those first. If the
// index fits no character, the balance is still updated and the character objects are hidden, but
// the bars, price and buttons keep their previous state.
void ZEM_PlayerSelection::GetPlayerInfo() {
  const int32_t coins = SaveData::Instance().Coins;
  uIElements.totalCoins->setText(coins <= 0 ? "000" : std::to_string(coins));

  for (int32_t i = 0; i <= lastIndex(); ++i) {
    // The character on show is skipped so that a redraw, for instance after a purchase, does not
    // switch its object off and on again.
    if (i != playerCounter && playerProps[i].playerObject) playerProps[i].playerObject->setActive(false);
  }
  PlayerProperties* p = shown();
  if (!p) return;
  fillTo(playerStats.healthFill, p->playerHealth);
  fillTo(playerStats.damageFill, p->playerDamage);
  fillTo(playerStats.rangeFill, p->playerRange);
  if (p->playerObject) p->playerObject->setActive(true);

  GameObject& priceTag = uIElements.buyingCoinSlot->gameObject();
  priceTag.setActive(p->isLocked);
  uIElements.buyBtn->gameObject().setActive(p->isLocked);
  uIElements.nextBtn->gameObject().setActive(!p->isLocked);
  if (p->isLocked) {
    // The child count is tested first, since indexing an empty child list would be out of bounds.
    Text* price = priceTag.childCount() > 0 ? priceTag.children()[0]->getComponent<Text>() : nullptr;
    if (price) price->setText(std::to_string(p->unlockCoins));
    else logError("ZEM_PlayerSelection: the price tag has no text as its first child");
  }
}

// ---------------------------------------------------------------- browsing

void ZEM_PlayerSelection::updateArrows() {
  uIElements.leftBtn->setActive(playerCounter > 0);
  uIElements.rightBtn->setActive(playerCounter < lastIndex());
}

// With three characters lastIndex() is 2: a press at 1 moves to 2, shows the left arrow and hides
// the right one. A further call at 2 plays the sound but moves nothing.
void ZEM_PlayerSelection::RightSeletionBtn() {
  playIfOn(soundProps.selectionBtnSFX);
  if (playerCounter < lastIndex()) {
    uIElements.leftBtn->setActive(true);
    ++playerCounter;
    GetPlayerInfo();
  }
  if (playerCounter == lastIndex()) uIElements.rightBtn->setActive(false);
  GameManager::Instance().selectedPlayer = playerCounter;
}

void ZEM_PlayerSelection::LeftSelectionBtn() {
  playIfOn(soundProps.selectionBtnSFX);
  if (playerCounter > 0) {
    uIElements.rightBtn->setActive(true);
    --playerCounter;
    GetPlayerInfo();
  }
  if (playerCounter == 0) uIElements.leftBtn->setActive(false);
  // GameManager follows the browsing even onto a locked character; the saved SelectedGuest changes
  // only on a purchase or on Play with an open one.
  GameManager::Instance().selectedPlayer = playerCounter;
}

void ZEM_PlayerSelection::ScrollSelect(int32_t selectIndex) {
  // A pick the scene numbers beyond its characters would show nothing and
  // hand the level screen a character it does not have.
  if (selectIndex < 0 || selectIndex > lastIndex()) {
    logError("ZEM_PlayerSelection: no character " + std::to_string(selectIndex) + " to pick among " +
             std::to_string(playerProps.size()));
    return;
  }
  GameManager::Instance().selectedPlayer = selectIndex;
  playIfOn(soundProps.selectionBtnSFX);
  playerCounter = selectIndex;
  GetPlayerInfo();
  // The arrows follow a direct pick, so neither points past an end.
  updateArrows();
}

// ---------------------------------------------------------------- buying

void ZEM_PlayerSelection::BuyBtn() {
  playIfOn(soundProps.defaultBtnSFX);
  PlayerProperties* p = shown();
  if (!p) return;
  // The popup takes its price from the same unlockCoins that BuyWithCoins charges.
  uIElements.requiredCoins->setText(std::to_string(p->unlockCoins));
  uIElements.buyingPopup->setActive(true);
}

void ZEM_PlayerSelection::BuyWithCoins() {
  playIfOn(soundProps.defaultBtnSFX);
  PlayerProperties* p = shown();
  if (!p) return;
  SaveData& save = SaveData::Instance();
  // The payment comes before any unlocking: when it is refused, the popup stays open with its
  // warning and both lock flags are untouched.
  if (!spendCoins(p->unlockCoins)) {
    uIElements.notEnoughCoins->setEnabled(true);
    return;
  }
  playIfOn(soundProps.purchasingSFX);
  uIElements.buyingPopup->setActive(false);
  save.Players[playerCounter].isLocked = false;  // the merge at start covers every character
  // GetPlayerInfo reads this copy of the flag, not the saved one, so it must be cleared before the
  // redraw for Play to replace Buy.
  p->isLocked = false;
  save.SelectedGuest = playerCounter;  // bought to be seated: she is the guest from now on
  VELMORA_SaveLoad::SaveProgress();
  GetPlayerInfo();
  uIElements.totalCoins->setText(std::to_string(save.Coins));
}

void ZEM_PlayerSelection::CancelPopup() {
  playIfOn(soundProps.defaultBtnSFX);
  // The warning is cleared along with the popup, so a refused purchase does not leave it showing
  // the next time the popup opens.
  uIElements.notEnoughCoins->setEnabled(false);
  uIElements.buyingPopup->setActive(false);
}

// ---------------------------------------------------------------- leaving

void ZEM_PlayerSelection::PlayLevel() {
  if (exit_.leaving()) return;  // one load at a time
  GameManager& gm = GameManager::Instance();
  gm.SessionStatus = 1;
  gm.selectedPlayer = playerCounter;
  gm.selectedTexture = playerCounter;
  // The guest picked is the one every salon seats, from now on.
  if (const PlayerProperties* p = shown(); p && !p->isLocked) {
    SaveData::Instance().SelectedGuest = playerCounter;
    VELMORA_SaveLoad::SaveProgress();
  }
  uIElements.loadingPanel->setActive(true);
  // The completed event is logged only once the exit has been accepted.
  if (!LoadScene()) return;
  LogEvents::Instance().EventCompleted(kAnalyticsScene, "player_selection_to_level_selection", "completed");
}

bool ZEM_PlayerSelection::LoadScene() {
  playIfOn(soundProps.nextBtnSFX);
  return exit_.leave(*this, enumName(NextScene),
                     ExitBar::progress(uIElements.loadingFillBar, uIElements.loadProgressText),
                     {nullptr, uIElements.loadingPanel});
}

// Unlike Play, Back leaves without a progress bar and does not touch the saved guest.
void ZEM_PlayerSelection::BackBtn() {
  if (exit_.leaving()) return;
  playIfOn(soundProps.backBtnSFX);
  if (!exit_.leave(*this, enumName(PreviousScene), ExitBar::now())) return;
  LogEvents::Instance().EventCompleted(kAnalyticsScene, "player_selection_to_main_menu", "completed");
}
