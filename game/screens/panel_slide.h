// MRS_Manager: the move animation of a carousel panel. MoveTo slides the
// panel to a point over a time through the tweening facility; the level and
// phase carousels call it with local positions, game time, a linear ease and
// no looping.
//
//   panel.MoveTo({-1300, 67, 0}, 0.2f, true, false, engine::Ease::Linear, LoopType::none);
//
// A new MoveTo replaces the move under way, so a panel pressed on again
// mid-slide (presses are not blocked while a carousel slides) starts from
// where it is and lands where the last press sent it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

// What a move does once it arrives: stop there, start over from where it
// began, or go back and forth between the two points.
enum class LoopType { none = 0, loop = 1, pingPong = 2 };
ENGINE_ENUM(LoopType, {{"none", 0}, {"loop", 1}, {"pingPong", 2}})

class MRS_Manager : public engine::Component {
  ENGINE_COMPONENT(MRS_Manager)

 public:
  // moveLocal: targetPos is relative to the panel's parent, else a world
  // position. unscaleTime: the move runs in real time, through pauses.
  void MoveTo(engine::Vec3 targetPos, float moveTime, bool moveLocal, bool unscaleTime, engine::Ease _easeType,
              LoopType _loopType);

  void onDestroy() override;

 private:
  struct Leg {
    engine::Vec3 from, to;
    float seconds = 0;
    bool local = true;
    bool realTime = false;
    engine::Ease ease = engine::Ease::Linear;
    LoopType loop = LoopType::none;
  };
  void runLeg(const Leg& leg);

  engine::TweenHandle move_;
};
