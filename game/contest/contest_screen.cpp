// The contest screen (ZorivUnicornGame_Mode2): its start, its panels and its flow.
#include "game/contest/contest_screen.h"

#include "game/dressup/photo_capture.h"
#include "game/dressup/photo_keeper.h"

#include "engine/platform/log.h"
#include "engine/platform/os_services.h"
#include "game/ads/my_ads_manager.h"
#include "game/contest/contest_categories.h"
#include "game/core/save_data.h"
#include "game/screens/screen_start.h"

using namespace engine;

// Ties the contest screen to the engine and to the saved game: it lists the values and calls that
// the scene may reach, starts the screen, follows its being switched on and off, and resolves a
// category to its own members. start() prepares the screen and leaves the setting up of values to
// a routine. bind() and dressingOpen() are shared helpers, the first finding a category's data and
// the second refusing presses once submitted_ is set.
void ZorivUnicornGame_Mode2::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, uIElements, selectedItem, playerAvtars, opponentAvatars, HairSprites, DressSprites,
                ClosedEyesSprites, EarringSprites, GlassesSprites, BracletsSprites, WingSprites, EyeShadowesSprites,
                LipSprites, NecklaceSprites, StickSprites, HairsBannedSprites, BagSprites, BackGround, Connected,
                AnimationCoin, finalParticles, categorySelectSfx, itemSelectSfx, purchaseSfx, opponentSfx, bounsSfx,
                SelectedSound, tempItem, hairList, dressList, ClosedEyesList, earringsList, BracletsList, Glasses,
                lipsList, HairsBannedList, necklaceList, BagList, StickList, WingList, avatarList, startIndex,
                findDelay, nextDealy, canShowInterstitial, selectedIndex, readyCount);
  ENGINE_FIELDS(v, dressRank, hairsRank, BagRank, ClosedEyesRank, lipsRank, necklaceRank, earringsRank, StickRank,
                shoesRank, OP_DressingPoints, OP_MakeupPoints, OP_JewellertPoints, playerScore, opponentScore, count,
                playerStarCount, opponentStarCount, IsTimeRunning, timeRemaning, rewardType, hideForPhoto);
}

// What the scene's controls may call. Opening an item and granting a reward
// are left out: bound to a button they would give things away.
void ZorivUnicornGame_Mode2::ops(OpTable<ZorivUnicornGame_Mode2>& op) {
  // The strings are what callers use, so a renamed method keeps its entry's text; DownloadImage()
  // asks for "PictureSaved" in this way.
  op("Avtarselection", &ZorivUnicornGame_Mode2::Avtarselection);
  op("AvtarSelected", &ZorivUnicornGame_Mode2::AvtarSelected);
  op("ZorivUniCornGame_StartPlaying", &ZorivUnicornGame_Mode2::ZorivUniCornGame_StartPlaying);
  op("ZorivUniCornGame_SelectCategory", &ZorivUnicornGame_Mode2::ZorivUniCornGame_SelectCategory);
  op("ZorivUniCornGame_DisableScroller", &ZorivUnicornGame_Mode2::ZorivUniCornGame_DisableScroller);
  op("ZorivUniCornGame_SelectItem", &ZorivUnicornGame_Mode2::ZorivUniCornGame_SelectItem);
  op("ZorivUniCornGame_Preview", &ZorivUnicornGame_Mode2::ZorivUniCornGame_Preview);
  op("ZorivUniCornGame_Restyle", &ZorivUnicornGame_Mode2::ZorivUniCornGame_Restyle);
  op("ZorivUniCornGame_BackgroundFun", &ZorivUnicornGame_Mode2::ZorivUniCornGame_BackgroundFun);
  op("ZorivUniCornGame_GetRewardedCoins", &ZorivUnicornGame_Mode2::ZorivUniCornGame_GetRewardedCoins);
  op("ZorivUniCornGame_GetDoubleRewarded", &ZorivUnicornGame_Mode2::ZorivUniCornGame_GetDoubleRewarded);
  op("ZorivUniCornGame_CheckVideoStatus", &ZorivUnicornGame_Mode2::ZorivUniCornGame_CheckVideoStatus);
  op("ZorivUniCornGame_Submit", &ZorivUnicornGame_Mode2::ZorivUniCornGame_Submit);
  op("ZorivUniCornGame_TakeScreenShot", &ZorivUnicornGame_Mode2::ZorivUniCornGame_TakeScreenShot);
  op("DownloadImage", &ZorivUnicornGame_Mode2::DownloadImage);
  op("PictureSaved", &ZorivUnicornGame_Mode2::PictureSaved);  // the delayed call by name
  op("ZorivUniCornGame_Share", &ZorivUnicornGame_Mode2::ZorivUniCornGame_Share);
  op("ZorivUniCornGame_Back", &ZorivUnicornGame_Mode2::ZorivUniCornGame_Back);
  op("ZorivUniCornGame_Next", &ZorivUnicornGame_Mode2::ZorivUniCornGame_Next);
}

