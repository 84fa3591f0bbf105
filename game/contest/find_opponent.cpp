/*
 * Shows a run of pictures on one image for a fixed time. start() collects the non-empty pictures
 * and picks a first index, then hands over to the shuffle() routine, which keeps its clock, due
 * time and position in the component's own fields.
 */
#include "game/contest/find_opponent.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "game/contest/contest_points.h"

using namespace engine;

void FindOpponent::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, targetImage, avatarImg, avatarList, startIndex, findDelay, nextDealy);
}

void FindOpponent::start() {
  for (const Picture& picture : avatarImg)
    if (!picture.empty()) avatarList.push_back(picture);
  const auto entries = static_cast<int32_t>(avatarList.size());
  if (entries < 2) logWarning(gameObject().path() + ": FindOpponent needs two pictures or more; it shows none");
  startIndex = engine::random().range(1, entries);
  startRoutine(shuffle());
}

Routine FindOpponent::shuffle() {
  const auto entries = static_cast<int32_t>(avatarList.size());
  while (findDelay < kSearchSeconds) {
    if (targetImage && findDelay > nextDealy && entries >= 2) {
      // Checked before each use, since the index is also a scene field. With 3 pictures and a
      // start of 2, the order shown is 2, 0, 1.
      if (startIndex < 0 || startIndex >= entries) startIndex = 0;
      targetImage->setSprite(avatarList[static_cast<size_t>(startIndex)]);
      if (++startIndex >= entries) startIndex = 0;
      // Steps from the last due time, not from the current one, so slow frames do not stretch the
      // rhythm: steps of 0.2 s fall due after 0, 0.2, 0.4 s.
      nextDealy += kSearchStepSeconds;
    }
    co_await nextFrame();
    findDelay += Engine::current().time().deltaTime;
  }
  co_await nextFrame();
}
