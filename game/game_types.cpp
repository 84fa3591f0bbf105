/*
 * Hands the engine the component classes this game is built from, in one function that makes one
 * registry call per class. main passes that function to the runner as setup.registerTypes and does
 * not call it itself, so the runner decides when it runs. No state is kept here: the calls act on
 * the object engine::registry() returns. The classes are passed as template arguments, which is
 * why a header for each has to be included above.
 */
#include "game/core/save_problem_notice.h"
#include "game/game_types.h"

#include "engine/core/registry.h"
#include "game/ads/my_ads_manager.h"
#include "game/ads/native_ad_handler.h"
#include "game/contest/card_rank.h"
#include "game/contest/find_opponent.h"
#include "game/contest/contest_screen.h"
#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_mode1.h"
#include "game/dressup/dress_up_mode2.h"
#include "game/dressup/itemdetail.h"
#include "game/dressup/photo_notice.h"
#include "game/dressup/screen_shot.h"
#include "game/promo/cross_promotion_manager.h"
#include "game/promo/icon_ad.h"
#include "game/promo/no_games_line.h"
#include "game/salon/animation_off.h"
#include "game/salon/animation_sound.h"
#include "game/salon/coins_adder.h"
#include "game/salon/drag.h"
#include "game/salon/sliced_piece.h"
#include "game/salon/handle_coin_animation.h"
#include "game/salon/handle_white_splash.h"
#include "game/salon/player_items.h"
#include "game/salon/rotate_circle.h"
#include "game/salon/scale_ping_pong.h"
#include "game/salon/star_rating.h"
#include "game/salon/treatment_steps.h"
#include "game/salon/salon_level_screen.h"
#include "game/screens/auto_close_notice.h"
#include "game/screens/coin_balance_text.h"
#include "game/screens/item_info.h"
#include "game/screens/item_list.h"
#include "game/screens/focus_loss_action.h"
#include "game/screens/key_action.h"
#include "game/screens/save_on_quit.h"
#include "game/screens/level_card_button.h"
#include "game/screens/mode_selection.h"
#include "game/screens/handle_phase.h"
#include "game/screens/panel_slide.h"
#include "game/screens/scene_link.h"
#include "game/screens/level_selection_screen.h"
#include "game/screens/main_menu_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/guest_selection_screen.h"
#include "game/side/object_rotator.h"
#include "game/side/rotate_flare_holder.h"
#include "game/side/scroller_manager.h"
#include "game/side/ui_animations_manager.h"
#include "game/side/bg_sound_controller.h"
#include "game/side/daily_reward.h"
#include "game/side/language_setting.h"
#include "game/side/sound_settings.h"
#include "game/side/document_panel.h"
#include "game/side/game_tutorial.h"
#include "game/side/consent_screen.h"
#include "game/side/offer_wall.h"

// A new component needs two edits in this file: the include that declares its class and an add
// line here. The class must be known at compile time, since add takes it as a template argument
// and not as a name in a string. The function takes no arguments and returns nothing, which lets
// main store it directly in setup.registerTypes.
void registerGameTypes() {
  engine::registry().add<UIAnimationsManager>();
  engine::registry().add<ObjectRotator>();
  engine::registry().add<ScrollerManager>();
  engine::registry().add<RotateFlareHolder>();
  engine::registry().add<VELMORA_SplashScreen>();
  engine::registry().add<ZEM_GameController>();
  engine::registry().add<Animationoff>();
  engine::registry().add<AnimationSound>();
  engine::registry().add<CoinsAdder>();
  engine::registry().add<Game_Slicing_VS_Object_off>();
  engine::registry().add<HandleCoinAnimation>();
  engine::registry().add<HandleWhiteSplash>();
  engine::registry().add<RotateCircle>();
  engine::registry().add<ScalePingPong>();
  engine::registry().add<StarRating>();
  engine::registry().add<Drag>();
  engine::registry().add<PlayerItems>();
  engine::registry().add<TreatmentSteps>();
  engine::registry().add<ItemInfo>();
  engine::registry().add<ItemList>();
  engine::registry().add<ModeSelection>();
  engine::registry().add<AutoCloseNotice>();
  engine::registry().add<KeyAction>();
  engine::registry().add<FocusLossAction>();
  // The one call here that is not an add on the registry: it names no type, so a search through
  // the add lines for what gets set up will miss it.
  installSaveOnQuit();
  engine::registry().add<CoinBalanceText>();
  engine::registry().add<SaveProblemNotice>();
  engine::registry().add<ZEM_PlayerSelection>();
  engine::registry().add<VELMORA_MainMenu>();
  engine::registry().add<SceneLink>();
  engine::registry().add<MRS_Manager>();
  engine::registry().add<VELMORA_LevelSelection>();
  engine::registry().add<LevelCardButton>();
  engine::registry().add<HandlePhase>();
  engine::registry().add<MyAdsManager>();
  engine::registry().add<NativeAdHandler>();
  engine::registry().add<Itemdetail>();
  engine::registry().add<DressUp>();
  engine::registry().add<DressUpMode1>();
  engine::registry().add<DressUpMode2>();
  engine::registry().add<ScreenShot>();
  engine::registry().add<PhotoNotice>();
  engine::registry().add<ZorivUnicornGame_Mode2>();
  engine::registry().add<FindOpponent>();
  engine::registry().add<CardRank>();
  // Fills the shared GamesInfo record and counts its requests in PromoRunState. IconAd and
  // NoGamesLine read those two and hold no reference to this component.
  engine::registry().add<CrossPromotionManager>();
  // Picks its game by iconIndex, counted from 0. With the manager's default maxLoads of 2, games 0
  // and 1 get their icons downloaded, so an IconAd with iconIndex 2 shows only if a kept icon was
  // found for that game.
  engine::registry().add<IconAd>();
  // Uses the IconAd type in its own fields, asking each ad in its list whether it is shown.
  engine::registry().add<NoGamesLine>();
  engine::registry().add<GameTutorial>();
  engine::registry().add<ZEM_ConsentScript>();
  engine::registry().add<ZEM_OfferWall>();
  engine::registry().add<DailyReward>();
  engine::registry().add<BgSoundController>();
  engine::registry().add<SoundSettings>();
  engine::registry().add<LanguageSetting>();
  engine::registry().add<DocumentPanel>();
}
