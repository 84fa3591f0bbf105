// Dressing: categories, wearing, opening locked items by coins, bonus or
// video, the rewarded-video grants, interstitial pacing, preview and restyle.
#include "engine/anim/animator.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/tween/tweens.h"
#include "game/ads/my_ads_manager.h"
#include "game/contest/contest_categories.h"
#include "game/contest/contest_screen.h"
#include "game/core/optional_refs.h"
#include "game/core/coins.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"

using namespace engine;

namespace {

constexpr float kSlideInDelay = 1;
constexpr float kMoveSeconds = 1;
constexpr float kOffScreen = 1000;
// AdDelay flips canShowInterstitial, so this first wait opens the pacing only if the flag is false
// when the dressing starts.
constexpr float kFirstInterstitialSeconds = 40;
constexpr float kInterstitialGapSeconds = 40;
constexpr float kAfterVideoSeconds = 2;
constexpr float kAdNoticeSeconds = 1;
// Counts wears, not different items: putting the same item on twice counts as two.
constexpr int32_t kPreviewAfterWears = 9;  // more than this many
constexpr int32_t kVideoCoins = 2000;
const Vec3 kDressingSpot{-73, -37, 100};
const Vec3 kPreviewSpot{0, -112, 400};
const Vec3 kRestyleSpot{50, -50, 300};

// One move at a time: a newer move replaces an older one still running.
void moveTo(const Ref<GameObject>& object, Vec3 to) {
  // An unset reference is skipped without a log. The new slide begins wherever the cancelled one
  // left the object, so a button pressed halfway through a move redirects the character instead of
  // making two tweens fight over its position.
  if (!object) return;
  tween::cancelAll(*object);
  tween::moveLocal(*object, to, kMoveSeconds);
}

}  // namespace

// ---------------------------------------------------------------- starting

void ZorivUnicornGame_Mode2::ZorivUniCornGame_StartPlaying() {
  if (!dressingOpen("StartPlaying")) return;
  // Looked up before playingStarted_ is set, so a start that fails for lack of a character can be
  // tried again.
  GameObject* character = uIElements.PlayerCharacter.get();
  if (!character) {
    logError(who() + ": no PlayerCharacter; the dressing cannot start");
    return;
  }
  if (playingStarted_) {
    // A second start would leave two pacing flips pending.
    logInfo(who() + ": the dressing has already started");
    return;
  }
  playingStarted_ = true;
  if (GameObject* stage = character->parent()) stage->setActive(true);
  // The character is pushed 1000 units along local x from its scene position, and
  // ZorivUniCornGame_ShowInitialValues slides it back to kDressingSpot a second later. A second
  // run would push it out again, which playingStarted_ also prevents.
  Vec3 at = character->localPosition();
  at.x += kOffScreen;
  character->setLocalPosition(at);
  startRoutine(AdDelay(kFirstInterstitialSeconds));
  startRoutine(ZorivUniCornGame_ShowInitialValues());
}

Routine ZorivUnicornGame_Mode2::ZorivUniCornGame_ShowInitialValues() {
  co_await seconds(kSlideInDelay);
  moveTo(uIElements.PlayerCharacter, kDressingSpot);
  showIfSet(uIElements.coinSlot, true);
  showIfSet(uIElements.videoSlot, true);
  showIfSet(uIElements.AllScrollers, true);
}

// ---------------------------------------------------------------- categories

