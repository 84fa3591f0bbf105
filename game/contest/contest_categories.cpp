/*
 * Holds one constant row per dress-up category and answers three lookups over that table: by item,
 * by button index and in setup order. The rows store member pointers rather than objects, so a
 * caller applies them to its own game, UI and lock instances. The lookups hand out pointers into
 * the table itself, so nothing is copied and callers must not free them.
 */
#include "game/contest/contest_categories.h"

#include <algorithm>

namespace {
using S = ZorivUnicornGame_Mode2;
using U = ZorivUnicornGame_Mode2_UI;
using L = UniCornMode2Items;
using Item = S::SelectedItem;
}  // namespace

// Closed eyes also set the stick rank and put on their eye shadow (see
// ZorivUnicornGame_Mode2::afterWearing); hair, lips, headbands and wings
// are worn silently.
const std::array<ContestCategory, 12> kContestCategories = {{
    {Item::Dress, 0, &U::DressScroller, &S::dressList, &S::DressSprites, &U::PlayerDress, &L::DressLock, 1, true, nullptr},
    {Item::ClosedEyes, 1, &U::ClosedEyesScroller, &S::ClosedEyesList, &S::ClosedEyesSprites, &U::PlayerClosedEyes, &L::ClosedEyesLock, 10, true, &S::StickRank},
    {Item::Hair, 2, &U::HairScroller, &S::hairList, &S::HairSprites, &U::PlayerHair, &L::HairLock, 2, false, nullptr},
    {Item::Lips, 3, &U::LipScroller, &S::lipsList, &S::LipSprites, &U::PlayerLips, &L::LipsLock, 11, false, nullptr},
    {Item::Necklace, 4, &U::NecklaceScroller, &S::necklaceList, &S::NecklaceSprites, &U::PlayerNecklace, &L::NecklaceLock, 8, true, &S::necklaceRank},
    {Item::Earrings, 5, &U::EarringScroller, &S::earringsList, &S::EarringSprites, &U::PlayerEarrings, &L::EarringsLock, 9, true, &S::earringsRank},
    {Item::Glasses, 6, &U::GlassesScroller, &S::Glasses, &S::GlassesSprites, &U::PlayerGlasses, &L::GlassesLock, 4, true, nullptr},
    {Item::Braclets, 7, &U::BracletsScroller, &S::BracletsList, &S::BracletsSprites, &U::PlayerBraclets, &L::BracletsLock, 5, true, nullptr},
    {Item::Stick, 8, &U::StickScroller, &S::StickList, &S::StickSprites, &U::PlayerStick, &L::StickLock, 7, true, &S::StickRank},
    {Item::HairsBanned, 9, &U::HairsBannedScroller, &S::HairsBannedList, &S::HairsBannedSprites, &U::PlayerHairsBanned, &L::HairsBannedLock, 3, false, nullptr},
    {Item::Bag, 10, &U::BagScroller, &S::BagList, &S::BagSprites, &U::PlayerBag, &L::BagLock, 12, true, &S::BagRank},
    {Item::Wing, 11, &U::WingScroller, &S::WingList, &S::WingSprites, &U::PlayerWing, &L::WingLock, 6, false, nullptr},
}};

// Scans the rows for the item; an item with no row gives null, so callers must check the result.
const ContestCategory* contestCategoryOf(Item item) {
  for (const ContestCategory& row : kContestCategories)
    if (row.item == item) return &row;
  return nullptr;
}

const ContestCategory* contestCategoryAtButton(int32_t index) {
  // The index is the row's position in the table, so moving a row changes which button finds it.
  // Indices 0 to 11 pass; -1 and 12 give null.
  if (index < 0 || index >= static_cast<int32_t>(kContestCategories.size())) return nullptr;
  return &kContestCategories[static_cast<size_t>(index)];
}

std::array<const ContestCategory*, 12> contestCategoriesBySetupStep() {
  std::array<const ContestCategory*, 12> order{};
  for (size_t i = 0; i < order.size(); ++i) order[i] = &kContestCategories[i];
  // Only the pointers are sorted, so the table keeps its button order. No two rows share a setup
  // step, so the unstable sort still gives one fixed result: HairsBanned, row 9 with step 3, comes
  // third, after Dress and Hair.
  std::sort(order.begin(), order.end(),
            [](const ContestCategory* a, const ContestCategory* b) { return a->setupStep < b->setupStep; });
  return order;
}
