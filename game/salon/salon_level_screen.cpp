// The salon level screen (ZEM_GameController).
#include "game/screens/prepared_panels.h"
#include "game/salon/salon_level_screen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "game/core/coins.h"
#include "game/core/game_manager.h"
#include "game/core/skin_textures.h"
#include "game/core/log_events.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/screens/screen_start.h"
#include "engine/i18n/translate.h"

using namespace engine;

namespace {

const char* const kAnalyticsScene = "Game Play";
constexpr double kSecondsPerCharacter = 0.01;  // the instruction's typing speed

// An index handed over by another screen (or a debug setting) may not fit
// this scene's list; the first entry is played rather than reading past it.
int32_t indexOrFirst(int32_t index, size_t count, const char* what) {
  if (count == 0 || (index >= 0 && static_cast<size_t>(index) < count)) return index;
  logError(std::string("ZEM_GameController: ") + what + " " + std::to_string(index) + " is not among the " +
           std::to_string(count) + " of this scene; playing the first");
  return 0;
}

// Coin amounts are whole; a stray fraction still shows rather than vanish.
std::string coinText(float amount) {
  if (std::floor(amount) == amount && std::fabs(amount) < 1e9f) {
    return std::to_string(static_cast<long long>(amount));
  }
  std::ostringstream out;
  out << amount;
  return out.str();
}

// Sources the player's sound setting switched off stay quiet without a
// warning each time.
void playIfOn(const Ref<AudioSource>& source) {
  if (source->isActiveAndEnabled()) source->play();
}

void setTimeScale(float scale) { Engine::current().time().timeScale = scale; }
void setAudioPaused(bool paused) { Engine::current().service<Audio>().setPaused(paused); }

}  // namespace

void ZEM_GameController::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, soundProps, gameplay_UI, playerProps, gameplay_Level_Props, isDebug, playLevel, currentPlayer,
                currentTexture, PreviousScene, NextScene, GameWinDelay, GameLooseDelay, onPausePanelShown,
                onLevelCompletePanelShown, onLevelFailPanelShown, totalMinutes, totalSeconds, levelTime, _Minutes, _Seconds, _Zero, _Colon, timerPaused, currentLevel, totalReward, levelStars);
}

void ZEM_GameController::ops(OpTable<ZEM_GameController>& op) {
  op("LevelComplete", &ZEM_GameController::LevelComplete);
  op("StartPlaying", &ZEM_GameController::StartPlaying);
  op("PauseGame", &ZEM_GameController::PauseGame);
  op("ResumeGame", &ZEM_GameController::ResumeGame);
  op("RetryLevel", &ZEM_GameController::RetryLevel);
  op("NextLevel", &ZEM_GameController::NextLevel);
  op("MainMenu", &ZEM_GameController::MainMenu);
  op("DoubleYourReward", &ZEM_GameController::DoubleYourReward);
}

// ---------------------------------------------------------------- set-up

