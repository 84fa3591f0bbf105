// Keeping a screen photo for the player: encoded as PNG once, checked by
// decoding it back, and written into the run's pictures folder under its
// time's name (photo_file.h), all off the main thread (engine/platform/
// off_thread.h); then, back on the main thread, a line that says where, or
// why not; a photo that could not be kept also shows the photo notice.
// The dress-up studios and the contest keep their photos the same way.
//
//   auto keeping = PhotoKeeping::start(photo.texture, local, who);
//   if (keeping->offThread()) do co_await nextFrame(); while (!keeping->ready());
//   const PlayerPhoto kept = keeping->finish();
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/off_thread.h"
#include "game/dressup/photo_file.h"

namespace engine {
class Texture;
}

struct PlayerPhoto {
  std::filesystem::path file;  // where it went; empty when not kept
  std::string line;            // "Saved to ...", a failure line, or empty when this run keeps no photos
};

class PhotoKeeping {
 public:
  // `photo` may be null (the screen could not be read): nothing is kept.
  // Problems are logged under `who` when finished.
  static std::shared_ptr<PhotoKeeping> start(std::shared_ptr<const engine::Texture> photo, const std::tm& local,
                                             std::string who);

  // False when there was nothing to write (no photo, no folder): finish at once.
  bool offThread() const { return job_ != nullptr; }
  bool done() const { return !job_ || job_->done(); }
  // Whether to finish now, on a frame after the start: when done, or, in a
  // run on the manual clock, always (it waits). Such runs (tests, scripted
  // plays) step frames as fast as they draw, so the frame a write ends on
  // would depend on the machine; there it is the frame after the capture.
  bool ready() const;
  // On the main thread: waits if not done yet, logs, shows the notice of a
  // photo not kept, and says where it went. Once; later calls give the same.
  PlayerPhoto finish();

 private:
  void work();  // off the main thread

  std::shared_ptr<const engine::Texture> photo_;
  std::tm local_{};
  std::string who_;
  std::filesystem::path folder_;
  std::shared_ptr<engine::OffThreadJob> job_;
  // Set by work():
  std::string encodeError_;  // the photo has no PNG (not encoded, or not decoded back)
  std::string checkWarning_;  // decoded back to other pixels
  KeptPhoto kept_;
  bool finished_ = false;
  PlayerPhoto result_;
};
