// ZEM_GameController: the salon level screen. At start it reads the chosen
// level, character and skin from GameManager, shows the level number and the
// coins, sets up the level content and the character, prepares the clock and
// either types the level's instruction or starts the clock. It owns the end
// of a level (reward, next level opened, completion or failure panel), the
// pause panel, the doubled reward, and the three ways out behind a progress
// loading bar.
//
// The level content calls LevelComplete; the panels' buttons call the other
// operations. Game time stops under the instruction, pause and result
// panels; the clock and the loading wait in real time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/core/scenes.h"
#include "game/screens/screen_exit.h"
#include "game/salon/gameplay_level_props.h"
#include "game/salon/gameplay_player_props.h"
#include "game/salon/gameplay_sounds.h"
#include "game/salon/gameplay_ui.h"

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

  // --- the screen's own steps
  void SetTime();
  engine::Routine TimeManager();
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
  std::string levelNumber() const { return std::to_string(currentLevel + 1); }

  engine::RoutineId clockRoutine_ = 0;
  bool levelOver_ = false;  // completed or failed: the other outcome cannot follow
  ScreenExit exit_;         // a way out is under way: later presses do nothing
};