void ZEM_GameController::start() {
  startScreen({.guard = LoadGuardOrder::MarkThenLoad, .ads = AdScreen::Play});
  preparePanels({gameplay_UI.loadingPanel, gameplay_UI.pausePanel, gameplay_UI.levelCompletePanel,
                 gameplay_UI.gameCompletePanel, gameplay_UI.levelFailPanel});
  startedAt_ = Engine::current().time().time;

  GameManager& gm = GameManager::Instance();
  gm.totalKills = 0;
  gm.objectivesAchieved = 0;
  gm.stopPlaying = false;
  gm.showStats = false;

  gameplay_UI.pauseBtn->setActive(false);

  if (isDebug) {
    gm.selectedLevel = playLevel - 1;
    gm.selectedPlayer = currentPlayer - 1;
    gm.selectedTexture = currentTexture - 1;
  }
  // The level played is the one the rest of the screen (unlocking, the next
  // level) goes by, so a level index that does not fit is corrected there too.
  gm.selectedLevel = indexOrFirst(gm.selectedLevel, gameplay_Level_Props.size(), "level");
  currentLevel = gm.selectedLevel;
  currentPlayer = indexOrFirst(gm.selectedPlayer, playerProps.size(), "character");

  gameplay_UI.gameLevel->setText(levelNumber());
  gameplay_UI.totalCoins->setText(std::to_string(SaveData::Instance().Coins));

  if (hasLevel()) {
    const Gameplay_Level_Props& l = level();
    const int32_t clockLength = std::max(0, l.timeInSeconds);  // a negative length reads 00 : 00
    totalMinutes = clockLength / 60;
    totalSeconds = clockLength % 60;
    SetTime();
    // Every level gets its content and the chosen character, whether it opens
    // with an instruction, a running clock or neither.
    SetInitialProps();
    if (l.showInstruction) startRoutine(ShowStartInstruction());
    else if (l.isTimeBased) startClock();
    // Every level says what its stars take: the clock's seconds left, or
    // the play time against its par, counted up on the same clock.
    if (l.isTimeBased) {
      const int32_t left = StarRating::secondsLeftForThreeStars(clockLength);
      showGoal(engine::fillIn(engine::trn("3 stars with %d second left", "3 stars with %d seconds left", left),
                              {std::to_string(left)}));
    } else if (l.timeInSeconds > 0) {
      gameplay_UI.levelTime->setText(clockText(0));
      const int32_t under = StarRating::secondsTakenForThreeStars(l.timeInSeconds);
      showGoal(engine::fillIn(engine::trn("3 stars under %d second", "3 stars under %d seconds", under),
                              {std::to_string(under)}));
      startRoutine(PlayTimeShown());
    } else {
      showGoal("");
      if (GameObject* clockBox = gameplay_UI.levelTime->gameObject().parent()) clockBox->setActive(false);
      else logError("ZEM_GameController: the clock text has no box to hide");
    }
  }

  GamePlaySettings();
  LogEvents::Instance().EventStarted(kAnalyticsScene, "gameplay_" + levelNumber() + "_started", "started");
}

void ZEM_GameController::SetInitialProps() {
  gameplay_UI.pauseBtn->setActive(true);
  Engine& e = Engine::current();
  for (size_t i = 0; i < gameplay_Level_Props.size(); ++i) {
    if (static_cast<int32_t>(i) != currentLevel) e.destroy(*gameplay_Level_Props[i].gameLevel);
  }
  level().gameLevel->setActive(true);
  // Its tools and the hair's later looks show step by step.
  preparePanels({level().gameLevel});

  if (!hasPlayer()) {
    logError("ZEM_GameController: no character to place");
    return;
  }
  for (size_t i = 0; i < playerProps.size(); ++i) {
    if (static_cast<int32_t>(i) != currentPlayer) e.destroy(*playerProps[i].player);
  }
  Gameplay_PlayerProps& p = playerProps[currentPlayer];
  // The engine draws through its one camera; switching the object on is all
  // a character's camera rig needs.
  if (p.playerCamera) p.playerCamera->setActive(true);
  if (p.playerControls) p.playerControls->setActive(true);
  GameObject& spawn = *level().spawnPoint;
  p.player->setWorldPosition(spawn.worldPosition());
  p.player->setWorldEuler(spawn.worldEuler());
  p.player->setActive(true);
  if (!p.playerTextures.empty()) SetMaterials();
}

void ZEM_GameController::SetMaterials() {
  Gameplay_PlayerProps& p = playerProps[currentPlayer];
  const int32_t texture = indexOrFirst(GameManager::Instance().selectedTexture, p.playerTextures.size(), "texture");
  Helper::SetTextures(*p.player, p.playerTextures[texture].get());
}

void ZEM_GameController::GamePlaySettings() {
  const SaveData& save = SaveData::Instance();
  if (!save.isMusic) soundProps.bgMusic->setEnabled(false);
  if (!save.isSound) {
    soundProps.countDownSFX->setEnabled(false);
    soundProps.defaultBtnSFX->setEnabled(false);
    soundProps.gameCompleteSFX->setEnabled(false);
    soundProps.loseSFX->setEnabled(false);
    soundProps.winSFX->setEnabled(false);
  }
}

// ---------------------------------------------------------------- clock

