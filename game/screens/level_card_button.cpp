#include "game/screens/level_card_button.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/gfx/ui/image.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "game/core/chosen_guest.h"
#include "game/core/game_manager.h"
#include "game/core/load_guard.h"
#include "game/core/save_data.h"
#include "game/core/salon_progress.h"
#include "engine/i18n/translate.h"

using namespace engine;

namespace {

// As a Button dims its own picture when it is not interactable.
constexpr float kDimmedAlpha = 0.5f;
constexpr float kShakeSeconds = 0.45f;
constexpr float kShakePixels = 14;
constexpr float kShakeTurns = 4;

}  // namespace

std::string LevelCardButton::who() const { return "LevelCardButton on '" + gameObject().path() + "'"; }

std::string LevelCardButton::salon() const {
  const std::string* scene = enumInfo<VELMORA_LevelSelection::LoadLevel>().nameOf(levelButton);
  return scene ? *scene : std::string();
}

int32_t LevelCardButton::levelToPlay() const {
  if (levelCount < 1) return -1;
  const SalonProgress& progress = SaveData::Instance().SalonProgress;
  if (highestOpen) return salon_progress::levelToPlay(progress, salon(), levelCount);
  if (level < 0 || level >= levelCount) return -1;
  return salon_progress::isOpen(progress, salon(), level) ? level : -1;
}

void LevelCardButton::start() {
  // The locks follow the saved progress, whichever screen component starts first.
  ensureProgressLoaded();

  if (levelCount < 1) {
    logError(who() + ": its salon has no levels (levelCount " + std::to_string(levelCount) + ")");
  } else if (!highestOpen && (level < 0 || level >= levelCount)) {
    logError(who() + ": level " + std::to_string(level + 1) + " is not one of its salon's " +
             std::to_string(levelCount) + "; the button stays locked");
  }
  if (salon().empty()) logError(who() + ": level button " + std::to_string(levelButton) + " names no salon");

  restX_ = gameObject().localPosition().x;
  const bool locked = levelToPlay() < 0;
  // A locked badge stays pressable, so the press can say what opens it.
  if (!getComponent<Button>()) logError(who() + ": no Button on its object");
  if (Image* picture = getComponent<Image>(); picture && locked) {
    Color c = picture->color();
    c.a *= kDimmedAlpha;
    picture->setColor(c);
  }
  if (lockBadge) lockBadge->setActive(locked);
  if (label && locked) {
    Color c = label->color();
    c.a *= kDimmedAlpha;
    label->setColor(c);
  }
  if (highestOpen) showCard();
  if (stars) {
    // A level not yet open has no stars to show, not even grey ones.
    stars->gameObject().setActive(!locked);
    stars->Show(locked ? 0 : salon_progress::bestStars(SaveData::Instance().SalonProgress, salon(), level));
  }
}

void LevelCardButton::showCard() {
  const int32_t next = levelToPlay();
  if (toolsLine && next >= 0) {
    if (static_cast<size_t>(next) < toolLines.size()) toolsLine->setText(toolLines[next]);
    else logError(who() + ": no tool line for level " + std::to_string(next + 1));
  }
  if (guests.empty()) return;
  const int32_t guest = chosenGuest();
  if (static_cast<size_t>(guest) >= guests.size()) {
    logError(who() + ": guest " + std::to_string(guest) + " is not among the card's guests");
    return;
  }
  for (size_t i = 0; i < guests.size(); ++i)
    if (guests[i].figure) guests[i].figure->setActive(static_cast<int32_t>(i) == guest);
  if (guestName) guestName->setText(guests[guest].name);
}

void LevelCardButton::refuse() {
  logWarning(who() + ": level " + std::to_string(level + 1) + " is not open; the press is ignored");
  // A badge of a level the salon does not have has nothing to promise.
  if (level < 1 || level >= levelCount) return;
  if (lockedNote) {
    if (Text* text = lockedNote->getComponentInChildren<Text>(true))
      text->setText(engine::fillIn(engine::tr("Complete level %d to open level %d"),
                                   {std::to_string(level), std::to_string(level + 1)}));
    else logError(who() + ": its locked note has no text");
    lockedNote->setActive(true);
    startRoutine(hideNoteLater(++noteShown_));
  }
  if (shaking_) return;
  shaking_ = true;
  GameObject& badge = gameObject();
  const float restX = restX_;
  Engine::current()
      .service<Tweens>()
      .value(badge, 0, 1, kShakeSeconds,
             [&badge, restX](float t) {
               Vec3 at = badge.localPosition();
               at.x = restX + kShakePixels * (1 - t) *
                                  std::sin(t * kShakeTurns * 2 * std::numbers::pi_v<float>);
               badge.setLocalPosition(at);
             })
      .ease(Ease::Linear)
      .realTime()
      .onComplete([this] { shaking_ = false; });
}

Routine LevelCardButton::hideNoteLater(uint64_t shownAs) {
  co_await realSeconds(noteSeconds);
  // A later press showed it again: that showing hides it.
  if (shownAs == noteShown_ && lockedNote) lockedNote->setActive(false);
}

void LevelCardButton::Play() {
  const int32_t playLevel = levelToPlay();
  if (playLevel < 0) return refuse();
  VELMORA_LevelSelection& screen = *levelSelection;
  // The choice already loading is the one the salon gets.
  if (screen.leaving()) {
    logWarning(who() + ": the screen is already on its way out; the press is ignored");
    return;
  }
  GameManager& gm = GameManager::Instance();
  gm.selectedLevel = playLevel;
  // The salons list the guests of character selection in its order; the
  // skin is picked there by the same index.
  gm.selectedPlayer = chosenGuest();
  gm.selectedTexture = gm.selectedPlayer;
  screen.SelectItem(levelButton);
}
