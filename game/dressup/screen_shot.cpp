#include "game/dressup/screen_shot.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/log.h"
#include "game/core/chosen_guest.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/salon_progress.h"
#include "game/dressup/photo_capture.h"
#include "game/dressup/photo_file.h"
#include "game/dressup/photo_keeper.h"
#include "game/screens/prepared_panels.h"

using namespace engine;

namespace {

constexpr float kPhotoPanelSeconds = 0.8f;
constexpr float kFinalItemsSeconds = 1;
constexpr float kParticlesSeconds = 2;
constexpr float kLeaveSeconds = 4;
constexpr float kRestartSeconds = 1;
const char* const kLevelSelection = "MyLevelSelection";
const char* const kRetryScene = "SalonMode1";

}  // namespace

void ScreenShot::fields(FieldVisitor& v) {
  ENGINE_FIELDS(v, screenShotImg, SS_Panel, ScreenShotSfx, finalparticle, LoadingPanel, Fillbar, Capture, savedTo,
                hideForPhoto);
}

void ScreenShot::ops(OpTable<ScreenShot>& op) {
  op("ZorivUniCornGame_TakeScreenShot", &ScreenShot::ZorivUniCornGame_TakeScreenShot);
  op("DownloadImage", &ScreenShot::DownloadImage);
  op("PictureSaved", &ScreenShot::PictureSaved);  // the delayed call by name
  op("LoadScene", &ScreenShot::LoadScene);
  op("Home", &ScreenShot::Home);
  op("Retry", &ScreenShot::Retry);
  op("RestartLook", &ScreenShot::RestartLook);
}

bool ScreenShot::present(const RefBase& ref, const char* field) const {
  if (ref) return true;
  logWarning(gameObject().path() + ": ScreenShot has no " + field + "; that step is skipped");
  return false;
}

void ScreenShot::ZorivUniCornGame_TakeScreenShot() {
  if (screenShotImg)
    if (GameObject* frame = screenShotImg->gameObject().parent()) frame->setLocalScale({1, 1, 1});
  // The photo is of her look: the frame it is taken from is drawn without
  // the studio's buttons and panels.
  for (const Ref<GameObject>& control : hideForPhoto) {
    if (!control || !control->activeSelf()) continue;
    control->setActive(false);
    hiddenForPhoto_.push_back(control);
  }
  startRoutine(TakeScreenShotNow());
  DownloadImage();
}

void ScreenShot::showControlsAgain() {
  for (const Ref<GameObject>& control : hiddenForPhoto_)
    if (control) control->setActive(true);
  hiddenForPhoto_.clear();
}

Routine ScreenShot::TakeScreenShotNow() {
  auto capture = std::make_shared<PendingCapture>();
  pending_.push_back(capture);
  co_await endOfFrame();
  std::erase_if(pending_, [&](const std::weak_ptr<PendingCapture>& p) {
    auto held = p.lock();
    return !held || held == capture;
  });

  takePhoto(*capture);
  showControlsAgain();

  if (present(ScreenShotSfx, "ScreenShotSfx")) ScreenShotSfx->play();
  if (present(Capture, "Capture")) Capture->setActive(false);
  co_await seconds(kParticlesSeconds);
  if (present(finalparticle, "finalparticle")) finalparticle->setActive(true);
}

// The capture proper: read back and handed on. Out of the routine, so its
// frame does not hold the pixels while it waits on.
void ScreenShot::takePhoto(const PendingCapture& capture) {
  Renderer& renderer = Engine::current().service<Renderer>();
  const ScreenPhoto photo = captureScreenPhoto(renderer, gameObject().path());
  // Its picture, the panel's copy and, when it is to be kept, the file are
  // made off the main thread; a panel missing must not cost the player the photo.
  const PhotoShownSize shown = photoShownSize(screenShotImg.get(), renderer);
  keeping_ = PhotoKeeping::start(photo.screen, {shown.width, shown.height}, capture.keepAs, gameObject().path());
  showing_ = keeping_;
  startRoutine(AwaitKept(keeping_));
}

