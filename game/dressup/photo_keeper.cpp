#include "game/dressup/photo_keeper.h"

#include <cstring>
#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/gfx/texture.h"
#include "engine/platform/log.h"
#include "engine/platform/pictures_folder.h"
#include "game/dressup/photo_notice.h"
#include "engine/i18n/translate.h"

using namespace engine;

std::shared_ptr<PhotoKeeping> PhotoKeeping::start(std::shared_ptr<const Texture> photo, const std::tm& local,
                                                  std::string who) {
  auto keeping = std::shared_ptr<PhotoKeeping>(new PhotoKeeping());
  keeping->photo_ = std::move(photo);
  keeping->local_ = local;
  keeping->who_ = std::move(who);
  keeping->folder_ = ProcessContext::current().single<PicturesFolder>().path;
  if (keeping->folder_.empty() || !keeping->photo_) return keeping;  // nothing to do off the main thread
  // The job holds the keeping: a studio that goes meanwhile does not cut the write short.
  keeping->job_ = runOffThread([keeping] { keeping->work(); });
  return keeping;
}

void PhotoKeeping::work() {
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
  if (std::memcmp(back->pixels(), photo_->pixels(), photo_->byteSize()) != 0)
    checkWarning_ = "the photo's PNG decodes back to other pixels than those shown";
  // One photo written at a time: two taken in the same second must each find
  // the other's name taken (and the folder's leftover temporary files are
  // cleared only between writes).
  static std::mutex writing;
  std::lock_guard lock(writing);
  kept_ = keepPhoto(folder_, local_, png);
}

bool PhotoKeeping::ready() const {
  if (done()) return true;
  if (!dynamic_cast<const ManualClock*>(&Engine::current().clock())) return false;
  job_->wait();
  return true;
}

namespace {

PlayerPhoto notKept(const std::string& line) {
  PhotoNotice::show(Engine::current(), line);
  return {{}, line};
}

}  // namespace

PlayerPhoto PhotoKeeping::finish() {
  if (finished_) return result_;
  if (job_) job_->wait();
  finished_ = true;
  const bool hadPhoto = photo_ != nullptr;
  photo_.reset();  // the panel holds it while it shows, and no longer
  if (folder_.empty()) {
    logInfo(who_ + ": this run keeps no photos (no pictures folder)");
    return result_ = {};
  }
  if (!encodeError_.empty()) logError(who_ + ": " + encodeError_);
  if (!hadPhoto || !encodeError_.empty()) {
    logError(who_ + ": the photo " + photoFileName(local_) + " was not kept: there is no picture");
    return result_ = notKept(N_("Photo not saved: the picture could not be taken"));
  }
  if (!checkWarning_.empty()) logWarning(who_ + ": " + checkWarning_);
  if (kept_.kept) {
    logInfo(who_ + ": photo kept as '" + kept_.file.string() + "'");
    return result_ = {kept_.file, engine::fillIn(engine::tr("Saved to %s"), {kept_.file.string()})};
  }
  logError(who_ + ": the photo " + photoFileName(local_) + " was not kept: " + kept_.error);
  return result_ = notKept(photoNotSavedText(kept_.errorNumber));
}
