// Submitting, the countdown, the three-stage judgement, the results, the
// photo, sharing and leaving.
#include "engine/core/engine.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/log.h"
#include "engine/platform/os_services.h"
#include "engine/core/process_context.h"
#include "engine/platform/settings_store.h"
#include "engine/tween/tweens.h"
#include "game/ads/my_ads_manager.h"
#include "game/contest/contest_points.h"
#include "game/contest/contest_screen.h"
#include "game/core/optional_refs.h"
#include "game/core/coins.h"
#include "game/core/progress_file.h"
#include "game/dressup/photo_capture.h"
#include "game/dressup/photo_file.h"
#include "game/dressup/photo_keeper.h"
#include "engine/i18n/translate.h"

using namespace engine;

namespace {

// Runs the contest from the moment the look is handed in until the exit. Submit locks the dressing
// and sends the character off, update() counts the time down, and the judgement routine then
// dresses the opponent, plays three stages against timed waits and pays the reward. Scores rise in
// separate count-up routines, tied back to the judgement by countUpsRunning_. The photo is a
// second path: it is captured at a frame's end, turned into pictures and a file by a PhotoKeeping
// job, and shown briefly in a panel.
constexpr float kStepSeconds = 0.5f;
constexpr float kCardSeconds = 2;
constexpr float kStageSeconds = 2.5f;
constexpr float kLastStageSeconds = 2;
constexpr float kWinnerSeconds = 3;
constexpr float kLoserSeconds = 1;
constexpr float kCountUpStepSeconds = 0.1f;
constexpr float kPhotoSeconds = 0.8f;
constexpr float kLeaveSeconds = 2;
constexpr float kOffScreen = 1000;
constexpr float kCardDrop = 500;
constexpr int32_t kCoinsPerPoint = 20;
const Vec3 kSubmittedSpot{-400, -50, 500};
const Vec3 kOpponentSpot{400, -50, 500};
const Vec3 kWinnerSpot{0, -350, 200};
const char* const kLevelSelection = "MyLevelSelection";

}  // namespace

// ---------------------------------------------------------------- submitting

void ZorivUnicornGame_Mode2::ZorivUniCornGame_Submit() {
  if (submitted_) {
    logInfo(who() + ": the look is already submitted");
    return;
  }
  submitted_ = true;
  showIfSet(uIElements.coinSlot, false);
  showIfSet(uIElements.videoSlot, false);
  showIfSet(uIElements.AllScrollers, false);

  // The tween may finish after this screen is gone, so the callback holds a Ref and looks the
  // screen up again instead of using this.
  Ref<ZorivUnicornGame_Mode2> self(this);
  auto startCountdown = [self] {
    ZorivUnicornGame_Mode2* screen = self.get();
    if (!screen) return;
    if (Image* wait = screen->uIElements.WaitImage.get()) wait->gameObject().setActive(true);
    screen->IsTimeRunning = true;
  };
  if (GameObject* character = uIElements.PlayerCharacter.get()) {
    tween::cancelAll(*character);
    tween::moveLocal(*character, kSubmittedSpot, kStepSeconds).onComplete(startCountdown);
  } else {
    logError(who() + ": no PlayerCharacter to send off; the countdown starts at once");
    startCountdown();
  }
  // Takes the picture off the photo panel and cancels one about to open, so it cannot come up over
  // the countdown; keeping_ is left alone, so the file's result is still told.
  releasePhoto();
  if (MyAdsManager* ads = MyAdsManager::Instance()) ads->ShowInterstitialAds();
}

void ZorivUnicornGame_Mode2::update() {
  if (!IsTimeRunning) return;
  // The frame that takes the time below 0 still writes 00:00 and returns; the judgement starts on
  // the next one. From 4 s the first frames read 00:03, since the text is rounded down.
  if (timeRemaning >= 0) {
    timeRemaning -= Engine::current().time().deltaTime;
    setTextIfSet(uIElements.Timetxt, countdownText(timeRemaning));
    return;
  }
  // Cleared before the routine starts, so later frames return at the top and the judgement is
  // started once.
  IsTimeRunning = false;
  if (uIElements.WaitImage) uIElements.WaitImage->gameObject().setActive(false);
  logInfo("Time Run Out");
  startRoutine(ZorivUniCornGame_Judgement());
}

