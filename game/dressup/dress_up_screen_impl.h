// The definitions of DressUpScreen, included only by the .cpp of each screen
// that instantiates it.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/process_context.h"
#include "engine/platform/log.h"
#include "engine/platform/settings_store.h"
#include "game/ads/my_ads_manager.h"
#include "game/core/lock_list_merge.h"
#include "game/core/optional_refs.h"
#include "game/core/velmora_save_load.h"
#include "game/dressup/dress_up_screen.h"
#include "game/screens/screen_start.h"

namespace dress_up_detail {

inline constexpr float kIntroSeconds = 3.0f;
inline constexpr float kNotAvailableSeconds = 1.5f;
// The position of a key is the row number in categoryAt. update() takes its loop bound from this
// array and dereferences each row without a check, so a key added here needs a matching case
// there.
inline constexpr const char* kBuiltKeys[] = {"Dress", "Glasses", "Necklace", "Earrings", "BackGround"};

}  // namespace dress_up_detail

template <class Member>
void DressUpScreen<Member>::fields(engine::FieldVisitor& v) {
  v(Member::kSceneRefsField, ui());
  ENGINE_FIELDS(v, selectedItem, IconDressSprite, IconGlassesSprite, IconNecklaceSprite, IconearringsSprites,
                DressSprites, GlassesSprites, EarringSprite, Necklacesprite, BackGround, SelectCategory, ItemSelect,
                WatchVideo, dresslist, glassesList, earringsList, necklacelist, backgroundList, tempItem,
                selectedIndex, rewardType);
}

// Only the category buttons bind to the screen: the item buttons get their
// handlers from it, and an unlock bound in a scene would open items for free.
template <class Member>
void DressUpScreen<Member>::ops(engine::OpTable<Member>& op) {
  op("SelecCategory", &Member::SelecCategory);
}

// ---------------------------------------------------------------- wiring

template <class Member>
std::optional<typename DressUpScreen<Member>::Category> DressUpScreen<Member>::categoryAt(int32_t index) {
  // A row holds references into the screen, its scene record and the SaveData lock record, so
  // writing through it changes the real lists and locks. Rows are built afresh on each call and
  // cost little; use them at once rather than keeping them.
  DressUpSceneRefs& refs = ui();
  DressUpLocks& locks = Member::lockRecord();
  const char* const* keys = dress_up_detail::kBuiltKeys;
  switch (index) {
    // This row and the next search the same panel, DressBox, as rows 2 and 3 share JewellerBox.
    // Which items belong to which category therefore depends on what is active under the panel at
    // the moment of building.
    case 0: return Category{Item::dress, keys[0], dresslist, refs.DressBox, IconDressSprite, refs.Dress, DressSprites, locks.Dresslock};
    case 1: return Category{Item::Glasses, keys[1], glassesList, refs.DressBox, IconGlassesSprite, refs.Glasses, GlassesSprites, locks.Glasseslock};
    case 2: return Category{Item::jwellery, keys[2], necklacelist, refs.JewellerBox, IconNecklaceSprite, refs.Necklace, Necklacesprite, locks.Necklacelock};
    case 3: return Category{Item::Earrings, keys[3], earringsList, refs.JewellerBox, IconearringsSprites, refs.Earrings, EarringSprite, locks.EarRingslock};
    // The one vector BackGround serves as both icons and wear pictures here, so its size decides
    // how many backdrops are offered as well as which can be worn. refs.BackGround is something
    // else: the image that shows the chosen one.
    case 4: return Category{Item::BackGround, keys[4], backgroundList, refs.BackgroundBox, BackGround, refs.BackGround, BackGround, locks.BackGroundlock};
    default: return std::nullopt;
  }
}

// Item values run one above the table's rows; None has no row.
template <class Member>
std::optional<typename DressUpScreen<Member>::Category> DressUpScreen<Member>::categoryOf(Item item) {
  // For example Earrings is 4 and gives row 3, while None is 0 and gives -1, which falls to the
  // default case and yields nullopt. Callers use that empty result to do nothing while no category
  // is selected.
  return categoryAt(static_cast<int32_t>(item) - 1);
}

// A missing key reads as 0, so deleting the keys in start() is enough to make each category count
// as not yet built.
template <class Member>
bool DressUpScreen<Member>::built(const Category& category) {
  return engine::settings().getInt(category.builtKey, 0) == 1;
}

// ---------------------------------------------------------------- life

