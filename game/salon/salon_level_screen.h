// ZEM_GameController: the salon level screen. At start it reads the chosen
// level, character and skin from GameManager, shows the level number and the
// coins, sets up the level content and the character, prepares the clock and
// either types the level's instruction or starts the clock. It owns the end
// of a level (reward, stars for the time it took, next level opened,
// completion or failure panel), the pause panel, the doubled reward, and the
// three ways out behind a progress loading bar.
//
// The level content calls LevelComplete; the panels' buttons call the other
// operations. Game time stops under the instruction, pause and result
// panels; the clock and the loading wait in real time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/core/scenes.h"
#include "game/salon/star_rating.h"
#include "game/screens/screen_exit.h"

// The level screen's audio sources. The controller plays the win, lose and
// clock-tick sounds and stops the music; the button and game-complete
// sources are only switched off when the player has sound effects off.
struct GamePlay_Sounds {
  engine::Ref<engine::AudioSource> bgMusic;
  engine::Ref<engine::AudioSource> defaultBtnSFX;
  engine::Ref<engine::AudioSource> winSFX;
  engine::Ref<engine::AudioSource> loseSFX;
  engine::Ref<engine::AudioSource> gameCompleteSFX;
  engine::Ref<engine::AudioSource> countDownSFX;  // the clock's tick

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, bgMusic, defaultBtnSFX, winSFX, loseSFX, gameCompleteSFX, countDownSFX);
  }
};

// The level screen's panels, texts and loading bar.
struct Gameplay_UI {
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> levelCompletePanel;
  engine::Ref<engine::GameObject> gameCompletePanel;  // after the last level
  engine::Ref<engine::GameObject> levelFailPanel;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> instructionPanel;
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<engine::Text> gameLevel;
  engine::Ref<engine::Text> levelTime;  // its parent is the clock box
  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Text> totalKills;  // kept for the scene; not written
  engine::Ref<engine::Text> startInstruction;
  engine::Ref<engine::Text> loadProgressText;
  engine::Ref<engine::Text> levelCompleteCoins;
  engine::Ref<engine::Text> levelFailedCoins;  // optional: the lose reward paid
  engine::Ref<engine::Text> gameCompleteCoins;
  engine::Ref<engine::Image> loadingBarFill;
  engine::Ref<StarRating> levelCompleteStars;  // optional
  engine::Ref<StarRating> gameCompleteStars;   // optional
  engine::Ref<engine::Text> starGoal;          // optional: what three stars take; its parent is its box

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, pausePanel, levelCompletePanel, gameCompletePanel, levelFailPanel, loadingPanel, instructionPanel,
                  pauseBtn, gameLevel, levelTime, totalCoins, totalKills, startInstruction, loadProgressText,
                  levelCompleteCoins, levelFailedCoins, gameCompleteCoins, loadingBarFill, levelCompleteStars,
                  gameCompleteStars, starGoal);
  }
};

// One selectable character of the level screen and its skins.
struct Gameplay_PlayerProps {
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> playerControls;  // optional on-screen controls
  engine::Ref<engine::GameObject> playerCamera;    // optional
  std::vector<engine::Asset<engine::Texture>> playerTextures;  // by GameManager.selectedTexture

  void fields(engine::FieldVisitor& v) { ENGINE_FIELDS(v, player, playerControls, playerCamera, playerTextures); }
};

// One salon level as the scene sets it up: its content, where the character
// stands, what it pays and whether a clock runs. A failure clears the bonus
// rates of this copy; the next load of the screen brings them back.
struct Gameplay_Level_Props {
  engine::Ref<engine::GameObject> gameLevel;   // the level's chair, tools and hair
  engine::Ref<engine::GameObject> spawnPoint;  // position and rotation of the character
  int32_t winReward = 0;
  int32_t loseReward = 0;
  bool isKillingIncluded = false;
  int32_t targetsToKill = 0;  // kept for the scene; not read
  int32_t perKillReward = 0;
  bool isObjecttiveIncluded = false;
  int32_t totalObjectives = 0;  // kept for the scene; not read
  int32_t perObjectiveReward = 0;
  bool isTimeBased = false;
  int32_t timeInSeconds = 0;  // the clock; without one, the par the stars are rated against
  int32_t timeReward = 0;  // coins for a full clock left
  bool failOnTimeUp = false;
  bool showInstruction = false;
  std::string levelInstruction;

  void fields(engine::FieldVisitor& v) {
    ENGINE_FIELDS(v, gameLevel, spawnPoint, winReward, loseReward, isKillingIncluded, targetsToKill, perKillReward,
                  isObjecttiveIncluded, totalObjectives, perObjectiveReward, isTimeBased, timeInSeconds, timeReward,
                  failOnTimeUp, showInstruction, levelInstruction);
  }
};