std::string ZorivUnicornGame_Mode2::who() const { return gameObject().path() + " (contest)"; }

void ZorivUnicornGame_Mode2::start() {
  // The load guard runs in this first call, ahead of showCoins(), which reads the saved coins. Ads
  // are held back until the second call.
  startScreen({.fullVolume = true, .guard = LoadGuardOrder::MarkThenLoad, .ads = std::nullopt});
  showCoins();
  // These count without a press. With the other ranks at 0, dressing is 1 + 0 + 1 = 2, worth 6
  // points, makeup is also worth 6, and jewellery 0.
  shoesRank = dressRank = hairsRank = ClosedEyesRank = lipsRank = 1;
  // None has no items, so a category that has some is chosen before the first press.
  selectedItem = SelectedItem::Dress;
  startRoutine(ZorivUniCornGame_InitializeValues());
  startRoutine(preparePhotoPanel(uIElements.SS_Panel));
  // Adds the steps left out above, touch and ads; time scale, audio and the load guard are
  // switched off here so that they are not done a second time.
  startScreen({.timeScaleOne = false, .unpauseAudio = false, .guard = std::nullopt, .multiTouchOff = true,
               .ads = AdScreen::Play});
}

// Subscribed only while the screen is live, so a video finished after she
// left never reaches it.
void ZorivUnicornGame_Mode2::onEnable() {
  if (MyAdsManager* ads = MyAdsManager::Instance())
    ads->onRewardedVideoAdCompletedEvent.subscribe(this, &ZorivUnicornGame_Mode2::ZorivUniCornGame_OnRewardedVideoComplete);
}

void ZorivUnicornGame_Mode2::onDisable() {
  // Switched off while her photo is still being written: where it went, or why not, is still told.
  if (keeping_) showKept(*keeping_);
  if (MyAdsManager* ads = MyAdsManager::Instance())
    ads->onRewardedVideoAdCompletedEvent.unsubscribe(this,
                                                     &ZorivUnicornGame_Mode2::ZorivUniCornGame_OnRewardedVideoComplete);
}

void ZorivUnicornGame_Mode2::showCoins() {
  if (uIElements.totalCoins) uIElements.totalCoins->setText(std::to_string(SaveData::Instance().Coins));
}

// The row holds pointers to members, and this applies each to the object it belongs to: the
// screen, its uIElements or the saved game. A null row gives nullopt, so callers have to test the
// result.
std::optional<ZorivUnicornGame_Mode2::Bound> ZorivUnicornGame_Mode2::bind(const ContestCategory* row) {
  if (!row) return std::nullopt;
  // Apart from the test for null, nothing is copied: Bound is made of references, so a change to
  // locks lands in SaveData's list in memory at once, and a Bound must not outlive this screen.
  return Bound{*row,
               uIElements.*(row->scroller),
               this->*(row->items),
               this->*(row->pictures),
               uIElements.*(row->worn),
               SaveData::Instance().UniCornMode2Items.*(row->locks)};
}

std::optional<ZorivUnicornGame_Mode2::Bound> ZorivUnicornGame_Mode2::boundOf(SelectedItem item) {
  return bind(contestCategoryOf(item));
}

bool ZorivUnicornGame_Mode2::dressingOpen(const char* what) const {
  // This only answers and logs; the caller has to return on false, as the photo button does.
  if (!submitted_) return true;
  logInfo(who() + ": " + what + " ignored: the look is submitted");
  return false;
}
