// The level selection screen (VELMORA_LevelSelection).
#include "game/screens/prepared_panels.h"
#include "game/screens/level_selection_screen.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "game/screens/screen_start.h"

using namespace engine;

namespace {

const char* const kOwner = "VELMORA_LevelSelection";
// Half of a turn: the outgoing panel ends this far to one side of the centre while the incoming
// one starts equally far on the other.
constexpr float kSlideX = 1300;
constexpr float kPanelY = 67;
constexpr float kLevelLoadSeconds = 4;
constexpr float kMenuLoadSeconds = 3;
constexpr float kBackSeconds = 3;

}  // namespace

void VELMORA_LevelSelection::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, uiPanel, loadingPanel, fillBar, modesInfo, selectionSFX, selectedIndex, timeInterval, mRS_Managers,
                loadLevel);
}

void VELMORA_LevelSelection::ops(OpTable<VELMORA_LevelSelection>& op) {
  op("RightSeletionBtn", &VELMORA_LevelSelection::RightSeletionBtn);
  op("LeftSelectionBtn", &VELMORA_LevelSelection::LeftSelectionBtn);
  op("SelectItem", &VELMORA_LevelSelection::SelectItem);
  op("Menu", &VELMORA_LevelSelection::Menu);
  op("BackFun", &VELMORA_LevelSelection::BackFun);
}

void VELMORA_LevelSelection::start() {
  startScreen({.fullVolume = true, .ads = AdScreen::Menu});
  preparePanels({loadingPanel});
  mRS_Managers = setCarouselPanels(modesInfo, kOwner);
  // Runs after the panels are built, because their count is the limit the index is checked
  // against.
  selectedIndex = carouselIndexOrFirst(selectedIndex, mRS_Managers.size(), kOwner);
}

// The ring is the panels the carousel has; with every entry of modesInfo set,
// as the scene is meant to be, that is modesInfo's length.
void VELMORA_LevelSelection::RightSeletionBtn() {
  // Must come before any indexing, since turnTo reads mRS_Managers at both the old and the new
  // index without a check of its own.
  if (!readyToTurn(mRS_Managers, selectedIndex, kOwner)) return;
  const int32_t count = static_cast<int32_t>(mRS_Managers.size());
  // With three panels, index 2 gives 3 >= 3 and wraps to 0; the old panel leaves for -1300 and the
  // new one enters from 1300.
  turnTo(selectedIndex + 1 >= count ? 0 : selectedIndex + 1, -kSlideX, kSlideX);
}

void VELMORA_LevelSelection::LeftSelectionBtn() {
  if (!readyToTurn(mRS_Managers, selectedIndex, kOwner)) return;
  const int32_t count = static_cast<int32_t>(mRS_Managers.size());
  // Mirror of the right turn: from index 0 the step gives -1, so it wraps to count - 1, which is 2
  // of three panels.
  turnTo(selectedIndex - 1 < 0 ? count - 1 : selectedIndex - 1, kSlideX, -kSlideX);
}

void VELMORA_LevelSelection::turnTo(int32_t index, float outX, float inX) {
  // The outgoing panel is looked up by the old selectedIndex, so this slide has to start before
  // the index changes.
  slidePanel(*mRS_Managers[selectedIndex], {outX, kPanelY, 0}, timeInterval);
  selectedIndex = index;
  MRS_Manager& next = *mRS_Managers[selectedIndex];
  // An earlier turn may have left this panel on the opposite side, so it is put at its entry side
  // before it slides to the centre.
  placePanel(next, {inX, kPanelY, 0});
  slidePanel(next, {0, kPanelY, 0}, timeInterval);
  // LevelCardButton::Play writes its own guest over this value before it calls SelectItem.
  GameManager::Instance().selectedPlayer = selectedIndex;
}

void VELMORA_LevelSelection::SelectItem(int32_t levelButton) {
  // The enum's name doubles as the scene name: 1 gives "SalonMode2", while 3 has no name and is
  // refused before the cast below.
  const std::string* scene = enumInfo<LoadLevel>().nameOf(levelButton);
  if (!scene) {
    logError(std::string(kOwner) + ": level button " + std::to_string(levelButton) + " has no salon scene");
    return;
  }
  // A refused press returns here, so loadLevel and the sound change only for a choice that is
  // really loading.
  if (!Loading(*scene, kLevelLoadSeconds)) return;
  loadLevel = static_cast<LoadLevel>(levelButton);
  if (selectionSFX) selectionSFX->play();
}

void VELMORA_LevelSelection::Menu() { Loading(enumName(Scenes::MyMainMenu), kMenuLoadSeconds); }

// The interface stays up under this bar, and the menu is found by its
// place in the build: the screen checks that place holds the menu.
void VELMORA_LevelSelection::BackFun() {
  exit_.leave(*this, static_cast<int>(Scenes::MyMainMenu), ExitBar::tweened(fillBar, kBackSeconds, Ease::Linear),
              {nullptr, loadingPanel});
}

bool VELMORA_LevelSelection::Loading(std::string sceneName, float delay) {
  return exit_.leave(*this, std::move(sceneName), ExitBar::timed(fillBar, delay), {uiPanel, loadingPanel});
}