// ---------------------------------------------------------------- judgement

Routine ZorivUnicornGame_Mode2::ZorivUniCornGame_Judgement() {
  auto& ui = uIElements;
  // Has to come before the stages: it turns the opponent's pieces into the OP_ points that
  // judgeStage() is given below.
  ZorivUniCornGame_DressupOpponent();
  co_await seconds(kStepSeconds);

  if (GameObject* opponent = ui.OpponentCharacter.get()) {
    Vec3 at = opponent->localPosition();
    at.x += kOffScreen;
    opponent->setLocalPosition(at);
    if (GameObject* stage = opponent->parent()) stage->setActive(true);
    tween::moveLocal(*opponent, kOpponentSpot, kStepSeconds);
  }
  co_await seconds(kStepSeconds);

  GameObject* overlay = nullptr;
  if (GameObject* card = ui.judgesPanel.get()) {
    if (card->parent()) overlay = card->parent()->parent();
    if (overlay) overlay->setActive(true);
    else logWarning(who() + ": the judges' card has no overlay two levels up");
    Vec3 at = card->localPosition();
    at.y -= kCardDrop;
    card->setLocalPosition(at);
    tween::moveLocal(*card, {0, 0, 0}, kStepSeconds);
  }
  co_await seconds(kCardSeconds);

  // Dressing.
  const int32_t dressing = thirdsStagePoints(dressRank + BagRank + shoesRank);
  // dressRank and shoesRank are 1 from the start: with BagRank 0 the sum is 2 and 200 / 30 gives
  // 6, with BagRank 1 it is 3 and gives 10.
  judgeStage(dressing, OP_DressingPoints);
  co_await seconds(kStageSeconds);

  // Makeup: the points shown and the stars are the points counted.
  const int32_t makeup = thirdsStagePoints(StickRank + hairsRank + ClosedEyesRank);
  judgeStage(makeup, OP_MakeupPoints);
  co_await seconds(kStageSeconds);

  // Jewellery.
  const int32_t jewellery = halvesStagePoints(necklaceRank + earringsRank);
  judgeStage(jewellery, OP_JewellertPoints);
  co_await seconds(kLastStageSeconds);

  // The result is read from whole scores, even when the clock runs fast.
  co_await until([this] { return countUpsRunning_ == 0; });
  if (overlay) overlay->setActive(false);
  // A tie goes to the player: 21 against 21 is a win.
  const bool won = playerScore >= opponentScore;
  showWinner(won);
  co_await seconds(won ? kWinnerSeconds : kLoserSeconds);

  showIfSet(ui.levelComplete, true);
  co_await nextFrame();
}

void ZorivUnicornGame_Mode2::judgeStage(int32_t points, int32_t opponentPoints) {
  setTextIfSet(uIElements.playerPoints, std::to_string(points));
  setTextIfSet(uIElements.opponentPoints, std::to_string(opponentPoints));
  startRoutine(ZorivUniCornGame_AddPlayerScore(points));
  startRoutine(ZorivUniCornGame_AddOpponentScore(opponentPoints));
  ManageStars(points, opponentPoints);
}

void ZorivUnicornGame_Mode2::showWinner(bool won) {
  auto& ui = uIElements;
  GameObject* winner = (won ? ui.PlayerCharacter : ui.OpponentCharacter).get();
  GameObject* loser = (won ? ui.OpponentCharacter : ui.PlayerCharacter).get();
  logInfo(who() + ": " + (won ? "she wins " : "she loses ") + std::to_string(playerScore) + " to " +
          std::to_string(opponentScore));
  if (winner) {
    // kWinnerSpot is a local position, so she gets her new parent before the move starts.
    if (ui.characterParent) winner->setParent(ui.characterParent.get(), true);
    else logWarning(who() + ": no characterParent; the winner stays where she stands");
    tween::cancelAll(*winner);
    tween::moveLocal(*winner, kWinnerSpot, kStepSeconds);
  }
  if (loser) loser->setActive(false);
  showIfSet(finalParticles, true);
  engine::settings().setInt("Level", 2);
  // Paid win or lose.
  const int64_t reward = static_cast<int64_t>(playerScore) * kCoinsPerPoint;
  setTextIfSet(ui.rewardCoins, std::to_string(reward));
  addCoins(reward);
  VELMORA_SaveLoad::SaveProgress();
}

