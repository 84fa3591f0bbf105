/*
 * Turns a row of panels by sliding the current one out and the next one in from the opposite side.
 * start() builds mRS_Managers, which both arrows index through selectedIndex, and each turn copies
 * the new index to GameManager's selectedPlayer.
 */
#include "game/screens/handle_phase.h"

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"

using namespace engine;

namespace {

const char* const kOwner = "HandlePhase";
constexpr float kSlideX = 2300;

}  // namespace

void HandlePhase::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, timeInterval, selectedIndex, Rightbtn, leftbtn, modesInfo, mRS_Managers);
}

void HandlePhase::ops(OpTable<HandlePhase>& op) {
  op("RightSeletionBtn", &HandlePhase::RightSeletionBtn);
  op("LeftSelectionBtn", &HandlePhase::LeftSelectionBtn);
}

void HandlePhase::start() {
  // Unset entries drop out here, so selectedIndex counts the set panels, not the places in
  // modesInfo.
  mRS_Managers = setCarouselPanels(modesInfo, kOwner);
  selectedIndex = carouselIndexOrFirst(selectedIndex, mRS_Managers.size(), kOwner);
}

void HandlePhase::RightSeletionBtn() {
  if (!readyToTurn(mRS_Managers, selectedIndex, kOwner)) return;
  const int32_t last = static_cast<int32_t>(mRS_Managers.size()) - 1;
  slidePanel(*mRS_Managers[selectedIndex], {-kSlideX, 0, 0}, timeInterval);
  // With three panels, index 1 goes to 2 and index 2 wraps to 0.
  selectedIndex = selectedIndex >= last ? 0 : selectedIndex + 1;
  MRS_Manager& next = *mRS_Managers[selectedIndex];
  // The incoming panel must jump to the right side first, or it would slide in from wherever its
  // last turn left it.
  placePanel(next, {kSlideX, 0, 0});
  slidePanel(next, {0, 0, 0}, timeInterval);
  GameManager::Instance().selectedPlayer = selectedIndex;
  // With three panels the press that moves 1 to 2 hides the arrow.
  if (selectedIndex == last) Rightbtn->gameObject().setActive(false);
}

// At panel 0 the same panel goes out to the right and comes back in from the
// left: the left arrow does not turn over to the last panel.
void HandlePhase::LeftSelectionBtn() {
  if (!readyToTurn(mRS_Managers, selectedIndex, kOwner)) return;
  slidePanel(*mRS_Managers[selectedIndex], {kSlideX, 0, 0}, timeInterval);
  if (selectedIndex == 1) {
    selectedIndex = 0;
  } else {
    Rightbtn->gameObject().setActive(true);
    if (selectedIndex > 0) --selectedIndex;
  }
  MRS_Manager& next = *mRS_Managers[selectedIndex];
  placePanel(next, {-kSlideX, 0, 0});
  slidePanel(next, {0, 0, 0}, timeInterval);
  GameManager::Instance().selectedPlayer = selectedIndex;
}
