#include "game/screens/level_card_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/gfx/ui/button.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/core/load_guard.h"
#include "game/core/save_data.h"

using namespace engine;

namespace {

// As a Button dims its own picture when it is not interactable.
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

std::string LevelCardButton::who() const { return "LevelCardButton on '" + gameObject().path() + "'"; }

int32_t LevelCardButton::levelToPlay() const {
  if (levelCount < 1) return -1;
  // A damaged count of 0 or less still leaves the first level to play.
  const int32_t open = std::clamp(SaveData::Instance().LevelsUnlocked, 1, levelCount);
  if (highestOpen) return open - 1;
  if (level < 0 || level >= open) return -1;
  return level;
}

void LevelCardButton::start() {
  // The locks follow the saved progress, whichever screen component starts first.
  ensureProgressLoaded();

  const int32_t unlocked = SaveData::Instance().LevelsUnlocked;
  if (levelCount < 1) {
    logError(who() + ": its salon has no levels (levelCount " + std::to_string(levelCount) + ")");
  } else if (!highestOpen && (level < 0 || level >= levelCount)) {
    logError(who() + ": level " + std::to_string(level + 1) + " is not one of its salon's " +
             std::to_string(levelCount) + "; the button stays locked");
  } else if (unlocked < 1 && (highestOpen || level == 0)) {
    logWarning(who() + ": the progress opens no level (LevelsUnlocked " + std::to_string(unlocked) +
               "); level 1 stays open");
  }

  const bool locked = levelToPlay() < 0;
  if (Button* button = getComponent<Button>()) button->setInteractable(!locked);
  else logError(who() + ": no Button on its object to switch");
  if (lockBadge) lockBadge->setActive(locked);
  if (label && locked) {
    Color c = label->color();
    c.a *= kDimmedAlpha;
    label->setColor(c);
  }
}

void LevelCardButton::Play() {
  const int32_t playLevel = levelToPlay();
  if (playLevel < 0) {
    logWarning(who() + ": level " + std::to_string(level + 1) + " is not open; the press is ignored");
    return;
  }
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
  gm.selectedPlayer = customer;
  gm.selectedTexture = customer;
  screen.SelectItem(levelButton);
}
