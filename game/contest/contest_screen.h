// ZorivUnicornGame_Mode2: the unicorn fashion contest, one screen from the
// profile picture to the results.
//
//   set-up       the twelve categories' items are collected from their rows,
//                0.2 s apart, their locks merged with the stored lists, and
//                saved once (contest_setup.cpp)
//   picture      Avtarselection(i) shows the chosen picture; AvtarSelected
//                starts the opponent search: 1.5 s, then opponent pictures
//                shuffle every 0.2 s for 4 s (contest_opponent.cpp)
//   dressing     StartPlaying slides her in; a category button shows its
//                row; an item press wears an open item or opens a locked one
//                by coins, by a bonus that pays coins, or by a rewarded video;
//                interstitials at most every 40 s; preview after ten wears
//                (contest_dressing.cpp)
//   judgement    Submit sends her off, a countdown runs, the opponent is
//                dressed at random, three stages give both sides points that
//                count up and light stars, the winner is shown and
//                playerScore x 20 coins are paid, win or lose
//                (contest_judgement.cpp)
//   results      doubled reward by video; Back/Next to level selection
//
// Every category is one row of the table in contest_categories.h.
//
// Put the component outside the panels it switches off: switching its object
// off stops its routines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
#include "game/contest/contest_screen_ui.h"
#include "game/screens/item_info.h"
#include "game/screens/screen_exit.h"

struct ContestCategory;
class PhotoKeeping;

class ZorivUnicornGame_Mode2 : public engine::Component {
  ENGINE_COMPONENT(ZorivUnicornGame_Mode2)

 public:
  using Picture = engine::Asset<engine::Texture>;
  using ItemEntries = std::vector<engine::Ref<ItemInfo>>;

  // The contest's categories; None and flower have no items.
  enum class SelectedItem {
    None = 0, Dress = 1, Bag = 2, Hair = 3, ClosedEyes = 4, Lips = 5, Earrings = 6, Necklace = 7,
    Stick = 8, HairsBanned = 9, Glasses = 10, flower = 11, Wing = 12, Braclets = 13,
  };
  // What the next completed rewarded video grants.
  enum class RewardType { None = 0, SelectionItem = 1, Coins = 2, DoubleReward = 3 };

