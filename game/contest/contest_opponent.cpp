// The profile picture, the opponent search and the opponent's random outfit.
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "game/contest/contest_points.h"
#include "game/contest/contest_screen.h"

using namespace engine;

namespace {

// Fills in the other side of the contest. Confirming a profile picture starts, once a visit, a
// routine that flicks through opponent pictures for a few seconds and leaves the last one
// standing. Later the judgement calls the dress-up, which draws random pieces, counts them in the
// OP_ fields and turns those counts into stage points for the judgement to read.
constexpr float kSearchDelay = 1.5f;

// 2 in 3: a draw from 0 to 2 that is not 0.
bool twoInThree() { return engine::random().range(0, 3) != 0; }

}  // namespace

void ZorivUnicornGame_Mode2::Avtarselection(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= playerAvtars.size()) {
    logWarning(who() + ": there is no profile picture " + std::to_string(i));
    return;
  }
  for (Ref<Image>* shown : {&uIElements.playerAvatar_1, &uIElements.playerAvatar_2})
    if (*shown) (*shown)->setSprite(playerAvtars[static_cast<size_t>(i)]);
}

void ZorivUnicornGame_Mode2::AvtarSelected() {
  // One search a visit: a second one would end at once and hold every
  // picture twice.
  if (searchStarted_) {
    logInfo(who() + ": the opponent search has already run");
    return;
  }
  searchStarted_ = true;
  if (uIElements.AvtarPanel) uIElements.AvtarPanel->setActive(false);
  if (uIElements.StartPanel) uIElements.StartPanel->setActive(true);
  startRoutine(ZorivUniCornGame_FindingOpponent());
}

Routine ZorivUnicornGame_Mode2::ZorivUniCornGame_FindingOpponent() {
  co_await seconds(kSearchDelay);
  for (const Picture& picture : opponentAvatars)
    if (!picture.empty()) avatarList.push_back(picture);
  const auto entries = static_cast<int32_t>(avatarList.size());
  if (entries < 2) logWarning(who() + ": the opponent search needs two pictures or more; it shows none");
  startIndex = engine::random().range(1, entries);
  if (opponentSfx) opponentSfx->play();
  while (findDelay < kSearchSeconds) {
    Image* first = uIElements.opponentAvatar_1.get();
    Image* second = uIElements.opponentAvatar_2.get();
    // At most one picture a frame. nextDealy grows in 0.2 s steps instead of being set from the
    // clock, so after a long frame the shuffle catches up. With fewer than two pictures the wait
    // still runs, but the images stay as they are.
    if (first && second && nextDealy < findDelay && entries >= 2) {
      // Index 0 is left out both here and at the wrap; with two entries, index 1 is shown each
      // time.
      if (startIndex < 1 || startIndex >= entries) startIndex = 1;
      first->setSprite(avatarList[static_cast<size_t>(startIndex)]);
      second->setSprite(avatarList[static_cast<size_t>(startIndex)]);
      if (++startIndex >= entries) startIndex = 1;
      nextDealy += kSearchStepSeconds;
    }
    co_await nextFrame();
    findDelay += Engine::current().time().deltaTime;
  }
  if (opponentSfx) opponentSfx->stop();
  co_await nextFrame();
}

// Each OP_ field first counts pieces and then holds points, so this must run once, from zeros: a
// second run would count on from the points.
void ZorivUnicornGame_Mode2::ZorivUniCornGame_DressupOpponent() {
  auto& ui = uIElements;
  if (twoInThree()) {
    ++OP_DressingPoints;
    WearItem(ui.OpponentBag, BagSprites);
    WearItem(ui.OpponentDress, DressSprites);
  }
  // The pair counts as one: 0 gives 100 / 20 = 5, 1 gives 200 / 20 = 10.
  OP_DressingPoints = dressingStagePoints(OP_DressingPoints);

  if (twoInThree()) {
    ++OP_MakeupPoints;
    WearItem(ui.OpponentStick, StickSprites);
    WearItem(ui.OpponentHairsBanned, HairsBannedSprites);
  }
  ++OP_MakeupPoints;
  WearItem(ui.OpponentHair, HairSprites);
  ++OP_MakeupPoints;
  WearItem(ui.OpponentClosedEyes, ClosedEyesSprites);
  // Hair and closed eyes are certain, so the count is 2 or 3 and the points 6 or 10.
  OP_MakeupPoints = thirdsStagePoints(OP_MakeupPoints);

  if (twoInThree()) {
    ++OP_JewellertPoints;
    WearItem(ui.OpponentNecklace, NecklaceSprites);
  }
  ++OP_JewellertPoints;
  WearItem(ui.OpponentLips, LipSprites);
  if (twoInThree()) {
    ++OP_JewellertPoints;
    WearItem(ui.OpponentEarrings, EarringSprites);
  }
  // Only the lips are certain here, so 1 to 3 pieces give 3, 6 or 10.
  OP_JewellertPoints = thirdsStagePoints(OP_JewellertPoints);
  logInfo(who() + ": the opponent scores " + std::to_string(OP_DressingPoints) + ", " +
          std::to_string(OP_MakeupPoints) + " and " + std::to_string(OP_JewellertPoints));
}

// Locks do not apply to the opponent: any picture will do.
void ZorivUnicornGame_Mode2::WearItem(Ref<Image>& targetImg, std::vector<Picture>& targetSprites) {
  if (!targetImg || targetSprites.empty()) return;
  const int32_t k = engine::random().range(0, static_cast<int32_t>(targetSprites.size()));
  targetImg->setSprite(targetSprites[static_cast<size_t>(k)]);
  targetImg->gameObject().setActive(true);
  // Compared by address to tell which slot was passed: eye shadow k goes with closed eyes k, so it
  // gets no draw of its own. A shorter shadow list leaves the shadow as it was.
  if (&targetImg == &uIElements.OpponentClosedEyes) {
    Image* shadow = uIElements.OpponentEyeShadowes.get();
    if (shadow && static_cast<size_t>(k) < EyeShadowesSprites.size()) {
      shadow->setSprite(EyeShadowesSprites[static_cast<size_t>(k)]);
      shadow->gameObject().setActive(true);
    }
  }
}
