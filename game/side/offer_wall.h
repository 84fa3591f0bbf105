// ZEM_OfferWall: a screen's rewarded-video offers. Each offer's button asks
// for a video; one watched to the end pays the offer's reward on the level
// screen of the scene, then every offer hides:
//
//   coinsBoost    the completed level's reward is paid once more (once per
//                 completed level, however many videos complete)
//   revivePlayer  the failed level plays on with kReviveSeconds more on its
//                 clock
//   skipLevel     the next level opens, without a reward, as completing this
//                 one would open it
//
// The offers start hidden; the panels they stand on call EnableOfferWalls as
// they open (the level controller's panel call lists). On a level screen an
// offer that cannot pay at that moment stays hidden: the coin boost until the
// level is complete and after its doubling, the revive unless the level has
// failed, the skip on the last level and once the level is over.
//
// A watched video pays the offer whose button started it, whatever is
// pressed after. With no video ready, or one that fails to show, the
// `noVideoNotice` shows instead, and the press costs nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_info.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/side/rewarded_videos_properties.h"

class ZEM_GameController;

class ZEM_OfferWall : public engine::Component {
  ENGINE_COMPONENT(ZEM_OfferWall)

  enum class RewardType { coinsBoost = 0, revivePlayer = 1, skipLevel = 2 };

  // Seconds a revive puts on the failed level's clock.
  static constexpr int32_t kReviveSeconds = 30;

  std::vector<Rewarded_Videos_Properties> videosProperties;  // the offers
  int32_t SequenceID = 5;                                   // the framework hook's placement
  engine::Ref<engine::GameObject> noVideoNotice;            // optional: "No video available"

  void fields(engine::FieldVisitor& v) override {
    ENGINE_FIELDS(v, rewardType, videosProperties, SequenceID, rewardIndex, noVideoNotice);
  }
  static void ops(engine::OpTable<ZEM_OfferWall>& op);

  void start() override;

  // Adds to every offer's button the press that asks for its video (once).
  void SetupOfferWalls();
  // Asks for the video of offer `_Index`.
  void ShowRewardedVideo(int32_t _Index);
  // The video of offer rewardIndex was watched to the end: pays it, then
  // hides the offers.
  void RewardedVideoCompleted();
  void EnableOfferWalls();
  void DisableOfferWalls();

  int32_t offerAskedFor() const { return rewardIndex; }

 private:
  // The level screen of this scene, when it has an active one.
  ZEM_GameController* levelController() const;
  // Whether offer `offer` has something to pay on this screen now.
  bool canPayNow(const Rewarded_Videos_Properties& offer, const ZEM_GameController* controller) const;
  void showOffers(bool on, bool onlyThosePaying);
  // Pays offer `index`, then hides the offers.
  void payOffer(int32_t index);
  bool hasOffer(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(videosProperties.size());
  }

  RewardType rewardType = RewardType::coinsBoost;  // kept for the scene; the offers carry their own
  int32_t rewardIndex = 0;                          // the offer whose video was asked for last
  bool setUp_ = false;
  bool rewardDoubled_ = false;  // the completed level's reward was paid once more
};
ENGINE_ENUM(ZEM_OfferWall::RewardType, {{"coinsBoost", 0}, {"revivePlayer", 1}, {"skipLevel", 2}})
