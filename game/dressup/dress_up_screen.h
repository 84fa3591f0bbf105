// DressUpScreen: the behaviour of the three dress-up screens (DressUp,
// DressUpMode1, DressUpMode2), which differ only in their names, the name of
// their scene-reference record and the lock record of SaveData they keep
// their items' locks in. `Member` is the screen itself and supplies:
//
//   static constexpr const char* kSceneRefsField;  // the record's field name
//   DressUpSceneRefs& sceneRefs();                  // that record
//   static DressUpLocks& lockRecord();              // its locks in SaveData
//
// Five categories: dresses, glasses, necklaces, earrings and the backdrop.
// The scene's category buttons call SelecCategory(0..4) and open the
// category's panel themselves; on the first frame a category is the
// selected one, the screen collects the active Itemdetails under its panel,
// merges their locks with the stored list, gives their buttons handlers and
// sets their icons. An open item pressed is worn at once and closes its
// panel; a video-locked one offers a rewarded video, and the completed video
// opens it (saved), wears it and closes the panel.
//
// Which categories the running screen has collected is kept in the settings
// store (keys "Dress", "Glasses", "Necklace", "Earrings", "BackGround"), so
// every screen start clears those five keys and builds each one afresh; the
// store's other keys belong to other screens and stay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/enum_info.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "game/core/item_locks.h"
#include "game/dressup/dress_up_scene_refs.h"
#include "game/dressup/itemdetail.h"

template <class Member>
class DressUpScreen : public engine::Component {
 public:
  using Picture = engine::Asset<engine::Texture>;
  using ItemList = std::vector<engine::Ref<Itemdetail>>;

  // The category shown; values as stored in scenes.
  enum class Item { None = 0, dress = 1, Glasses = 2, jwellery = 3, Earrings = 4, BackGround = 5 };
  // What the next completed rewarded video grants (only None and
  // SelectionItem are used here).
  enum class RewardType { None = 0, SelectionItem = 1, Coin = 2, DoubleReward = 3 };

  // The scene-reference record (the member's own) comes first, then these.
  Item selectedItem = Item::None;
  std::vector<Picture> IconDressSprite, IconGlassesSprite, IconNecklaceSprite, IconearringsSprites;
  std::vector<Picture> DressSprites, GlassesSprites, EarringSprite, Necklacesprite;
  std::vector<Picture> BackGround;  // the backdrops; also the backdrop category's icon array
  engine::Ref<engine::AudioSource> SelectCategory, ItemSelect, WatchVideo;  // each optional
  ItemList dresslist, glassesList, earringsList, necklacelist, backgroundList;
  engine::Ref<Itemdetail> tempItem;  // the item pressed last
  int32_t selectedIndex = 0;  // its index in its category
  RewardType rewardType = RewardType::None;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<Member>& op);

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

  // --- bound in the scene: the category buttons, indx 0 to 4
  void SelecCategory(int32_t indx);

  // --- the item buttons' handler and its steps
  void ButtonClickListner(int32_t i);
  void ChangeItem(ItemList& refList, engine::Ref<engine::Image>& playeritem, std::vector<Picture>& _itemDesign,
                  int32_t ind);
  // Merges the stored locks into the items and gives the first
  // `_ImageSprite.size()` items their press handlers.
  void AddListner(std::vector<bool>& _LockList, ItemList& _List, std::vector<Picture>& _ImageSprite);
  // The video badges of the selected category.
  void GetItemInfo();
  void SetItemInfo(ItemList& _refList);
  void UnlockSingleItem();
  // The ad manager's completed-video event.
  void OnRewardedVideoComplete();
  // Hides the intro panel after 3 s of game time.
  engine::Routine OffAnimationPanel();

 protected:
  // A category's icons: items with a picture are offered (and, except
  // backdrops, show it); the rest are switched off.
  void intializeValues(ItemList& _itemList, std::vector<Picture>& Item_Sprite);
  // Builds a category: collects, merges and wires, sets icons, saves.
  void AddValueInList(std::vector<bool>& LockList, ItemList& emptyList, engine::Ref<engine::GameObject>& refBox,
                      std::vector<Picture>& Iconref_sprite);
  // Shows the rewarded video, or the "not available" panel for 1.5 s.
  void CheckVideoStatus();
  engine::Routine OffNotAvailabelPanel();

 private:
  // One row of the wiring table.
  struct Category {
    Item item;
    const char* builtKey;
    ItemList& items;
    engine::Ref<engine::GameObject>& panel;  // searched when built, closed on wear
    std::vector<Picture>& icons;
    engine::Ref<engine::Image>& worn;
    std::vector<Picture>& wearPictures;
    std::vector<bool>& locks;
  };
  // Row `index` (0..4) of the wiring table; none for any other index.
  std::optional<Category> categoryAt(int32_t index);
  std::optional<Category> categoryOf(Item item);
  static bool built(const Category& category);
  // `item` is still item `index` of `category`; otherwise says why not in
  // the log.
  bool pendingItemInPlace(Item category, int32_t index, const engine::Ref<Itemdetail>& item);
  // A watched video's item opened (and worn, if its category is still the
  // one shown).
  void payItem(Item category, int32_t index, engine::Ref<Itemdetail> item);

  Member& member() { return static_cast<Member&>(*this); }
  DressUpSceneRefs& ui() { return member().sceneRefs(); }
  std::string logPrefix() const { return std::string(Member::kTypeName) + ": "; }

  std::optional<engine::RoutineId> notAvailableRoutine_;

  friend const engine::EnumInfo& engineEnumInfo(Item) {
    static const std::string name = std::string(Member::kTypeName) + ".Item";
    static const engine::EnumInfo info{
        name.c_str(),
        {{"None", 0}, {"dress", 1}, {"Glasses", 2}, {"jwellery", 3}, {"Earrings", 4}, {"BackGround", 5}}};
    return info;
  }
  friend const engine::EnumInfo& engineEnumInfo(RewardType) {
    static const std::string name = std::string(Member::kTypeName) + ".RewardType";
    static const engine::EnumInfo info{
        name.c_str(), {{"None", 0}, {"SelectionItem", 1}, {"Coin", 2}, {"DoubleReward", 3}}};
    return info;
  }
};
