// The contest screen's scene references. Several are kept only so the scene
// has somewhere to put them (uiPanel, trophyPanel, winHeader, loseHeader,
// previewBtn, nextbtn, playerID, opponentID, Connecting): nothing here reads
// them.
#pragma once

#include <vector>

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"

struct ZorivUnicornGame_Mode2_UI {
  using Object = engine::Ref<engine::GameObject>;
  using Picture = engine::Ref<engine::Image>;
  using Label = engine::Ref<engine::Text>;

  Object PlayerCharacter, OpponentCharacter;  // moved, re-parented and hidden as wholes
  Label totalCoins, rewardCoins;              // the balance while dressing; the coins won
  // One row of item buttons per category.
  Object DressScroller, ClosedEyesScroller, StickScroller, GlassesScroller, WingScroller, BracletsScroller,
      LipScroller, HairsBannedScroller, NecklaceScroller, HairScroller, EarringScroller, BagScroller;
  Object AllScrollers;  // the dressing controls as a whole
  // What the player wears.
  Picture PlayerClosedEyes, PlayerLips, PlayerDress, PlayerGlasses, PlayerWing, PlayerBraclets, PlayerEyeShadowes,
      PlayerStick, PlayerNecklace, PlayerHair, PlayerHairsBanned, PlayerEarrings, PlayerBag;
  Picture playerAvatar_1, playerAvatar_2;  // her profile picture, in two places
  // What the opponent wears; glasses, wings and bracelets are never put on her.
  Picture OpponentClosedEyes, OpponentLips, OpponentGlasses, OpponentWing, OpponentEyeShadowes, OpponentBraclets,
      OpponentStick, OpponentDress, OpponentHairsBanned, OpponentNecklace, OpponentHair, OpponentEarrings,
      OpponentBag;
  Picture opponentAvatar_1, opponentAvatar_2;
  Picture fillbar;  // the loading bar, fill 0..1
  Object uiPanel;
  Object AD_Panel;           // shown for a second before an interstitial
  Object SS_Panel;           // the photo panel
  Object StartPanel;         // the opponent search
  Object previewPanel;
  Object AvtarPanel;         // the profile-picture choice
  Object judgesPanel;        // the judges' card; two levels above it is the judging overlay
  Object notReadyPanel;      // "wear more before the preview"
  Object levelComplete;      // the results
  Object notEnoughPanel;     // "not enough coins"
  Object notAvailablePanel;  // "no video available"
  Object loadingPanel;
  Label playerPoints, playerScore, opponentPoints, opponentScore;  // a stage's points and each running score
  std::vector<Object> playerStars, opponentStars;                  // lit in order
  Object characterParent;  // where the winner is shown
  Object trophyPanel, winHeader, loseHeader, previewBtn, nextbtn;
  Object videoSlot, coinSlot;  // shown only while dressing
  Label playerID, opponentID;
  Picture screenShotImg;  // shows the photo
  Picture BGimage;        // the stage's background
  Label Timetxt;          // the countdown
  Picture WaitImage;      // shown while the countdown runs
  Picture Connecting;
  Object CoinAnimation;   // played when a bonus item pays; carries an Animator
  Label photoSavedTo;     // optional, in the photo panel: where the photo was kept

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, PlayerCharacter, OpponentCharacter, totalCoins, rewardCoins, DressScroller, ClosedEyesScroller,
                  StickScroller, GlassesScroller, WingScroller, BracletsScroller, LipScroller, HairsBannedScroller,
                  NecklaceScroller, HairScroller, EarringScroller, BagScroller, AllScrollers, PlayerClosedEyes,
                  PlayerLips, PlayerDress, PlayerGlasses, PlayerWing, PlayerBraclets, PlayerEyeShadowes, PlayerStick,
                  PlayerNecklace, PlayerHair, PlayerHairsBanned, PlayerEarrings, PlayerBag, playerAvatar_1,
                  playerAvatar_2, OpponentClosedEyes, OpponentLips, OpponentGlasses, OpponentWing,
                  OpponentEyeShadowes, OpponentBraclets, OpponentStick, OpponentDress, OpponentHairsBanned,
                  OpponentNecklace, OpponentHair, OpponentEarrings, OpponentBag);
    // (split: one call takes at most 64)
    ENGINE_FIELDS(v, opponentAvatar_1, opponentAvatar_2, fillbar, uiPanel, AD_Panel, SS_Panel, StartPanel, previewPanel, AvtarPanel, judgesPanel,
                  notReadyPanel, levelComplete, notEnoughPanel, notAvailablePanel, loadingPanel, playerPoints,
                  playerScore, opponentPoints, opponentScore, playerStars, opponentStars, characterParent,
                  trophyPanel, winHeader, loseHeader, previewBtn, nextbtn, videoSlot, coinSlot, playerID,
                  opponentID, screenShotImg, BGimage, Timetxt, WaitImage, Connecting, CoinAnimation, photoSavedTo);
  }
};