void ZorivUnicornGame_Mode2::ZorivUniCornGame_SelectCategory(int32_t index) {
  if (!dressingOpen("a category button")) return;
  // All rows go off before the lookup, so a button with no category leaves no row showing, while
  // selectedItem keeps its earlier value.
  ZorivUniCornGame_DisableScroller();
  if (std::optional<Bound> c = bind(contestCategoryAtButton(index))) {
    showIfSet(c->scroller, true);
    // Has to be set before ZorivUniCornGame_GetItemsInfo and before any item press, because the
    // item steps find their lists, pictures and locks through selectedItem.
    selectedItem = c->row.item;
    moveTo(uIElements.PlayerCharacter, kDressingSpot);
  } else {
    logWarning(who() + ": category button " + std::to_string(index) + " has no category");
  }
  ZorivUniCornGame_GetItemsInfo();
  playIfSet(categorySelectSfx);
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_DisableScroller() {
  auto& ui = uIElements;
  for (Ref<GameObject>* row : {&ui.DressScroller, &ui.HairScroller, &ui.GlassesScroller, &ui.BracletsScroller,
                               &ui.StickScroller, &ui.ClosedEyesScroller, &ui.EarringScroller, &ui.LipScroller,
                               &ui.NecklaceScroller, &ui.HairsBannedScroller, &ui.BagScroller, &ui.WingScroller}) {
    if (*row) (*row)->setActive(false);
    else logWarning(who() + ": a row of items is missing from the scene");
  }
}

// ---------------------------------------------------------------- items

void ZorivUnicornGame_Mode2::ZorivUniCornGame_SelectItem(int32_t) {
  // The argument is ignored: the item worn or opened is the one in selectedIndex, so a caller has
  // to set that field first, as payOffer does.
  if (!dressingOpen("an item")) return;
  if (std::optional<Bound> c = boundOf(selectedItem)) ZorivUniCornGame_CheckSelectedItem(c->items, c->pictures, c->worn);
}

// Handles one item press. An open item is worn; a locked one is first opened by video, coins or
// bonus, in that order of preference. Coins and bonus open it at once and come back here through
// ZorivUniCornGame_SelectItem to wear it, while a video returns and leaves the opening to
// payOffer.
void ZorivUnicornGame_Mode2::ZorivUniCornGame_CheckSelectedItem(ItemEntries& itemInfoList,
                                                              std::vector<Picture>& itemSprites,
                                                              Ref<Image>& itemImage) {
  // Set before the video branch, since ZorivUniCornGame_CheckVideoStatus copies rewardType into
  // the offer it makes.
  rewardType = RewardType::SelectionItem;
  const int32_t i = selectedIndex;
  const std::string what = who() + ": " + enumName(selectedItem) + " item " + std::to_string(i);
  if (i < 0 || static_cast<size_t>(i) >= itemInfoList.size()) {
    logWarning(what + " is not among its " + std::to_string(itemInfoList.size()) + " items");
    return;
  }
  // Kept in a field because the video offer copies it, and pendingItemInPlace later compares that
  // copy with the list.
  tempItem = itemInfoList[i];
  ItemInfo* item = tempItem.get();
  if (!item) {
    logWarning(what + " is gone");
    return;
  }
  if (item->isLocked) {
    if (item->videoUnlock) {
      ZorivUniCornGame_CheckVideoStatus();  // opened when the video completes
      return;
    }
    if (item->coinsUnlock) {
      // A failed payment ends the press with the item still locked and nothing stored.
      if (!spendCoins(item->requiredCoins)) {
        showIfSet(uIElements.notEnoughPanel, true);
        return;
      }
      item->isLocked = false;
      ZorivUniCornGame_UnlockSingleItem();
      playIfSet(purchaseSfx);
    } else if (!item->RewardUnlock) {
      // Locked with no way to open it: a press neither opens it nor pays.
      logWarning(what + " is locked and has no way to open (no video, price or bonus); it stays locked");
      return;
    } else {
      // A bonus: opening it pays the player.
      if (!item->RewardSlot) return;
      if (GameObject* animation = uIElements.CoinAnimation.get()) {
        animation->setActive(true);
        if (Animator* animator = animation->getComponent<Animator>()) animator->setEnabled(true);
      }
      // Cleared along with the payment, so the next press finds an open item and wears it instead
      // of paying the bonus again.
      item->isLocked = false;
      // Added before ZorivUniCornGame_UnlockSingleItem, whose save then comes after both the coins
      // and the opened lock.
      addCoins(item->requiredRewards);
      ZorivUniCornGame_UnlockSingleItem();
      playIfSet(bounsSfx);
    }
    // This goes only one level deep, because isLocked is already false and the second pass skips
    // the whole locked branch.
    ZorivUniCornGame_SelectItem(i);  // now open: worn
    return;
  }

  // Pictures are matched to items by position, so item 3 wears itemSprites[3]. A picture list
  // shorter than the item list leaves the last items with nothing to wear.
  if (static_cast<size_t>(i) < itemSprites.size() && !itemSprites[i].empty() && itemImage) {
    // Off and on again replays whatever the scene animates on it.
    itemImage->gameObject().setActive(false);
    itemImage->gameObject().setActive(true);
    itemImage->setSprite(itemSprites[i]);
    if (const ContestCategory* row = contestCategoryOf(selectedItem)) afterWearing(*row, i);
    ++readyCount;
    if (itemImage->gameObject().childCount() > 0) itemImage->gameObject().child(0)->setActive(true);
  } else {
    logWarning(what + " has nothing to wear (a picture or the worn image is missing)");
  }
  showCoins();
  ZorivUniCornGame_GetItemsInfo();
  // Reached after each press on an open item, even one with nothing to wear. Presses that stop at
  // a locked item return earlier and do not ask for an interstitial.
  ZorivUniCornGame_CheckInterstitialAD();
}

void ZorivUnicornGame_Mode2::afterWearing(const ContestCategory& row, int32_t i) {
  if (row.item == SelectedItem::ClosedEyes) {
    // Closed eyes and glasses do not go together.
    if (uIElements.PlayerGlasses) uIElements.PlayerGlasses->gameObject().setActive(false);
    Image* shadow = uIElements.PlayerEyeShadowes.get();
    // Eye shadows are matched by the index of the closed eyes, so both lists need the same order.
    if (shadow && static_cast<size_t>(i) < EyeShadowesSprites.size() && !EyeShadowesSprites[i].empty()) {
      shadow->setSprite(EyeShadowesSprites[i]);
      shadow->gameObject().setActive(true);
    } else {
      logWarning(who() + ": closed eyes " + std::to_string(i) + " have no eye shadow to go with them");
    }
  }
  // The rank is a pointer to a member of the screen, null for a category that has none. Wearing
  // sets it to 1 rather than adding, so repeated wears do not raise it.
  if (row.rank) this->*(row.rank) = 1;
  if (row.wornSound) playWornSound();
}

// Any source but the last, unless it is the only one.
void ZorivUnicornGame_Mode2::playWornSound() {
  if (SelectedSound.empty()) {
    logWarning(who() + ": no item-worn sounds");
    return;
  }
  // The empty case has returned above, so last is at least 0; with a single sound it is 0 and the
  // range is 0 to 0.
  const int32_t last = static_cast<int32_t>(SelectedSound.size()) - 1;
  const int32_t pick = engine::random().range(0, last);
  playIfSet(SelectedSound[static_cast<size_t>(pick)]);
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_UnlockSingleItem() {
  if (std::optional<Bound> c = boundOf(selectedItem)) {
    if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < c->locks.size()) {
      c->locks[static_cast<size_t>(selectedIndex)] = false;
    } else {
      logWarning(who() + ": " + enumName(selectedItem) + " item " + std::to_string(selectedIndex) +
                 " is not among the " + std::to_string(c->locks.size()) + " stored locks; nothing is stored");
    }
  }
  // Saves even when no stored lock matched, since the coins may have changed just before.
  VELMORA_SaveLoad::SaveProgress();
}

// ---------------------------------------------------------------- rewarded videos

void ZorivUnicornGame_Mode2::ZorivUniCornGame_CheckVideoStatus() {
  // Holds a Ref rather than a raw this, because the manager may run it later, when a video fails
  // to show, and the screen may be gone by then.
  auto noVideo = [self = Ref<ZorivUnicornGame_Mode2>(this)] {
    ZorivUnicornGame_Mode2* screen = self.get();
    if (!screen) return;
    if (screen->uIElements.notAvailablePanel) screen->uIElements.notAvailablePanel->setActive(true);
    else logWarning(screen->who() + ": no rewarded video is ready, and there is no panel to say so");
  };
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) {
    noVideo();
    return;
  }
  // Taken at the press: later presses (another item, "+2000") cannot
  // change what this video pays.
  const VideoOffer offer{rewardType, selectedItem, selectedIndex, tempItem, playerScore};
  // Only used in the log line that rewardTo writes if the screen is gone or disabled when the
  // reward arrives.
  const std::string what = who() + ": " + std::string(enumName(offer.type)) +
                           (offer.type == RewardType::SelectionItem
                                ? " " + std::string(enumName(offer.category)) + " item " + std::to_string(offer.index)
                                : std::string());
  // Because an action is passed, the manager does not raise its completion event for this video,
  // so ZorivUniCornGame_OnRewardedVideoComplete does not pay for it a second time.
  ads->ShowRewardedVideos(
      MyAdsManager::rewardTo(*this, what, [offer](ZorivUnicornGame_Mode2& screen) { screen.payOffer(offer); }), noVideo);
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_GetRewardedCoins() {
  // Must come before the call, which copies rewardType into the offer.
  rewardType = RewardType::Coins;
  ZorivUniCornGame_CheckVideoStatus();
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_GetDoubleRewarded() {
  rewardType = RewardType::DoubleReward;
  ZorivUniCornGame_CheckVideoStatus();
}

// Pays from the fields as they stand now, not from a copy taken at the press. With rewardType at
// None it pays nothing, though payOffer still runs its common steps.
void ZorivUnicornGame_Mode2::ZorivUniCornGame_OnRewardedVideoComplete() {
  payOffer({rewardType, selectedItem, selectedIndex, tempItem, playerScore});
}

void ZorivUnicornGame_Mode2::payOffer(const VideoOffer& offer) {
  // No interstitial straight after a video.
  if (canShowInterstitial) {
    // Only done when the flag is true. When it is false a flip is already pending, and a second
    // one would turn true back to false and leave interstitials shut.
    canShowInterstitial = !canShowInterstitial;
    startRoutine(AdDelay(kAfterVideoSeconds));
  }
  switch (offer.type) {
    case RewardType::DoubleReward: {
      // The judgement already paid score x 20: this is the other half.
      const int64_t reward = static_cast<int64_t>(offer.score) * 20;
      // The label shows the whole sum while only the second half is added: a score of 30 gives a
      // reward of 600 and a label of 1200.
      if (uIElements.rewardCoins) uIElements.rewardCoins->setText(std::to_string(reward * 2));
      addCoins(reward);
      VELMORA_SaveLoad::SaveProgress();
      break;
    }
    case RewardType::Coins:
      addCoins(kVideoCoins);
      showCoins();
      VELMORA_SaveLoad::SaveProgress();
      break;
    case RewardType::SelectionItem:
      // This check has already ruled out an empty item and a negative index, so below only the
      // length of the stored lock list is left to test.
      if (pendingItemInPlace(offer.category, offer.index, offer.item)) {
        // Opened before the item is worn; otherwise ZorivUniCornGame_SelectItem would find it
        // locked and ask for another video.
        offer.item->isLocked = false;
        if (std::optional<Bound> c = boundOf(offer.category)) {
          if (static_cast<size_t>(offer.index) < c->locks.size()) c->locks[static_cast<size_t>(offer.index)] = false;
          else logWarning(who() + ": " + enumName(offer.category) + " item " + std::to_string(offer.index) +
                          " is not among the " + std::to_string(c->locks.size()) + " stored locks; nothing is stored");
        }
        VELMORA_SaveLoad::SaveProgress();
        // Worn at once while its row is the one shown; otherwise it waits,
        // open, in its own.
        if (selectedItem == offer.category) {
          // The player may have pressed another item since, and ZorivUniCornGame_SelectItem reads
          // this field, not its argument.
          selectedIndex = offer.index;
          ZorivUniCornGame_SelectItem(offer.index);
        }
      }
      break;
    case RewardType::None:
      break;
  }
  ZorivUniCornGame_GetItemsInfo();
  // Cleared after the switch, because wearing the item sets rewardType to SelectionItem again.
  rewardType = RewardType::None;
  playIfSet(purchaseSfx);
}

// The video's item must still be item `index` of its category, or the
// wrong stored lock would open.
bool ZorivUnicornGame_Mode2::pendingItemInPlace(SelectedItem category, int32_t index, const Ref<ItemInfo>& item) {
  const std::string why = who() + ": a rewarded video was watched, but ";
  if (!item) {
    logWarning(why + "the item it was for is gone (or none was pressed); nothing is opened");
    return false;
  }
  std::optional<Bound> c = boundOf(category);
  // The order matters: the category and the range are tested before the list is indexed. The last
  // test compares the reference itself, so a list that was rebuilt or reordered is refused even if
  // the index still fits.
  if (!c || index < 0 || static_cast<size_t>(index) >= c->items.size() ||
      c->items[static_cast<size_t>(index)] != item) {
    logWarning(why + "its item is no longer item " + std::to_string(index) + " of " + enumName(category) +
               "; nothing is opened");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- interstitials

void ZorivUnicornGame_Mode2::ZorivUniCornGame_CheckInterstitialAD() {
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads || !ads->isAdmobInterstitialAvailable || !canShowInterstitial) return;
  // Cleared at once, not when the ad appears, so items worn during the one-second notice do not
  // start a second ad. The 40-second gap therefore counts from this press and includes the notice.
  canShowInterstitial = !canShowInterstitial;
  startRoutine(AdDelay(kInterstitialGapSeconds));
  startRoutine(ShowInterstitialAD());
}

Routine ZorivUnicornGame_Mode2::ShowInterstitialAD() {
  if (uIElements.AD_Panel) {
    uIElements.AD_Panel->setActive(true);
    co_await seconds(kAdNoticeSeconds);
    showIfSet(uIElements.AD_Panel, false);
  }
  // The manager is looked up again, since it may have gone during the wait. Without a notice panel
  // there is no wait and the ad is asked for right away.
  if (MyAdsManager* ads = MyAdsManager::Instance()) ads->ShowInterstitialAds();
}

// Flips, never sets: each clearing of the flag starts exactly one of these.
Routine ZorivUnicornGame_Mode2::AdDelay(float _Delay) {
  co_await seconds(_Delay);
  canShowInterstitial = !canShowInterstitial;
}

// ---------------------------------------------------------------- preview and stage

void ZorivUnicornGame_Mode2::ZorivUniCornGame_Preview() {
  if (!dressingOpen("Preview")) return;
  // With nine wears the notice appears; the tenth opens the preview.
  if (readyCount <= kPreviewAfterWears) {
    showIfSet(uIElements.notReadyPanel, true);
    return;
  }
  showIfSet(uIElements.coinSlot, false);
  showIfSet(uIElements.videoSlot, false);
  showIfSet(uIElements.AllScrollers, false);
  showIfSet(uIElements.previewPanel, true);
  moveTo(uIElements.PlayerCharacter, kPreviewSpot);
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_Restyle() {
  if (!dressingOpen("Restyle")) return;
  showIfSet(uIElements.coinSlot, true);
  showIfSet(uIElements.videoSlot, true);
  showIfSet(uIElements.AllScrollers, true);
  showIfSet(uIElements.previewPanel, false);
  // The character stops at a spot of its own here and returns to kDressingSpot with the next valid
  // category button. readyCount is left alone, so the preview can be opened again without more
  // wears.
  moveTo(uIElements.PlayerCharacter, kRestyleSpot);
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_BackgroundFun() {
  if (!dressingOpen("the background button")) return;
  const int32_t total = static_cast<int32_t>(BackGround.size());
  // An empty list is caught here too, as count 0 is not below a total of 0.
  if (count < 0 || count >= total) {
    logWarning(who() + ": background " + std::to_string(count) + " is not among the " + std::to_string(total));
    return;
  }
  if (uIElements.BGimage && !BackGround[static_cast<size_t>(count)].empty())
    uIElements.BGimage->setSprite(BackGround[static_cast<size_t>(count)]);
  // Holds the background the next press will show, wrapping at the end: with three pictures the
  // presses give 0, 1, 2, then 0. It moves on even when the picture is empty, so one gap does not
  // block the rest.
  count = count + 1 >= total ? 0 : count + 1;
}