template <class Member>
void DressUpScreen<Member>::start() {
  showIfSet(ui().AnimationPanel, true);
  // Only this screen's own keys: the consent answer and the salon's sound
  // latch live in the same store.
  for (const char* key : dress_up_detail::kBuiltKeys) engine::settings().deleteKey(key);
  startScreen({.timeScaleOne = false,
               .unpauseAudio = false,
               .guard = LoadGuardOrder::LoadThenMark,
               .multiTouchOff = true,
               .ads = AdScreen::Play});
  startRoutine(OffAnimationPanel());
}

// Started once by start(). The wait suspends only this routine, so categories can already be
// chosen and built while the intro is showing.
template <class Member>
engine::Routine DressUpScreen<Member>::OffAnimationPanel() {
  co_await engine::seconds(dress_up_detail::kIntroSeconds);
  showIfSet(ui().AnimationPanel, false);
}

// A category is built on the first frame it is the selected one; its panel
// must be open by then, since only active items are collected.
template <class Member>
void DressUpScreen<Member>::update() {
  // SelecCategory only sets selectedItem for a category not yet built; the building happens here.
  // After SelecCategory(2), for instance, row 2 matches jwellery, is built, and its key "Necklace"
  // becomes 1. With None selected no row matches.
  for (size_t index = 0; index < std::size(dress_up_detail::kBuiltKeys); ++index) {
    std::optional<Category> c = categoryAt(static_cast<int32_t>(index));
    if (selectedItem != c->item || built(*c)) continue;
    AddValueInList(c->locks, c->items, c->panel, c->icons);
    // Set even when the build found no items. Without this mark the next frame would build again,
    // appending the same items to the list a second time and adding a second handler to their
    // buttons.
    engine::settings().setInt(c->builtKey, 1);
  }
}

// Subscribed only while the screen is live, so a video finished after the
// player left never reaches it.
template <class Member>
void DressUpScreen<Member>::onEnable() {
  // With no ads manager at this moment nothing is subscribed, and it is not tried again until the
  // screen is next enabled.
  if (MyAdsManager* ads = MyAdsManager::Instance())
    ads->onRewardedVideoAdCompletedEvent.subscribe(this, &DressUpScreen::OnRewardedVideoComplete);
}

// Must name the same object and method as onEnable, so that each subscription made there is taken
// back.
template <class Member>
void DressUpScreen<Member>::onDisable() {
  if (MyAdsManager* ads = MyAdsManager::Instance())
    ads->onRewardedVideoAdCompletedEvent.unsubscribe(this, &DressUpScreen::OnRewardedVideoComplete);
}

// ---------------------------------------------------------------- building a category

template <class Member>
void DressUpScreen<Member>::AddValueInList(std::vector<bool>& LockList, ItemList& emptyList,
                                           engine::Ref<engine::GameObject>& refBox,
                                           std::vector<Picture>& Iconref_sprite) {
  if (refBox) {
    // Built once per visit: a panel still closed now leaves the category
    // empty until the screen starts again.
    if (!refBox->activeInHierarchy()) {
      engine::logWarning(logPrefix() + "the panel '" + refBox->path() + "' of " + engine::enumName(selectedItem) +
                         " is closed when the category is first shown; it offers no items");
    }
    // The position an item gets here is its index from now on: it selects the lock slot, the icon
    // and the picture to wear. If the panel yields its items in another order, saved locks apply
    // to different items.
    for (Itemdetail* item : refBox->getComponentsInChildren<Itemdetail>()) emptyList.emplace_back(item);
  } else {
    engine::logError(logPrefix() + "the panel of category " + engine::enumName(selectedItem) +
                     " is missing; it offers no items");
  }
  engine::logInfo(logPrefix() + engine::enumName(selectedItem) + ": " + std::to_string(emptyList.size()) + " items");
  // The order matters. The merge settles each item's isLocked and the stored list first, the save
  // then writes that merged list, and the badges come last because they are drawn from isLocked.
  AddListner(LockList, emptyList, Iconref_sprite);
  intializeValues(emptyList, Iconref_sprite);
  VELMORA_SaveLoad::SaveProgress();
  GetItemInfo();
}