void ZEM_GameController::SetTime() {
  if (totalSeconds == 0 && totalMinutes > 0) {  // 02 : 00 reads as 1 minute and 60 seconds
    totalMinutes -= 1;
    totalSeconds = 60;
  }
  const int32_t remaining = totalMinutes * 60 + totalSeconds;
  auto twoDigits = [this](int32_t value) {
    return value < 10 ? _Zero + std::to_string(value) : std::to_string(value);
  };
  _Minutes = twoDigits(remaining / 60);
  _Seconds = twoDigits(remaining % 60);
  levelTime = _Minutes + _Colon + _Seconds;
  gameplay_UI.levelTime->setText(levelTime);
}

void ZEM_GameController::startClock() {
  // A second press of play must not start a second clock counting beside it.
  if (levelOver_ || Engine::current().routines().isRunning(clockRoutine_)) return;
  clockRoutine_ = startRoutine(TimeManager());
}

Routine ZEM_GameController::TimeManager() {
  // Real time: the clock goes on while game time stands (a paused clock
  // keeps waking but does not count), except under a full-screen ad, which
  // holds game time (a revived level's clock starts when its video closes).
  while (totalMinutes > 0 || totalSeconds > 0) {
    if (GameManager::Instance().showStats) co_return;
    co_await realSeconds(1);
    if (!timerPaused && !Engine::current().time().held) {
      playIfOn(soundProps.countDownSFX);
      totalSeconds -= 1;
      SetTime();
    }
  }
  if (!hasLevel()) co_return;
  if (level().failOnTimeUp) {
    GameManager::Instance().showStats = true;
    LevelFailed();
    co_return;
  }
  // A clock that does not fail the level was the three-star target: once it
  // is out, finishing still earns one star, and the clock counts the time over.
  showGoal(engine::tr("Time's up: finish for 1 star"));
  for (int32_t over = 0; !levelOver_;) {
    if (GameManager::Instance().showStats) co_return;
    co_await realSeconds(1);
    if (!timerPaused && !levelOver_) gameplay_UI.levelTime->setText("+" + clockText(++over));
  }
}

Routine ZEM_GameController::PlayTimeShown() {
  // Game time: it stands under the instruction, pause and result panels, as
  // the play time the stars go by does.
  int32_t shown = 0;
  while (!levelOver_) {
    const auto taken = static_cast<int32_t>(std::floor(Engine::current().time().time - startedAt_));
    if (taken != shown) {
      shown = taken;
      gameplay_UI.levelTime->setText(clockText(std::max(0, taken)));
    }
    co_await nextFrame();
  }
}

std::string ZEM_GameController::clockText(int32_t seconds) const {
  auto twoDigits = [this](int32_t value) {
    return value < 10 ? _Zero + std::to_string(value) : std::to_string(value);
  };
  return twoDigits(seconds / 60) + _Colon + twoDigits(seconds % 60);
}

void ZEM_GameController::showGoal(const std::string& text) {
  if (!gameplay_UI.starGoal) return;
  gameplay_UI.starGoal->setText(text);
  // Its parent is the goal's box, as the clock's is the clock box.
  GameObject& shown = gameplay_UI.starGoal->gameObject();
  (shown.parent() ? *shown.parent() : shown).setActive(!text.empty());
}

// ---------------------------------------------------------------- instruction

Routine ZEM_GameController::ShowStartInstruction() {
  setTimeScale(0);
  gameplay_UI.instructionPanel->setActive(true);
  gameplay_UI.startInstruction->setText("");
  // Typed out letter by letter in the player's language.
  const std::string instruction = engine::tr(level().levelInstruction);
  // The byte where each character ends: a character may be several UTF-8
  // bytes, and half a character would not render.
  std::vector<size_t> ends;
  for (size_t i = 0; i < instruction.size();) {
    size_t end = i + 1;
    while (end < instruction.size() && (static_cast<unsigned char>(instruction[end]) & 0xC0) == 0x80) ++end;
    ends.push_back(end);
    i = end;
  }
  // Typed by the real time since the panel opened, not by frames, so the
  // text comes as fast on a slow machine as on a fast one: after t seconds,
  // floor(t / kSecondsPerCharacter) + 1 characters.
  const double openedAt = Engine::current().time().realtimeSinceStartup;
  size_t shown = 0;
  while (shown < ends.size()) {
    const double elapsed = Engine::current().time().realtimeSinceStartup - openedAt;
    // The small allowance keeps 0.03 s from reading as 2.999... characters.
    const auto due = static_cast<size_t>(std::floor(elapsed / kSecondsPerCharacter + 1e-6)) + 1;
    const size_t count = std::min(due, ends.size());
    if (count != shown) {
      shown = count;
      gameplay_UI.startInstruction->setText(instruction.substr(0, ends[shown - 1]));
    }
    if (shown < ends.size()) co_await nextFrame();
  }
}

