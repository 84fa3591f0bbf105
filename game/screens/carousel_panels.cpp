/*
 * Carousel screens share these helpers to drop unset panels, repair the current index before a
 * turn, and slide or place panels in local coordinates.
 */
#include "game/screens/carousel_panels.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/log.h"

using namespace engine;

CarouselPanels setCarouselPanels(const CarouselPanels& modesInfo, const char* owner) {
  CarouselPanels panels;
  for (size_t i = 0; i < modesInfo.size(); ++i) {
    // Leaving one out shifts later panels down: with entry 1 of three unset, entry 2 becomes panel
    // 1.
    if (modesInfo[i]) panels.push_back(modesInfo[i]);
    else logError(std::string(owner) + ": panel " + std::to_string(i) + " is not set; it is left out");
  }
  return panels;
}

int32_t carouselIndexOrFirst(int32_t index, size_t count, const char* owner) {
  if (index >= 0 && static_cast<size_t>(index) < count) return index;
  // Index 0 on an empty list passes silently, yet the 0 returned fits no panel, so readyToTurn
  // rejects empty lists first.
  if (count > 0 || index != 0) {
    logError(std::string(owner) + ": panel " + std::to_string(index) + " is not among the " +
             std::to_string(count) + " panels; starting at the first");
  }
  return 0;
}

bool readyToTurn(const CarouselPanels& panels, int32_t& index, const char* owner) {
  if (panels.empty()) {
    logError(std::string(owner) + ": there are no panels to turn");
    return false;
  }
  // Written back to the caller: index 7 of 3 becomes 0.
  index = carouselIndexOrFirst(index, panels.size(), owner);
  return true;
}

void slidePanel(MRS_Manager& panel, Vec3 to, float seconds) {
  panel.MoveTo(to, seconds, /*moveLocal=*/true, /*unscaleTime=*/false, Ease::Linear, LoopType::none);
}

void placePanel(MRS_Manager& panel, Vec3 at) { panel.gameObject().setLocalPosition(at); }
