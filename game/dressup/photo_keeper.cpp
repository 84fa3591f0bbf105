/*
 * Carries one photo from raw screen pixels to a shown picture and a PNG on disk, split between a
 * worker job and the main thread. start() fills the inputs before the job runs; work() makes the
 * pictures, publishes them through pictureMade_, then encodes, checks and writes; finish() waits
 * for the job before it reads the outcome. The worker leaves its problems in strings, which
 * finish() logs on the main thread.
 */
#include "game/dressup/photo_keeper.h"

#include <cstring>
#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/gfx/screen_pixels.h"
#include "engine/gfx/texture.h"
#include "engine/platform/file_replaced.h"
#include "engine/platform/log.h"
#include "engine/platform/pictures_folder.h"
#include "game/dressup/photo_notice.h"
#include "engine/i18n/translate.h"

using namespace engine;

std::shared_ptr<PhotoKeeping> PhotoKeeping::start(std::shared_ptr<const ScreenPixels> screen, PanelSize panel,
                                                  std::optional<std::tm> keepAs, std::string who) {
  auto keeping = std::shared_ptr<PhotoKeeping>(new PhotoKeeping());
  keeping->screen_ = std::move(screen);
  keeping->panel_ = panel;
  keeping->keepAs_ = keepAs;
  keeping->who_ = std::move(who);
  // Looked up before the job starts, so the worker reads its own copy of the path and not the
  // process context.
  if (keepAs) keeping->folder_ = ProcessContext::current().single<PicturesFolder>().path;
  if (!keeping->screen_) {
    // Without a screen job_ stays null: done() and pictureReady() are true at once, and both
    // picture getters return null.
    keeping->pictureMade_ = true;
    return keeping;  // nothing to do off the main thread
  }
  // The job holds the keeping: a studio that goes meanwhile does not cut the write short.
  keeping->job_ = runOffThread([keeping] { keeping->work(); });
  return keeping;
}

void PhotoKeeping::work() {
  photo_ = screen_->picture();
  if (photo_ && panel_.width > 0 && panel_.height > 0)
    panelPicture_ = screen_->scaledPicture(panel_.width, panel_.height);
  screen_.reset();
  // The release pairs with the acquire in pictureReady(), photo() and panelPicture(): a reader
  // that sees true also sees both pointers. From here on the worker may read photo_ but must not
  // change it.
  pictureMade_.store(true, std::memory_order_release);
  if (!keepAs_ || folder_.empty()) return;
  if (!photo_) {
    encodeError_ = "the screen's pixels could not be made a picture";
    return;
  }
  std::vector<uint8_t> png;
  if (!encodePng(*photo_, png, &encodeError_)) {
    encodeError_ = "the photo could not be encoded as PNG: " + encodeError_;
    return;
  }
  std::string error;
  const std::shared_ptr<Texture> back = decodePng(png, &error);
  if (!back || back->width() != photo_->width() || back->height() != photo_->height()) {
    encodeError_ = "the photo's PNG does not decode back to it" + (error.empty() ? "" : ": " + error);
    return;
  }
  // Differing pixels give a warning and the file is still written; a wrong size, tested above,
  // stops the write.
  if (std::memcmp(back->pixels(), photo_->pixels(), photo_->byteSize()) != 0)
    checkWarning_ = "the photo's PNG decodes back to other pixels than those shown";
  // One photo written at a time: two taken in the same second must each find
  // the other's name taken (and the folder's leftover temporary files are
  // cleared only between writes).
  static std::mutex writing;
  std::lock_guard lock(writing);
  kept_ = keepPhoto(folder_, *keepAs_, png);
}

namespace {

bool onManualClock() { return dynamic_cast<const ManualClock*>(&Engine::current().clock()) != nullptr; }

}  // namespace

bool PhotoKeeping::ready() const {
  if (done()) return true;
  if (!onManualClock()) return false;
  // done() was false, so job_ is not null here.
  job_->wait();
  return true;
}

bool PhotoKeeping::pictureReady() const {
  if (pictureMade_.load(std::memory_order_acquire)) return true;
  if (!onManualClock()) return false;
  // Waits for the whole job, the file write included, as there is no separate wait for the
  // pictures.
  job_->wait();
  return true;
}

std::shared_ptr<Texture> PhotoKeeping::photo() const {
  return pictureMade_.load(std::memory_order_acquire) ? photo_ : nullptr;
}

std::shared_ptr<Texture> PhotoKeeping::panelPicture() const {
  return pictureMade_.load(std::memory_order_acquire) ? panelPicture_ : nullptr;
}

namespace {

PlayerPhoto notKept(const std::string& line) {
  PhotoNotice::show(Engine::current(), line);
  return {{}, line};
}

}  // namespace

PlayerPhoto PhotoKeeping::finish() {
  if (finished_) return result_;
  // Must come before the resets below: the worker still reads photo_ while it encodes and
  // compares, and the strings and kept_ are guarded by nothing but the job's end.
  if (job_) job_->wait();
  finished_ = true;
  const bool hadPhoto = photo_ != nullptr;
  // The panel holds the pictures while it shows, and no longer.
  photo_.reset();
  panelPicture_.reset();
  if (!keepAs_) return result_ = {};
  const std::string name = photoFileName(*keepAs_);
  // An empty folder is no failure: the player gets neither a line nor a notice.
  if (folder_.empty()) {
    logInfo(who_ + ": this run keeps no photos (no pictures folder)");
    return result_ = {};
  }
  if (!encodeError_.empty()) logError(who_ + ": " + encodeError_);
  // An unread screen leaves encodeError_ empty, because work() never ran, so the missing photo is
  // tested as well.
  if (!hadPhoto || !encodeError_.empty()) {
    logError(who_ + ": the photo " + name + " was not kept: there is no picture");
    return result_ = notKept(N_("Photo not saved: the picture could not be taken"));
  }
  if (!checkWarning_.empty()) logWarning(who_ + ": " + checkWarning_);
  if (kept_.kept) {
    logInfo(who_ + ": photo kept as '" + kept_.file.string() + "'");
    return result_ = {kept_.file, photoKeptText(kept_.file, engine::photosHandedOver())};
  }
  logError(who_ + ": the photo " + name + " was not kept: " + kept_.error);
  return result_ = notKept(photoNotSavedText(kept_.errorNumber));
}

engine::Routine awaitPhoto(std::shared_ptr<PhotoKeeping> keeping, std::function<void(PhotoKeeping&)> show,
                           std::function<void(PhotoKeeping&)> keep) {
  if (keeping->offThread()) {
    // Waits before the first test, so even a picture that is already made is shown a frame later.
    do co_await engine::nextFrame();
    while (!keeping->pictureReady());
  }
  show(*keeping);
  if (keeping->offThread())
    while (!keeping->ready()) co_await engine::nextFrame();
  keep(*keeping);
}