void ZEM_GameController::StartPlaying() {
  setTimeScale(1);
  gameplay_UI.instructionPanel->setActive(false);
  if (hasLevel() && level().isTimeBased) startClock();
}

// ---------------------------------------------------------------- rewards

void ZEM_GameController::CalculateRewardAmount() {
  const Gameplay_Level_Props& l = level();
  const GameManager& gm = GameManager::Instance();
  // Single precision, left to right, as the rates were tuned.
  float timeBonus = 0;
  if (l.isTimeBased && l.timeInSeconds >= 1) {
    const float left = static_cast<float>(totalMinutes * 60 + totalSeconds - 1);
    timeBonus = std::floor(left / static_cast<float>(l.timeInSeconds) * 100.0f *
                           static_cast<float>(l.timeReward) / 100.0f);
    // The "- 1" makes an empty clock worth -1; a bonus never takes coins.
    timeBonus = std::max(timeBonus, 0.0f);
  }
  const float killBonus = l.isKillingIncluded ? static_cast<float>(l.perKillReward * gm.totalKills) : 0.0f;
  const float objectiveBonus =
      l.isObjecttiveIncluded ? static_cast<float>(l.perObjectiveReward * gm.objectivesAchieved) : 0.0f;

  // Clamped before the cast: a float beyond int64 does not convert.
  const auto bonus = static_cast<int64_t>(std::clamp(double{killBonus} + (timeBonus + objectiveBonus), -1e15, 1e15));
  addCoins(bonus);
  totalReward = coinsAfterAdding(totalReward, bonus);

  const std::string paid = coinText(static_cast<float>(l.winReward) + timeBonus + objectiveBonus + killBonus);
  gameplay_UI.levelCompleteCoins->setText(paid);
  gameplay_UI.gameCompleteCoins->setText(paid);
  VELMORA_SaveLoad::SaveProgress();
}

void ZEM_GameController::DoubleYourReward() {
  SaveData& save = SaveData::Instance();
  addCoins(totalReward);
  VELMORA_SaveLoad::SaveProgress();
  gameplay_UI.totalCoins->setText(std::to_string(save.Coins));
  gameplay_UI.levelCompleteCoins->setText(std::to_string(coinsAfterAdding(totalReward, totalReward)));
}

// ---------------------------------------------------------------- end of a level

void ZEM_GameController::hidePlayerControls() {
  if (!hasPlayer()) return;
  if (Ref<GameObject>& controls = playerProps[currentPlayer].playerControls) controls->setActive(false);
}

void ZEM_GameController::LevelComplete() {
  if (!hasLevel()) {
    logError("ZEM_GameController: LevelComplete on a screen without levels");
    return;
  }
  if (levelOver_) {
    logWarning("ZEM_GameController: LevelComplete after the level had ended; nothing paid");
    return;
  }
  levelOver_ = true;
  completed_ = true;
  // The time left is what the bonus pays for, and a finished level cannot
  // run out of time afterwards.
  stopRoutine(clockRoutine_);

  hidePlayerControls();
  addCoins(level().winReward);
  totalReward = coinsAfterAdding(totalReward, level().winReward);
  CalculateRewardAmount();
  // Rated by what the player saw: the clock's seconds left, or on a level
  // without a clock the play time taken against the same kind of par.
  const Gameplay_Level_Props& l = level();
  const float secondsLeft =
      l.isTimeBased ? static_cast<float>(totalMinutes * 60 + totalSeconds)
                    : static_cast<float>(l.timeInSeconds - (Engine::current().time().time - startedAt_));
  levelStars = StarRating::Rate(secondsLeft, static_cast<float>(l.timeInSeconds));
  startRoutine(LevelCompleteAction());
}

