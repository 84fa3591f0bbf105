// A screen's rewarded-video offers (ZEM_OfferWall).
#include "game/side/offer_wall.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "game/ads/my_ads_manager.h"
#include "game/core/framework_ad_hook.h"
#include "game/salon/salon_level_screen.h"

using namespace engine;

using OfferReward = Rewarded_Videos_Properties::RewardType;

void ZEM_OfferWall::ops(OpTable<ZEM_OfferWall>& op) {
  op("EnableOfferWalls", &ZEM_OfferWall::EnableOfferWalls);
  op("DisableOfferWalls", &ZEM_OfferWall::DisableOfferWalls);
}

void ZEM_OfferWall::start() {
  SetupOfferWalls();
  DisableOfferWalls();
}

void ZEM_OfferWall::SetupOfferWalls() {
  // A second set-up would ask for two videos a press.
  if (setUp_) return;
  setUp_ = true;
  // An offer without a button is passed over but keeps its place: with buttons on offers 0 and 2,
  // the presses ask for 0 and 2. The press carries that place, not the offer itself, and hasOffer
  // checks it again at the press and at the payment.
  for (size_t i = 0; i < videosProperties.size(); ++i) {
    const Ref<Button>& button = videosProperties[i].AdVideoBtn;
    if (!button) continue;
    // The button may outlive the wall (it is another object): the press
    // looks whether the wall is still there.
    button->addListener([self = Ref<ZEM_OfferWall>(this), index = static_cast<int32_t>(i)] {
      if (self) self->ShowRewardedVideo(index);
    });
  }
}

void ZEM_OfferWall::ShowRewardedVideo(int32_t _Index) {
  if (!hasOffer(_Index)) {
    logError("ZEM_OfferWall: offer " + std::to_string(_Index) + " is not among the " +
             std::to_string(videosProperties.size()) + " offers; no video asked for");
    return;
  }
  // Noted before it is known whether a video will come, so offerAskedFor names this offer even
  // when the press ends in the notice.
  rewardIndex = _Index;
  ZEM_AdsManager::ShowRewardedVideo(SequenceID, "Rewarded Video");
  // Used in two places: called here when there is no ads manager, and handed to the manager, which
  // may call it later. So it holds a Ref and looks whether the wall is still there.
  auto noVideo = [self = Ref<ZEM_OfferWall>(this)] {
    ZEM_OfferWall* wall = self.get();
    if (!wall) return;
    if (wall->noVideoNotice) wall->noVideoNotice->setActive(true);
    else logWarning("ZEM_OfferWall: no video is ready, and no notice to say so");
  };
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) {
    noVideo();
    return;
  }
  // Paid only for a video watched to the end, and only this offer.
  ads->ShowRewardedVideos(MyAdsManager::rewardTo(*this, "offer " + std::to_string(_Index) + " of the offer wall",
                                                 [_Index](ZEM_OfferWall& wall) { wall.payOffer(_Index); }),
                          noVideo);
}

// Pays the offer asked for last. The callback made in ShowRewardedVideo carries its own index
// instead: after presses on 0 and then 2, that callback for the first video still pays 0, while
// this would pay 2.
void ZEM_OfferWall::RewardedVideoCompleted() { payOffer(rewardIndex); }

void ZEM_OfferWall::payOffer(int32_t index) {
  if (!hasOffer(index)) {
    logError("ZEM_OfferWall: the watched video was for offer " + std::to_string(index) + ", not among the " +
             std::to_string(videosProperties.size()) + " offers; nothing paid");
    return;
  }
  // Without an active level screen no case below pays anything, yet the offers still hide at the
  // end. Only an index out of range returns early and leaves them as they were.
  ZEM_GameController* controller = levelController();
  switch (videosProperties[index].rewardType) {
    case OfferReward::coinsBoost:
      if (!controller) break;
      // canPayNow asked the same when the offers were shown, but the level may have changed, or
      // another video may have paid, while this one played.
      if (!controller->levelCompleted()) {
        logWarning("ZEM_OfferWall: no completed level whose reward to double");
      } else if (rewardDoubled_) {
        logWarning("ZEM_OfferWall: this level's reward was already doubled");
      } else {
        // Set before the call, so the reward already counts as doubled while it is being paid.
        // Nothing in this class clears it again.
        rewardDoubled_ = true;
        controller->DoubleYourReward();
      }
      break;
    case OfferReward::revivePlayer:
      logInfo("Revive Player");
      if (controller) controller->ResumeFailedLevel(kReviveSeconds);
      break;
    case OfferReward::skipLevel:
      logInfo("Skip Level");
      if (controller) controller->SkipLevel();
      break;
  }
  DisableOfferWalls();
}

void ZEM_OfferWall::EnableOfferWalls() { showOffers(true, true); }

void ZEM_OfferWall::DisableOfferWalls() { showOffers(false, false); }

void ZEM_OfferWall::showOffers(bool on, bool onlyThosePaying) {
  // The search walks the whole scene, so it is made once a call and the result handed to canPayNow
  // for each offer. Hiding needs no controller and skips it.
  const ZEM_GameController* controller = onlyThosePaying ? levelController() : nullptr;
  for (const Rewarded_Videos_Properties& offer : videosProperties) {
    const bool shown = on && (!onlyThosePaying || canPayNow(offer, controller));
    // With a panel, the button's own active flag is left alone; the button is switched itself only
    // when the offer has no panel.
    if (offer.rewardPanel) offer.rewardPanel->setActive(shown);
    else if (offer.AdVideoBtn) offer.AdVideoBtn->gameObject().setActive(shown);
  }
}

bool ZEM_OfferWall::canPayNow(const Rewarded_Videos_Properties& offer, const ZEM_GameController* controller) const {
  if (!controller) return true;  // not a level screen: the screen's own panels decide
  // A completed level leaves just the coin boost, until it is doubled; a failed one just the
  // revive; a level in play just the skip, if a next level exists.
  switch (offer.rewardType) {
    case OfferReward::coinsBoost: return controller->levelCompleted() && !rewardDoubled_;
    case OfferReward::revivePlayer: return controller->levelFailed();
    case OfferReward::skipLevel:
      return controller->hasNextLevel() && !controller->levelCompleted() && !controller->levelFailed();
  }
  // Reached by a rewardType outside the three cases: such an offer stays hidden on a level screen.
  return false;
}

// Returns the first active and enabled controller in root order, or null. It is looked up anew at
// each use and not kept, so no pointer outlives a controller.
ZEM_GameController* ZEM_OfferWall::levelController() const {
  const Scene* scene = gameObject().scene();
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    for (ZEM_GameController* c : root->getComponentsInChildren<ZEM_GameController>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}
