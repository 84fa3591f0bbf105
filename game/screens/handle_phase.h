// HandlePhase: a carousel of phase panels, turned by two arrows like the
// level carousel but sliding 2300 across at height 0. The right arrow hides
// itself on reaching the last panel; the left arrow shows it again, except
// on the step from panel 1 to panel 0, which leaves it as it is.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/ui/button.h"
#include "game/screens/carousel_panels.h"

class HandlePhase : public engine::Component {
  ENGINE_COMPONENT(HandlePhase)

 public:
  float timeInterval = 0.2f;          // seconds of one slide
  int32_t selectedIndex = 0;          // the panel in the middle
  engine::Ref<engine::Button> Rightbtn;
  engine::Ref<engine::Button> leftbtn;  // held for the scene; never switched
  CarouselPanels modesInfo;           // the phase panels, in order
  CarouselPanels mRS_Managers;        // the set panels, built at start

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<HandlePhase>& op);

  void start() override;

  void RightSeletionBtn();
  void LeftSelectionBtn();
};