Routine ZEM_GameController::LevelCompleteAction() {
  co_await seconds(GameWinDelay);
  soundProps.bgMusic->stop();
  playIfOn(soundProps.winSFX);

  SaveData& save = SaveData::Instance();
  LogEvents& analytics = LogEvents::Instance();
  // This salon's own progress: the level done, its best stars, the next one open.
  salon_progress::recordCompleted(save.SalonProgress, salonName(), currentLevel, levelStars);
  if (currentLevel == static_cast<int32_t>(gameplay_Level_Props.size()) - 1) {
    if (gameplay_UI.gameCompleteStars) gameplay_UI.gameCompleteStars->Show(levelStars);
    gameplay_UI.gameCompletePanel->setActive(true);
    analytics.EventCompleted(kAnalyticsScene, "gameplay_completed", "started");
  } else {
    // Completing the highest open level opens the next; a replay opens nothing.
    if (GameManager::Instance().selectedLevel + 1 == save.LevelsUnlocked) save.LevelsUnlocked += 1;
    if (gameplay_UI.levelCompleteStars) gameplay_UI.levelCompleteStars->Show(levelStars);
    gameplay_UI.levelCompletePanel->setActive(true);
    runCalls(onLevelCompletePanelShown);
    analytics.EventCompleted(kAnalyticsScene, "gameplay_" + levelNumber() + "_completed", "started");
  }
  gameplay_UI.totalCoins->setText(std::to_string(save.Coins));
  VELMORA_SaveLoad::SaveProgress();
  setTimeScale(0);
  ShowAds(0);
}

void ZEM_GameController::LevelFailed() {
  if (!hasLevel() || levelOver_) return;
  levelOver_ = true;
  failed_ = true;
  Gameplay_Level_Props& l = level();
  // A failed level pays no bonus; the scene's rates come back with the next load.
  l.timeReward = 0;
  l.perKillReward = 0;
  l.perObjectiveReward = 0;
  CalculateRewardAmount();
  SaveData& save = SaveData::Instance();
  const int32_t coinsBefore = save.Coins;
  addCoins(l.loseReward);
  // The panel says what was really added.
  if (gameplay_UI.levelFailedCoins) gameplay_UI.levelFailedCoins->setText(std::to_string(int64_t{save.Coins} - coinsBefore));
  VELMORA_SaveLoad::SaveProgress();  // the consolation coins are progress too
  hidePlayerControls();
  failRoutine_ = startRoutine(LevelFailedAction());
}

Routine ZEM_GameController::LevelFailedAction() {
  co_await seconds(GameLooseDelay);
  soundProps.bgMusic->stop();
  playIfOn(soundProps.loseSFX);
  gameplay_UI.levelFailPanel->setActive(true);
  runCalls(onLevelFailPanelShown);
  gameplay_UI.totalCoins->setText(std::to_string(SaveData::Instance().Coins));
  setTimeScale(0);
  ShowAds(0);
  LogEvents::Instance().EventFailed(kAnalyticsScene, "gameplay_" + levelNumber() + "_failed", "completed");
}

bool ZEM_GameController::ResumeFailedLevel(int32_t extraSeconds) {
  if (!failed_) {
    logWarning("ZEM_GameController: only a failed level can play on");
    return false;
  }
  failed_ = false;
  levelOver_ = false;
  // Played on inside the loose delay, the failure panel must not follow.
  stopRoutine(failRoutine_);
  const int64_t remaining = std::clamp<int64_t>(
      int64_t{totalMinutes} * 60 + totalSeconds + std::max(0, extraSeconds), 0, 24 * 3600);
  totalMinutes = static_cast<int32_t>(remaining / 60);
  totalSeconds = static_cast<int32_t>(remaining % 60);
  SetTime();
  GameManager::Instance().showStats = false;  // the clock stops at the next tick while it is set
  gameplay_UI.levelFailPanel->setActive(false);
  if (hasPlayer())
    if (Ref<GameObject>& controls = playerProps[currentPlayer].playerControls) controls->setActive(true);
  playIfOn(soundProps.bgMusic);
  timerPaused = false;
  setTimeScale(1);
  if (level().isTimeBased) startClock();
  LogEvents::Instance().Event(kAnalyticsScene, "gameplay_" + levelNumber() + "_revived", "started");
  return true;
}

