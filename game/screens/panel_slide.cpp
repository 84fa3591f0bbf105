// The panel slide of the carousels (MRS_Manager).
#include "game/screens/panel_slide.h"

#include "engine/core/game_object.h"

using namespace engine;

void MRS_Manager::MoveTo(Vec3 targetPos, float moveTime, bool moveLocal, bool unscaleTime, Ease _easeType,
                         LoopType _loopType) {
  move_.cancel();
  GameObject& self = gameObject();
  const Vec3 from = moveLocal ? self.localPosition() : self.worldPosition();
  runLeg({from, targetPos, moveTime, moveLocal, unscaleTime, _easeType, _loopType});
}

void MRS_Manager::runLeg(const Leg& leg) {
  GameObject& self = gameObject();
  move_ = leg.local ? tween::moveLocal(self, leg.to, leg.seconds) : tween::move(self, leg.to, leg.seconds);
  move_.ease(leg.ease).realTime(leg.realTime);
  if (leg.loop == LoopType::none) return;
  // The handle goes inert with the tween, so the loop ends with the object;
  // the Ref guards against this component going first.
  Ref<MRS_Manager> me(this);
  move_.onComplete([me, leg] {
    if (!me) return;
    Leg next = leg;
    if (leg.loop == LoopType::loop) {
      if (leg.local) me->gameObject().setLocalPosition(leg.from);
      else me->gameObject().setWorldPosition(leg.from);
    } else {
      std::swap(next.from, next.to);
    }
    me->runLeg(next);
  });
}

void MRS_Manager::onDestroy() { move_.cancel(); }