// Items and stored locks are matched by index alone. Handlers go only to items that also have an
// icon slot; those beyond the icons get none and are switched off by intializeValues.
template <class Member>
void DressUpScreen<Member>::AddListner(std::vector<bool>& _LockList, ItemList& _List,
                                       std::vector<Picture>& _ImageSprite) {
  // A gone item takes part in the merge through this; it stores as locked,
  // never opening a slot it cannot show.
  bool spare = true;
  mergeLockList(_LockList, _List, [&spare](engine::Ref<Itemdetail>& item) -> bool& {
    return item ? item->isLocked : spare;
  });
  if (_ImageSprite.size() > _List.size()) {
    engine::logWarning(logPrefix() + engine::enumName(selectedItem) + " has " + std::to_string(_ImageSprite.size()) +
                       " icons but only " + std::to_string(_List.size()) + " items; the extra icons have no item");
  }
  // With 6 icons and 8 items, items 0 to 5 are wired; with 10 icons and 8 items all 8 are wired
  // and the warning above is logged.
  const size_t wired = std::min(_ImageSprite.size(), _List.size());
  engine::Ref<Member> self(&member());
  for (size_t i = 0; i < wired; ++i) {
    if (!_List[i] || !_List[i]->ItemBtn) {
      engine::logWarning(logPrefix() + "item " + std::to_string(i) + " of " + engine::enumName(selectedItem) +
                         " has no button; it cannot be pressed");
      continue;
    }
    const int32_t index = static_cast<int32_t>(i);
    // The handler carries the index but not the category: ButtonClickListner looks that up from
    // selectedItem at the time of the press. The screen is held through a Ref and looked up on
    // each press, so a press after the screen is gone does nothing.
    _List[i]->ItemBtn->addListener([self, index] {
      if (Member* screen = self.get()) {
        screen->ButtonClickListner(index);
        engine::logDebug(std::string(Member::kTypeName) + ": item " + std::to_string(index) + " pressed");
      }
    });
  }
}

// Runs when a category is built and again each time a built one is selected. The repeat matters
// where two categories share a panel: an item active for both is in both lists, and the icons last
// set on it may belong to the other category.
template <class Member>
void DressUpScreen<Member>::intializeValues(ItemList& _itemList, std::vector<Picture>& Item_Sprite) {
  const size_t offered = std::min(Item_Sprite.size(), _itemList.size());
  for (size_t i = 0; i < offered; ++i) {
    Itemdetail* item = _itemList[i].get();
    if (!item || !item->ItemIcon || Item_Sprite[i].empty()) continue;
    engine::Image& icon = *item->ItemIcon;
    // Undoes the switching off at the end of this method, which turns off both the icon and the
    // button. An item with only one of the two off is left as it is. For an item in two lists, the
    // category with fewer icons may switch it off and the other brings it back here.
    if (item->ItemBtn && !icon.gameObject().activeSelf() && !item->ItemBtn->interactable()) {
      icon.gameObject().setActive(true);
      item->ItemBtn->setInteractable(true);
    }
    // Backdrop buttons keep the thumbnails the scene gave them.
    if (selectedItem != Item::BackGround) {
      icon.setSprite(Item_Sprite[i]);
      icon.setNativeSize();
    }
  }
  // A category offers as many items as it has icon pictures.
  for (size_t i = Item_Sprite.size(); i < _itemList.size(); ++i) {
    // With 6 icons and 8 items, items 6 and 7 lose their icon and can't be pressed. They stay in
    // the list, so the indices of the others don't move.
    Itemdetail* item = _itemList[i].get();
    if (!item) continue;
    if (item->ItemIcon) item->ItemIcon->gameObject().setActive(false);
    if (item->ItemBtn) item->ItemBtn->setInteractable(false);
  }
}

// ---------------------------------------------------------------- choosing and wearing

template <class Member>
void DressUpScreen<Member>::SelecCategory(int32_t indx) {
  if (indx >= 0 && indx <= 3) {
    std::optional<Category> c = categoryAt(indx);
    // A category not built yet has an empty key and is skipped here; update() collects its items
    // and sets their icons once it is selected.
    if (built(*c)) intializeValues(c->items, c->icons);
    selectedItem = c->item;
  } else if (indx == 4) {
    // Selected first, so that the refresh leaves the backdrop icons alone.
    selectedItem = Item::BackGround;
    std::optional<Category> c = categoryAt(indx);
    if (built(*c)) intializeValues(c->items, c->icons);
  } else {
    // The selection stays as it was, but the sound and the badge refresh below still follow.
    engine::logWarning(logPrefix() + "SelecCategory(" + std::to_string(indx) + "): no such category");
  }
  playIfSet(SelectCategory);
  GetItemInfo();
}