bool ZEM_GameController::SkipLevel() {
  if (!hasNextLevel()) {
    logWarning("ZEM_GameController: no level after level " + levelNumber() + " to skip to");
    return false;
  }
  if (levelOver_ || exit_.leaving()) {
    logWarning("ZEM_GameController: level " + levelNumber() + " is over; nothing to skip");
    return false;
  }
  SaveData& save = SaveData::Instance();
  const bool opensNext = GameManager::Instance().selectedLevel + 1 == save.LevelsUnlocked;
  const int32_t levelBefore = GameManager::Instance().selectedLevel;
  NextLevel();
  if (!exit_.leaving()) {
    GameManager::Instance().selectedLevel = levelBefore;  // the next scene did not open: still this level
    return false;
  }
  // Leaving: the clock must not run out, nor the level end, under the load.
  levelOver_ = true;
  stopRoutine(clockRoutine_);
  if (opensNext) save.LevelsUnlocked += 1;
  salon_progress::openNext(save.SalonProgress, salonName(), levelBefore);
  VELMORA_SaveLoad::SaveProgress();
  return true;
}

std::string ZEM_GameController::salonName() const { return Engine::current().scenes().activeSceneName(); }

void ZEM_GameController::runCalls(const std::vector<OpCall>& calls) {
  // Each call logs its own failure; the others still run.
  for (const OpCall& call : calls) call.invoke();
}

// ---------------------------------------------------------------- pause

void ZEM_GameController::PauseGame() {
  // Set rather than toggled, so a second press cannot leave the clock
  // stopped after the resume.
  timerPaused = true;
  ShowAds(0);
  setTimeScale(0);
  setAudioPaused(true);
  gameplay_UI.pausePanel->setActive(true);
  runCalls(onPausePanelShown);
}

void ZEM_GameController::ResumeGame() {
  setTimeScale(1);
  setAudioPaused(false);
  gameplay_UI.pausePanel->setActive(false);
  timerPaused = false;
}

void ZEM_GameController::ShowAds(int32_t id) {
  // The level screen requests no advertisement of its own; this is where a
  // request would go, with its label.
  logDebug("ZEM_GameController: no ad for Game Play - Level : " + levelNumber());
}

// ---------------------------------------------------------------- ways out

void ZEM_GameController::RetryLevel() {
  leave(Engine::current().scenes().activeSceneName(), "gameplay_to_replay_level");
}

void ZEM_GameController::NextLevel() {
  if (exit_.leaving()) return;
  GameManager& gm = GameManager::Instance();
  if (gm.selectedLevel < static_cast<int32_t>(gameplay_Level_Props.size()) - 1) gm.selectedLevel += 1;
  leave(enumName(NextScene), "gameplay_to_next_level");
}

void ZEM_GameController::MainMenu() { leave(enumName(PreviousScene), "gameplay_to_main_menu"); }

void ZEM_GameController::leave(std::string sceneName, const char* analyticsId) {
  // One way out at a time: a second press must not load twice or skip a level.
  if (exit_.leaving()) return;
  if (!LoadScene(std::move(sceneName))) return;
  LogEvents::Instance().Event(kAnalyticsScene, analyticsId, "completed");
}

// The result panels make way for the loading panel; the load waits a real
// second first (game time may stand under a result panel). A scene that does
// not load brings back the panel the player left from, with its buttons.
bool ZEM_GameController::LoadScene(std::string levelName) {
  std::vector<Ref<GameObject>> shownPanels;
  for (const Ref<GameObject>& panel : {gameplay_UI.pausePanel, gameplay_UI.levelCompletePanel,
                                       gameplay_UI.levelFailPanel, gameplay_UI.gameCompletePanel}) {
    if (panel->activeSelf()) shownPanels.push_back(panel);
    panel->setActive(false);
  }
  exit_.onGivenBack = [shownPanels] {
    for (const Ref<GameObject>& panel : shownPanels)
      if (panel) panel->setActive(true);
  };
  return exit_.leave(*this, std::move(levelName),
                     ExitBar::progress(gameplay_UI.loadingBarFill, gameplay_UI.loadProgressText, 1.0f),
                     {nullptr, gameplay_UI.loadingPanel});
}