Routine ZorivUnicornGame_Mode2::ZorivUniCornGame_AddPlayerScore(int32_t scoreToAdd) {
  return countUp(playerScore, uIElements.playerScore, scoreToAdd);
}

Routine ZorivUnicornGame_Mode2::ZorivUniCornGame_AddOpponentScore(int32_t scoreToAdd) {
  return countUp(opponentScore, uIElements.opponentScore, scoreToAdd);
}

// score and label are references held across the waits, so they must be members of this screen and
// not locals of a caller.
Routine ZorivUnicornGame_Mode2::countUp(int32_t& score, Ref<Text>& label, int32_t scoreToAdd) {
  ++countUpsRunning_;
  // Up to 9 points go in ones; more go in ten equal steps and a rest, so 10 is ten times 1, and 25
  // would be ten times 2, then 5.
  const CountUp plan = countUpOf(scoreToAdd);
  for (int32_t n = 0; n < plan.steps; ++n) {
    score += plan.step;
    setTextIfSet(label, engine::fillIn(engine::tr("Score : %d"), {engine::localNumber(score)}));
    co_await realSeconds(kCountUpStepSeconds);
    // Not counted on behind a full-screen ad.
    while (Engine::current().time().held) co_await nextFrame();
  }
  score += plan.remainder;
  setTextIfSet(label, engine::fillIn(engine::tr("Score : %d"), {engine::localNumber(score)}));
  // Lowered only once the remainder is in, as the judgement picks the winner when this counter is
  // back at 0.
  --countUpsRunning_;
}

// A tied stage lights a star on both sides.
void ZorivUnicornGame_Mode2::ManageStars(int32_t playerPoints, int32_t opponentPoints) {
  auto light = [](std::vector<Ref<GameObject>>& stars, int32_t& lit) {
    // lit is both the number of stars lit and the index of the next one; past the end of the list
    // nothing changes.
    if (lit < 0 || static_cast<size_t>(lit) >= stars.size()) return;
    showIfSet(stars[static_cast<size_t>(lit)], true);
    ++lit;
  };
  if (playerPoints >= opponentPoints) light(uIElements.playerStars, playerStarCount);
  if (playerPoints <= opponentPoints) light(uIElements.opponentStars, opponentStarCount);
}

// ---------------------------------------------------------------- photo

void ZorivUnicornGame_Mode2::ZorivUniCornGame_TakeScreenShot() {
  if (!dressingOpen("the photo button")) return;
  if (uIElements.screenShotImg)
    if (GameObject* frame = uIElements.screenShotImg->gameObject().parent()) frame->setLocalScale({1, 1, 1});
  // Taken without the preview's buttons, and without the top bar for its frame.
  showIfSet(uIElements.previewPanel, false);
  // Only controls that are on are hidden and remembered, so one that was already off is not
  // switched on afterwards.
  for (const Ref<GameObject>& control : hideForPhoto) {
    if (!control || !control->activeSelf()) continue;
    control->setActive(false);
    hiddenForPhoto_.push_back(control);
  }
  startRoutine(TakeScreenShotNow());
  // The panel's time counts from the press, not from its opening, so a slow worker shortens the
  // time on show.
  DownloadImage();
}

Routine ZorivUnicornGame_Mode2::TakeScreenShotNow() {
  // Waits for the frame without the hidden controls to be drawn; captured at once, the picture
  // could still hold them.
  co_await endOfFrame();
  takePhoto();
  for (const Ref<GameObject>& control : hiddenForPhoto_)
    if (control) control->setActive(true);
  hiddenForPhoto_.clear();
}