template <class Member>
void DressUpScreen<Member>::ButtonClickListner(int32_t i) {
  // Stored before ChangeItem runs, because CheckVideoStatus reads it to remember which item the
  // video is for.
  selectedIndex = i;
  if (std::optional<Category> c = categoryOf(selectedItem)) ChangeItem(c->items, c->worn, c->wearPictures, i);
}

// Deals with one press: a bad index or a gone item is logged, a locked item may offer a video, and
// an open one is worn. Only the open item with an index inside the picture list closes the panel.
// The sound and the child object at the end follow in all of these cases.
template <class Member>
void DressUpScreen<Member>::ChangeItem(ItemList& refList, engine::Ref<engine::Image>& playeritem,
                                       std::vector<Picture>& _itemDesign, int32_t ind) {
  // Lets OnRewardedVideoComplete know that a completed video is for an item. payItem sets it back
  // to None.
  rewardType = RewardType::SelectionItem;
  const std::optional<Category> category = categoryOf(selectedItem);
  const std::string what = logPrefix() + engine::enumName(selectedItem) + " item " + std::to_string(ind);
  if (ind < 0 || static_cast<size_t>(ind) >= refList.size()) {
    engine::logWarning(what + " is not among the " + std::to_string(refList.size()) + " collected items");
  } else if (!refList[ind]) {
    tempItem = nullptr;
    engine::logWarning(what + " is gone");
  } else {
    tempItem = refList[ind];
    Itemdetail& item = *refList[ind];
    if (item.isLocked) {
      // A locked item without videolock offers no way to open it here; the press only plays the
      // sound and switches on the child object.
      if (item.videolock) CheckVideoStatus();
    } else if (static_cast<size_t>(ind) >= _itemDesign.size()) {
      engine::logWarning(what + " has no picture to wear (" + std::to_string(_itemDesign.size()) + " given)");
    } else {
      // An empty picture or a missing worn image changes nothing on the character, yet the panel
      // still closes below.
      if (!_itemDesign[ind].empty() && playeritem) {
        // Off and on again replays whatever animation the scene put on it.
        playeritem->gameObject().setActive(false);
        playeritem->gameObject().setActive(true);
        playeritem->setSprite(_itemDesign[ind]);
        engine::logDebug(logPrefix() + "item " + std::to_string(ind) + " worn");
      }
      if (category) showIfSet(category->panel, false);
    }
  }
  playIfSet(ItemSelect);
  if (selectedItem != Item::BackGround) {
    if (!playeritem || playeritem->gameObject().childCount() == 0) {
      engine::logWarning(logPrefix() + "the worn image of " + engine::enumName(selectedItem) +
                         " has no child object to switch on");
    } else {
      playeritem->gameObject().child(0)->setActive(true);
    }
  }
}

// ---------------------------------------------------------------- rewarded videos

template <class Member>
void DressUpScreen<Member>::CheckVideoStatus() {
  // The callback may run after the screen is gone, so it holds a Ref and looks the screen up again
  // instead of capturing `this`.
  engine::Ref<Member> self(&member());
  auto noVideo = [self] {
    Member* screen = self.get();
    if (!screen) return;
    if (!screen->ui().NotAdAvailablePanel) {
      engine::logWarning(screen->logPrefix() + "no rewarded video is ready, and there is no panel to say so");
      return;
    }
    screen->ui().NotAdAvailablePanel->setActive(true);
    // A second press gives the notice its full time again.
    if (screen->notAvailableRoutine_) screen->stopRoutine(*screen->notAvailableRoutine_);
    // Presses at 0 s and 1.0 s hide the notice at 2.5 s; had the first routine gone on, it would
    // have hidden it at 1.5 s. The id is not cleared when a routine ends, so stopRoutine can be
    // handed one that has already finished.
    screen->notAvailableRoutine_ = screen->startRoutine(screen->OffNotAvailabelPanel());
  };
  MyAdsManager* ads = MyAdsManager::Instance();
  if (!ads) {
    noVideo();
    return;
  }
  // The pressed item, taken now: what is pressed while the video plays or
  // after it cannot change what it opens.
  const Item category = selectedItem;
  const int32_t index = selectedIndex;
  engine::Ref<Itemdetail> item = tempItem;
  ads->ShowRewardedVideos(
      MyAdsManager::rewardTo(member(), logPrefix() + engine::enumName(category) + " item " + std::to_string(index),
                             [category, index, item](Member& screen) { screen.payItem(category, index, item); }),
      noVideo);
}