  // --- fields, in the scene's order
  ZorivUnicornGame_Mode2_UI uIElements;
  SelectedItem selectedItem = SelectedItem::None;
  std::vector<Picture> playerAvtars;     // the profile pictures she can choose
  std::vector<Picture> opponentAvatars;  // the search's pictures; entry 0 is never shuffled in
  std::vector<Picture> HairSprites, DressSprites, ClosedEyesSprites, EarringSprites, GlassesSprites,
      BracletsSprites, WingSprites;
  std::vector<Picture> EyeShadowesSprites;  // by closed-eyes item
  std::vector<Picture> LipSprites, NecklaceSprites, StickSprites, HairsBannedSprites, BagSprites;
  std::vector<Picture> BackGround;  // cycled by the background button
  Picture Connected;
  std::vector<engine::Ref<engine::GameObject>> AnimationCoin;
  engine::Ref<engine::GameObject> finalParticles;  // switched on for the winner
  engine::Ref<engine::AudioSource> categorySelectSfx, itemSelectSfx, purchaseSfx, opponentSfx, bounsSfx;
  std::vector<engine::Ref<engine::AudioSource>> SelectedSound;  // item-worn sounds
  engine::Ref<ItemInfo> tempItem;  // the item pressed last
  ItemEntries hairList, dressList, ClosedEyesList, earringsList, BracletsList, Glasses, lipsList, HairsBannedList,
      necklaceList, BagList, StickList, WingList;
  std::vector<Picture> avatarList;  // the search's pictures, as collected
  int32_t startIndex = 0;           // the next picture of the search
  float findDelay = 0;              // seconds searched
  float nextDealy = 0;              // when the next picture is due
  bool canShowInterstitial = false;  // only ever flipped, see AdDelay
  int32_t selectedIndex = 0;         // the item pressed last, in its category
  int32_t readyCount = 0;            // wears so far
  // Read by the judgement; five are 1 from the start, the rest set by wearing.
  int32_t dressRank = 0, hairsRank = 0, BagRank = 0, ClosedEyesRank = 0, lipsRank = 0, necklaceRank = 0,
          earringsRank = 0, StickRank = 0, shoesRank = 0;
  int32_t OP_DressingPoints = 0, OP_MakeupPoints = 0, OP_JewellertPoints = 0;
  int32_t playerScore = 0, opponentScore = 0;
  int32_t count = 0;  // the next background
  int32_t playerStarCount = 0, opponentStarCount = 0;
  bool IsTimeRunning = false;  // the countdown after submitting
  float timeRemaning = 4;      // its length
  std::shared_ptr<engine::Texture> _Taxture;  // the photo on show, at the screen's size; not a scene field
  RewardType rewardType = RewardType::None;
  // Hidden for the frame her photo is taken from (the top bar): the photo is of her look.
  std::vector<engine::Ref<engine::GameObject>> hideForPhoto;

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<ZorivUnicornGame_Mode2>& op);

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

  // --- the profile picture and the opponent (bound in the scene)
  void Avtarselection(int32_t i);
  void AvtarSelected();

  // --- dressing (bound in the scene)
  void ZorivUniCornGame_StartPlaying();
  void ZorivUniCornGame_SelectCategory(int32_t index);  // category buttons 0 to 11
  void ZorivUniCornGame_DisableScroller();
  // Item selectedIndex of the shown category; the argument is not used.
  void ZorivUniCornGame_SelectItem(int32_t index);
  void ZorivUniCornGame_Preview();
  void ZorivUniCornGame_Restyle();
  void ZorivUniCornGame_BackgroundFun();
  void ZorivUniCornGame_GetRewardedCoins();
  void ZorivUniCornGame_GetDoubleRewarded();
  void ZorivUniCornGame_CheckVideoStatus();
  // Stores item selectedIndex of the shown category as open, and saves.
  void ZorivUniCornGame_UnlockSingleItem();
  // The ad manager's completed-video event.
  void ZorivUniCornGame_OnRewardedVideoComplete();

  // --- judgement, photo and leaving (bound in the scene)
  void ZorivUniCornGame_Submit();
  void ZorivUniCornGame_TakeScreenShot();
  void DownloadImage();
  void ZorivUniCornGame_Share();
  void ZorivUniCornGame_Back();
  void ZorivUniCornGame_Next();

  // --- the screen's own steps
  engine::Routine ZorivUniCornGame_InitializeValues();
  void ZorivUniCornGame_SetupItemData(std::vector<bool>& unlockItems, ItemEntries& _ItemsInfo);
  void ZorivUniCornGame_SetItemIcon(ItemEntries& refList, std::vector<Picture>& btnIcons);
  void ZorivUniCornGame_GetItemsInfo();
  void ZorivUniCornGame_SetItemsInfo(ItemEntries& _ItemInfo);
  engine::Routine ZorivUniCornGame_ShowInitialValues();
  void ZorivUniCornGame_CheckSelectedItem(ItemEntries& itemInfoList, std::vector<Picture>& itemSprites,
                                          engine::Ref<engine::Image>& itemImage);
  void ZorivUniCornGame_CheckInterstitialAD();
  engine::Routine ShowInterstitialAD();
  engine::Routine AdDelay(float _Delay);
  engine::Routine ZorivUniCornGame_FindingOpponent();
  void ZorivUniCornGame_DressupOpponent();
  void WearItem(engine::Ref<engine::Image>& targetImg, std::vector<Picture>& targetSprites);
  engine::Routine ZorivUniCornGame_Judgement();
  engine::Routine ZorivUniCornGame_AddPlayerScore(int32_t scoreToAdd);
  engine::Routine ZorivUniCornGame_AddOpponentScore(int32_t scoreToAdd);
  void ManageStars(int32_t playerPoints, int32_t opponentPoints);
  engine::Routine TakeScreenShotNow();
  void PictureSaved();

  // The last photo kept this visit (empty before one is).
  const std::filesystem::path& lastKept() const { return lastKept_; }

 private:
  // The category's row of the table, with this screen's members resolved.
  struct Bound {
    const ContestCategory& row;
    engine::Ref<engine::GameObject>& scroller;
    ItemEntries& items;
    std::vector<Picture>& pictures;
    engine::Ref<engine::Image>& worn;
    std::vector<bool>& locks;
  };
  std::optional<Bound> bind(const ContestCategory* row);
  std::optional<Bound> boundOf(SelectedItem item);

  void setupCategory(const ContestCategory& row);
  // Wearing's steps beyond the picture itself, by category.
  void afterWearing(const ContestCategory& row, int32_t i);
  void playWornSound();
  // `item` is still item `index` of `category`; otherwise says why not.
  bool pendingItemInPlace(SelectedItem category, int32_t index, const engine::Ref<ItemInfo>& item);
  // What a watched video grants, as recorded at the press that started it.
  struct VideoOffer {
    RewardType type = RewardType::None;
    SelectedItem category{};
    int32_t index = 0;
    engine::Ref<ItemInfo> item;
    int32_t score = 0;  // the result a doubled reward doubles
  };
  void payOffer(const VideoOffer& offer);
  void showCoins();
  // False, with a log line, while the judgement runs: `what` was pressed.
  bool dressingOpen(const char* what) const;
  engine::Routine countUp(int32_t& score, engine::Ref<engine::Text>& label, int32_t scoreToAdd);
  // Shows a stage's points, counts them onto both scores and lights its stars.
  void judgeStage(int32_t points, int32_t opponentPoints);
  void showWinner(bool won);
  void takePhoto();
  void showPhoto(PhotoKeeping& keeping);
  engine::Routine AwaitKept(std::shared_ptr<PhotoKeeping> keeping);
  void showKept(PhotoKeeping& keeping);
  void releasePhoto();
  void leave();
  std::string who() const;

  bool searchStarted_ = false;
  bool playingStarted_ = false;
  int32_t countUpsRunning_ = 0;
  bool submitted_ = false;
  std::filesystem::path lastKept_;
  std::vector<engine::Ref<engine::GameObject>> hiddenForPhoto_;  // what the photo hid, to show again
  std::shared_ptr<PhotoKeeping> keeping_;  // her photo being made and written, until its line is shown
  std::shared_ptr<PhotoKeeping> showing_;  // her photo whose panel is still to open
  std::shared_ptr<engine::Texture> shownPicture_;  // the panel's copy of it, while it shows
  ScreenExit exit_;

  // Names as scenes and logs write them (found by argument-dependent look-up).
  friend const engine::EnumInfo& engineEnumInfo(SelectedItem) {
    static const engine::EnumInfo info{
        "ZorivUnicornGame_Mode2.SelectedItem",
        {{"None", 0}, {"Dress", 1}, {"Bag", 2}, {"Hair", 3}, {"ClosedEyes", 4}, {"Lips", 5}, {"Earrings", 6},
         {"Necklace", 7}, {"Stick", 8}, {"HairsBanned", 9}, {"Glasses", 10}, {"flower", 11}, {"Wing", 12},
         {"Braclets", 13}}};
    return info;
  }
  friend const engine::EnumInfo& engineEnumInfo(RewardType) {
    static const engine::EnumInfo info{"ZorivUnicornGame_Mode2.RewardType",
                                       {{"None", 0}, {"SelectionItem", 1}, {"Coins", 2}, {"DoubleReward", 3}}};
    return info;
  }
};