// The panel, once the worker has made its picture: on the next frame or so.
void ScreenShot::showPhoto(PhotoKeeping& keeping) {
  if (showing_.get() != &keeping) return;  // the panel's time is up already
  showing_.reset();
  Taxture = keeping.photo();
  if (!Taxture) return;
  if (screenShotImg) {
    shownPicture_ = keeping.panelPicture() ? keeping.panelPicture() : Taxture;
    screenShotImg->setSprite(shownPicture_);
    if (present(SS_Panel, "SS_Panel")) SS_Panel->setActive(true);
  }
}

// Names the photo now, at the press, and hands the name to the capture that
// is waiting for this frame's end; that capture writes the file.
void ScreenShot::DownloadImage() {
  invoke("PictureSaved", kPhotoPanelSeconds);
  startRoutine(HandleFinalItems());

  std::shared_ptr<PendingCapture> waiting;
  for (const auto& p : pending_) {
    if (auto held = p.lock(); held && !held->keepAs) {
      waiting = held;
      break;
    }
  }
  if (!waiting) {
    logWarning(gameObject().path() + ": no photo is being taken; there is nothing to keep");
    return;
  }
  waiting->keepAs = localTimeOf(Engine::current().utcNow());
}

Routine ScreenShot::AwaitKept(std::shared_ptr<PhotoKeeping> keeping) {
  return awaitPhoto(
      std::move(keeping), [this](PhotoKeeping& k) { showPhoto(k); }, [this](PhotoKeeping& k) { keep(k); });
}

void ScreenShot::keep(PhotoKeeping& keeping) {
  const PlayerPhoto kept = keeping.finish();
  if (keeping_.get() == &keeping) keeping_.reset();
  if (!kept.file.empty()) lastKept_ = kept.file;
  if (savedTo && !kept.line.empty()) savedTo->setText(kept.line);
}

// The photo's panel and the loading panel show on a press: their pictures
// are made ready while she dresses.
void ScreenShot::start() {
  preparePanels({LoadingPanel});
  startRoutine(preparePhotoPanel(SS_Panel));
}

// Switched off while a photo is still being written: the player still
// hears where it went, or why not.
void ScreenShot::onDisable() {
  if (keeping_) keep(*keeping_);
}

void ScreenShot::PictureSaved() {
  if (present(SS_Panel, "SS_Panel")) SS_Panel->setActive(false);
  showing_.reset();  // a picture made later than this is not shown
  // The image lets go too, or the pictures would live on in the hidden panel.
  if (screenShotImg && shownPicture_ && screenShotImg->sprite() == shownPicture_)
    screenShotImg->setSprite(std::shared_ptr<Texture>());
  shownPicture_.reset();
  Taxture.reset();
}

Routine ScreenShot::HandleFinalItems() {
  co_await seconds(kFinalItemsSeconds);
  // The player already chose a way out; that one is followed.
  if (exit_.leaving()) co_return;
  LoadScene();
}

void ScreenShot::LoadScene() { leave(kLevelSelection, true, kLeaveSeconds); }

void ScreenShot::Home() { leave(kLevelSelection, true, kLeaveSeconds); }

void ScreenShot::Retry() {
  if (exit_.leaving()) return;
  // The salon opens where its card's Play would: the first level without
  // three stars, with the guest she chose.
  GameManager& gm = GameManager::Instance();
  gm.selectedLevel = salon_progress::levelToPlay(SaveData::Instance().SalonProgress, kRetryScene, kLevelsPerSalon);
  gm.selectedPlayer = gm.selectedTexture = chosenGuest();
  leave(kRetryScene, false, kLeaveSeconds);
}

// The same studio afresh: every piece back as it was when she came in.
void ScreenShot::RestartLook() {
  leave(Engine::current().scenes().activeSceneName(), false, kRestartSeconds);
}

// ScreenExit ignores a second way out while one runs, and leaves at once
// when the scene lacks its bar.
void ScreenShot::leave(const std::string& scene, bool hideParticles, float seconds) {
  LoadingPanels panels{hideParticles ? finalparticle : Ref<GameObject>(), LoadingPanel};
  exit_.leave(*this, scene, ExitBar::tweened(Fillbar, seconds, Ease::InOutSine), panels);
}