class ZEM_GameController : public engine::Component {
  ENGINE_COMPONENT(ZEM_GameController)

  // --- scene settings
  GamePlay_Sounds soundProps;
  Gameplay_UI gameplay_UI;
  std::vector<Gameplay_PlayerProps> playerProps;          // index = character
  std::vector<Gameplay_Level_Props> gameplay_Level_Props;  // index = level, 0-based
  bool isDebug = false;     // take the next three (1-based) instead of GameManager's
  int32_t playLevel = 1;
  int32_t currentPlayer = 1;  // at run time: the 0-based character played
  int32_t currentTexture = 1;
  Scenes PreviousScene = Scenes::MyMainMenu;   // opened by MainMenu
  Scenes NextScene = Scenes::MyGamePlay;       // opened by NextLevel
  float GameWinDelay = 0;    // game seconds before the completion panel
  float GameLooseDelay = 0;  // game seconds before the failure panel
  // Run as each panel opens, once the controller has shown it: what stands
  // on a panel and depends on the moment (an offer wall's EnableOfferWalls).
  std::vector<engine::OpCall> onPausePanelShown;
  std::vector<engine::OpCall> onLevelCompletePanelShown;
  std::vector<engine::OpCall> onLevelFailPanelShown;

  // --- run-time state
  int32_t totalMinutes = 0;
  int32_t totalSeconds = 0;  // 0..60; 60 only right after a minute is borrowed
  std::string levelTime;     // the clock text last shown
  std::string _Minutes;
  std::string _Seconds;
  std::string _Zero = "0";
  std::string _Colon = " : ";
  bool timerPaused = false;
  int32_t currentLevel = 0;
  int32_t totalReward = 0;  // win reward plus bonuses paid for this level
  int32_t levelStars = 0;   // 1..3 once the level is complete (see StarRating)

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<ZEM_GameController>& op);

  void start() override;

  // --- bound to the level content and the panels' buttons
  void LevelComplete();
  void StartPlaying();
  void PauseGame();
  void ResumeGame();
  void RetryLevel();
  void NextLevel();
  void MainMenu();
  // Pays the level's reward once more (the completion panel's offer, the
  // offer wall's coin boost); every call pays again.
  void DoubleYourReward();
  // A failed level plays on: its failure panel closes, `extraSeconds` more
  // go on the clock and it counts again. The lose reward already paid stays,
  // and so do the bonus rates the failure cleared. False, changing nothing,
  // unless the level has failed.
  bool ResumeFailedLevel(int32_t extraSeconds);
  // Leaves for the next level without finishing this one and without a
  // reward; the next level opens as completing this one would open it.
  // False, changing nothing, on the last level or once the level is over.
  bool SkipLevel();

  bool hasNextLevel() const {
    return hasLevel() && currentLevel < static_cast<int32_t>(gameplay_Level_Props.size()) - 1;
  }
  bool levelCompleted() const { return completed_; }
  bool levelFailed() const { return failed_; }

  // --- the screen's own steps
  void SetTime();
  engine::Routine TimeManager();
  // A level without a clock shows the play time counting up, against its par.
  engine::Routine PlayTimeShown();
  engine::Routine ShowStartInstruction();
  void SetInitialProps();
  void SetMaterials();
  void GamePlaySettings();
  void CalculateRewardAmount();
  engine::Routine LevelCompleteAction();
  void LevelFailed();
  engine::Routine LevelFailedAction();
  // The progress bar to `levelName`; false when it cannot be opened.
  bool LoadScene(std::string levelName);
  void ShowAds(int32_t id);

 private:
  bool hasLevel() const { return currentLevel >= 0 && currentLevel < static_cast<int32_t>(gameplay_Level_Props.size()); }
  bool hasPlayer() const { return currentPlayer >= 0 && currentPlayer < static_cast<int32_t>(playerProps.size()); }
  Gameplay_Level_Props& level() { return gameplay_Level_Props[currentLevel]; }
  void startClock();
  void hidePlayerControls();
  void leave(std::string sceneName, const char* analyticsId);
  static void runCalls(const std::vector<engine::OpCall>& calls);
  // The salon whose progress this screen keeps: its scene.
  std::string salonName() const;
  std::string levelNumber() const { return std::to_string(currentLevel + 1); }
  std::string clockText(int32_t seconds) const;
  void showGoal(const std::string& text);

  engine::RoutineId clockRoutine_ = 0;
  double startedAt_ = 0;    // game time when the screen started: play time stands under its panels
  bool levelOver_ = false;  // completed or failed: the other outcome cannot follow
  bool completed_ = false;  // completed (not skipped)
  bool failed_ = false;     // failed, and not played on since
  engine::RoutineId failRoutine_ = 0;  // the wait before the failure panel
  ScreenExit exit_;         // a way out is under way: later presses do nothing
};