template <class Member>
engine::Routine DressUpScreen<Member>::OffNotAvailabelPanel() {
  co_await engine::seconds(dress_up_detail::kNotAvailableSeconds);
  showIfSet(ui().NotAdAvailablePanel, false);
}

// Guards the payment, since the lists may have changed since the press. The item must still exist
// and still sit at the same index of the same category, otherwise the lock slot at that index
// would belong to another item.
template <class Member>
bool DressUpScreen<Member>::pendingItemInPlace(Item category, int32_t index, const engine::Ref<Itemdetail>& item) {
  const std::string why = logPrefix() + "a rewarded video was watched, but ";
  if (!item) {
    engine::logWarning(why + "the item it was for is gone (or none was pressed); nothing is opened");
    return false;
  }
  std::optional<Category> c = categoryOf(category);
  // The index is checked against the list before it is used. This also refuses a press that was
  // out of range: with index 9 and 8 items, ChangeItem leaves tempItem at the earlier item, and 9
  // fails the size test.
  if (!c || index < 0 || static_cast<size_t>(index) >= c->items.size() || c->items[index] != item) {
    engine::logWarning(why + "its item is no longer item " + std::to_string(index) + " of " +
                       engine::enumName(category) + "; nothing is opened");
    return false;
  }
  return true;
}

template <class Member>
void DressUpScreen<Member>::OnRewardedVideoComplete() {
  // Pays from the current selection, unlike the callback given in CheckVideoStatus, which carries
  // the item it was made for. If that callback has already paid, rewardType is None and only the
  // badges and the sound follow.
  if (rewardType == RewardType::SelectionItem) {
    payItem(selectedItem, selectedIndex, tempItem);
    return;
  }
  GetItemInfo();
  rewardType = RewardType::None;
  playIfSet(WatchVideo);
}

// Opens the item in two places: its own isLocked, which presses and badges read, and the stored
// lock, which is saved. When the item is no longer in place nothing is opened, but the badges,
// rewardType and sound are still handled.
template <class Member>
void DressUpScreen<Member>::payItem(Item category, int32_t index, engine::Ref<Itemdetail> item) {
  if (pendingItemInPlace(category, index, item)) {
    // Has to come before ButtonClickListner below; an item still locked there would offer another
    // video instead of being worn.
    item->isLocked = false;
    std::optional<Category> c = categoryOf(category);
    // If the stored list is too short, the item is open on the screen but its lock is not
    // recorded.
    if (static_cast<size_t>(index) < c->locks.size()) {
      c->locks[index] = false;
    } else {
      engine::logWarning(logPrefix() + engine::enumName(category) + " item " + std::to_string(index) +
                         " is not among the " + std::to_string(c->locks.size()) + " stored locks; nothing stored");
    }
    VELMORA_SaveLoad::SaveProgress();
    // Worn at once (its panel closes) while its category is the one shown;
    // otherwise it waits, open, in its own.
    if (selectedItem == category) ButtonClickListner(index);
  }
  GetItemInfo();
  // Must follow ButtonClickListner, because ChangeItem sets rewardType to SelectionItem again.
  rewardType = RewardType::None;
  playIfSet(WatchVideo);
}

template <class Member>
void DressUpScreen<Member>::UnlockSingleItem() {
  if (std::optional<Category> c = categoryOf(selectedItem)) {
    if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < c->locks.size()) {
      c->locks[selectedIndex] = false;
    } else {
      engine::logWarning(logPrefix() + engine::enumName(selectedItem) + " item " + std::to_string(selectedIndex) +
                         " is not among the " + std::to_string(c->locks.size()) + " stored locks; nothing opened");
    }
  }
  VELMORA_SaveLoad::SaveProgress();
}

// ---------------------------------------------------------------- badges

template <class Member>
void DressUpScreen<Member>::GetItemInfo() {
  // Works only from the items' current flags, so it can be called after any change of selection or
  // lock. With None selected it does nothing.
  if (std::optional<Category> c = categoryOf(selectedItem)) SetItemInfo(c->items);
}

template <class Member>
void DressUpScreen<Member>::SetItemInfo(ItemList& _refList) {
  for (const engine::Ref<Itemdetail>& ref : _refList) {
    Itemdetail* item = ref.get();
    if (!item) continue;
    // An open item loses its badge whatever videolock says; the badge is shown only when the item
    // is both locked and marked for a video.
    if (!item->isLocked) showIfSet(item->VideoSlot, false);
    else if (item->videolock) showIfSet(item->VideoSlot, true);
    // Locked with no video: the scene's look stays.
  }
}
