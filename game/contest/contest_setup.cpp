// The contest's catalogue: items collected from their rows, stored locks
// merged in, press handlers and icons, and the badges of the shown category.
#include <algorithm>

#include "engine/platform/log.h"
#include "game/contest/contest_categories.h"
#include "game/contest/contest_screen.h"
#include "game/core/optional_refs.h"
#include "game/core/lock_list_merge.h"
#include "game/core/progress_file.h"

using namespace engine;

namespace {

constexpr float kSetupStepSeconds = 0.2f;

}  // namespace

// One category every 0.2 s, so the catalogue is whole about 2.2 s after the
// start; one save at the end writes every grown lock list.
Routine ZorivUnicornGame_Mode2::ZorivUniCornGame_InitializeValues() {
  const auto order = contestCategoriesBySetupStep();
  for (size_t step = 0; step < order.size(); ++step) {
    setupCategory(*order[step]);
    if (step + 1 < order.size()) co_await seconds(kSetupStepSeconds);
  }
  VELMORA_SaveLoad::SaveProgress();
  ZorivUniCornGame_GetItemsInfo();
}

void ZorivUnicornGame_Mode2::setupCategory(const ContestCategory& row) {
  Bound c = *bind(&row);
  const std::string name = enumName(row.item);
  if (c.scroller) {
    // Only what is active now: an item the scene keeps hidden is not offered.
    for (ItemInfo* item : c.scroller->getComponentsInChildren<ItemInfo>()) c.items.emplace_back(item);
  } else {
    logWarning(who() + ": " + name + " has no row of items; it offers none");
  }
  ZorivUniCornGame_SetupItemData(c.locks, c.items);
  ZorivUniCornGame_SetItemIcon(c.items, c.pictures);
  logInfo(who() + ": " + name + ": " + std::to_string(c.items.size()) + " items");
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_SetupItemData(std::vector<bool>& unlockItems, ItemEntries& _ItemsInfo) {
  if (_ItemsInfo.empty()) return;
  // An entry gone since it was collected stores as locked: it never opens a
  // slot it cannot show.
  bool spare = true;
  mergeLockList(unlockItems, _ItemsInfo, [&spare](Ref<ItemInfo>& item) -> bool& { return item ? item->isLocked : spare; });
  Ref<ZorivUnicornGame_Mode2> self(this);
  for (size_t i = 0; i < _ItemsInfo.size(); ++i) {
    ItemInfo* item = _ItemsInfo[i].get();
    if (!item || !item->itemBtn) continue;
    const int32_t index = static_cast<int32_t>(i);
    item->itemBtn->addListener([self, index] {
      ZorivUnicornGame_Mode2* screen = self.get();
      if (!screen) return;
      screen->selectedIndex = index;
      screen->ZorivUniCornGame_SelectItem(index);
      if (screen->itemSelectSfx) screen->itemSelectSfx->play();
    });
  }
}

// The icon is the picture she wears.
void ZorivUnicornGame_Mode2::ZorivUniCornGame_SetItemIcon(ItemEntries& refList, std::vector<Picture>& btnIcons) {
  const size_t shown = std::min(refList.size(), btnIcons.size());
  for (size_t i = 0; i < shown; ++i) {
    ItemInfo* item = refList[i].get();
    if (!item || !item->itemIcon || btnIcons[i].empty()) continue;
    item->itemIcon->setSprite(btnIcons[i]);
  }
}

void ZorivUnicornGame_Mode2::ZorivUniCornGame_GetItemsInfo() {
  if (std::optional<Bound> c = boundOf(selectedItem)) ZorivUniCornGame_SetItemsInfo(c->items);
}

// Video wins over a bonus, a bonus over a price; a locked entry with none of
// the three keeps the scene's badges.
void ZorivUnicornGame_Mode2::ZorivUniCornGame_SetItemsInfo(ItemEntries& _ItemInfo) {
  for (const Ref<ItemInfo>& ref : _ItemInfo) {
    ItemInfo* item = ref.get();
    if (!item) continue;
    if (!item->isLocked) {
      showIfSet(item->videoBtn, false);
      showIfSet(item->coinSlot, false);
      showIfSet(item->RewardSlot, false);
    } else if (item->videoUnlock) {
      showIfSet(item->videoBtn, true);
      showIfSet(item->coinSlot, false);
      showIfSet(item->RewardSlot, false);
    } else if (item->RewardUnlock) {
      showIfSet(item->videoBtn, false);
      showIfSet(item->coinSlot, false);
      showIfSet(item->RewardSlot, true);
      if (item->RewardSlot && item->RewardCoins) item->RewardCoins->setText(std::to_string(item->requiredRewards));
    } else if (item->coinsUnlock) {
      showIfSet(item->videoBtn, false);
      showIfSet(item->coinSlot, true);
      showIfSet(item->RewardSlot, false);
      if (item->coinSlot && item->unlockCoins) item->unlockCoins->setText(std::to_string(item->requiredCoins));
    }
  }
}
