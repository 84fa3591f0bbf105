#include "game/dressup/photo_keeper.h"

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/platform/log.h"
#include "engine/platform/pictures_folder.h"
#include "game/dressup/photo_capture.h"
#include "game/dressup/photo_file.h"
#include "game/dressup/photo_notice.h"
#include "engine/i18n/translate.h"

using namespace engine;

namespace {

PlayerPhoto notKept(const std::string& line) {
  PhotoNotice::show(Engine::current(), line);
  return {{}, line};
}

}  // namespace

PlayerPhoto keepPlayerPhoto(const ScreenPhoto& photo, const std::tm& local, const std::string& who) {
  const std::filesystem::path& folder = ProcessContext::current().single<PicturesFolder>().path;
  if (folder.empty()) {
    logInfo(who + ": this run keeps no photos (no pictures folder)");
    return {};
  }
  if (photo.png.empty()) {
    logError(who + ": the photo " + photoFileName(local) + " was not kept: there is no picture");
    return notKept(N_("Photo not saved: the picture could not be taken"));
  }
  const KeptPhoto kept = keepPhoto(folder, local, photo.png);
  if (kept.kept) {
    logInfo(who + ": photo kept as '" + kept.file.string() + "'");
    return {kept.file, engine::fillIn(engine::tr("Saved to %s"), {kept.file.string()})};
  }
  logError(who + ": the photo " + photoFileName(local) + " was not kept: " + kept.error);
  return notKept(photoNotSavedText(kept.errorNumber));
}