// Out of the routine, so its frame does not hold the pixels while it waits.
void ZorivUnicornGame_Mode2::takePhoto() {
  Renderer& renderer = Engine::current().service<Renderer>();
  const ScreenPhoto photo = captureScreenPhoto(renderer, who());
  // Its picture, the panel's copy and the file are made off the main thread;
  // a panel missing must not cost her the photo.
  const PhotoShownSize shown = photoShownSize(uIElements.screenShotImg.get(), renderer);
  keeping_ = PhotoKeeping::start(photo.screen, {shown.width, shown.height},
                                 localTimeOf(Engine::current().utcNow()), who());
  // Two shares of one job with different ends: showing_ is dropped when the panel opens or its
  // time is up, keeping_ when the file's result has been told.
  showing_ = keeping_;
  startRoutine(AwaitKept(keeping_));
}

// The panel, once the worker has made its picture: on the next frame or so.
void ZorivUnicornGame_Mode2::showPhoto(PhotoKeeping& keeping) {
  if (showing_.get() != &keeping) return;  // the panel's time is up already
  showing_.reset();
  std::shared_ptr<Texture> taken = keeping.photo();
  if (!taken) return;
  // Clears _Taxture along with the previous picture, so it has to run before the new one is
  // stored.
  releasePhoto();
  _Taxture = std::move(taken);
  if (uIElements.screenShotImg) {
    shownPicture_ = keeping.panelPicture() ? keeping.panelPicture() : _Taxture;
    uIElements.screenShotImg->setSprite(shownPicture_);
    showIfSet(uIElements.SS_Panel, true);
  }
}

Routine ZorivUnicornGame_Mode2::AwaitKept(std::shared_ptr<PhotoKeeping> keeping) {
  return awaitPhoto(
      std::move(keeping), [this](PhotoKeeping& k) { showPhoto(k); }, [this](PhotoKeeping& k) { showKept(k); });
}

void ZorivUnicornGame_Mode2::showKept(PhotoKeeping& keeping) {
  // The result is taken out first, because the reset below may drop the last share of the job;
  // keeping must not be touched after it.
  const PlayerPhoto kept = keeping.finish();
  // A newer photo may hold this slot by now and must stay.
  if (keeping_.get() == &keeping) keeping_.reset();
  if (!kept.file.empty()) lastKept_ = kept.file;
  if (!kept.line.empty()) setTextIfSet(uIElements.photoSavedTo, kept.line);
}

// PictureSaved is found by this string, so it must match its entry in ops().
void ZorivUnicornGame_Mode2::DownloadImage() { invoke("PictureSaved", kPhotoSeconds); }

void ZorivUnicornGame_Mode2::PictureSaved() {
  showIfSet(uIElements.SS_Panel, false);
  // She may submit during the 0.8 s; the preview must then stay shut during the judgement.
  if (!submitted_) showIfSet(uIElements.previewPanel, true);
  releasePhoto();
}

// The image lets go too, or the texture would live on in the hidden panel.
void ZorivUnicornGame_Mode2::releasePhoto() {
  showing_.reset();  // a picture made later than this is not shown
  if (uIElements.screenShotImg && shownPicture_ && uIElements.screenShotImg->sprite() == shownPicture_)
    uIElements.screenShotImg->setSprite(std::shared_ptr<Texture>());
  shownPicture_.reset();
  _Taxture.reset();
}

// ---------------------------------------------------------------- sharing and leaving

void ZorivUnicornGame_Mode2::ZorivUniCornGame_Share() { os().share(N_("Game Link"), N_("This is My Game")); }

void ZorivUnicornGame_Mode2::ZorivUniCornGame_Back() { leave(); }

void ZorivUnicornGame_Mode2::ZorivUniCornGame_Next() { leave(); }

// A second press while the bar fills is let be; a level selection that
// cannot open gives the screen back.
void ZorivUnicornGame_Mode2::leave() {
  // Back and Next both end here and share exit_, so pressing one and then the other is still one
  // departure.
  exit_.leave(*this, kLevelSelection, ExitBar::tweened(uIElements.fillbar, kLeaveSeconds, Ease::Linear),
              {nullptr, uIElements.loadingPanel});
}
