// The contest's twelve categories, each tied once to everything it uses:
// its category button, its row of items, its item list, its pictures, the
// image the player wears it in, its stored lock list, its place in the
// set-up, and what wearing it does beyond showing the picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/contest/contest_screen.h"
#include "game/core/item_locks.h"

struct ContestCategory {
  using Screen = ZorivUnicornGame_Mode2;
  using UI = ZorivUnicornGame_Mode2_UI;

  Screen::SelectedItem item;
  int32_t buttonIndex;  // the argument of its category button
  engine::Ref<engine::GameObject> UI::*scroller;
  Screen::ItemEntries Screen::*items;
  std::vector<Screen::Picture> Screen::*pictures;
  engine::Ref<engine::Image> UI::*worn;
  std::vector<bool> UniCornMode2Items::*locks;
  int32_t setupStep;         // 1 to 12: when the set-up builds it
  bool wornSound;            // wearing plays one of the item-worn sounds
  int32_t Screen::*rank;     // set to 1 by wearing, or none
};

// In category-button order: entry i is button i.
extern const std::array<ContestCategory, 12> kContestCategories;

// The row of a category; none for None and flower.
const ContestCategory* contestCategoryOf(ZorivUnicornGame_Mode2::SelectedItem item);
// The row of category button `index`; none outside 0 to 11.
const ContestCategory* contestCategoryAtButton(int32_t index);
// The rows in set-up order.
std::array<const ContestCategory*, 12> contestCategoriesBySetupStep();
