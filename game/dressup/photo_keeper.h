// Keeping a screen photo for the player, off the main thread (engine/
// platform/off_thread.h): the screen's pixels made a picture, and a copy of
// it at the size the photo panel shows it; then, when it is to be kept,
// encoded as PNG once, checked by decoding it back, and written into the
// run's pictures folder under its time's name (photo_file.h). Back on the
// main thread the panel shows its copy once made, and a line says where the
// photo went, or why not; a photo that could not be kept also shows the
// photo notice. The dress-up studios and the contest keep their photos the
// same way.
//
//   auto keeping = PhotoKeeping::start(photo.screen, panelSize, local, who);
//   startRoutine(awaitPhoto(keeping, [this](PhotoKeeping& k) { show(k.panelPicture()); },
//                           [this](PhotoKeeping& k) { const PlayerPhoto kept = k.finish(); ... }));
#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/platform/off_thread.h"
#include "game/dressup/photo_file.h"

namespace engine {
class Texture;
struct ScreenPixels;
}

struct PlayerPhoto {
  std::filesystem::path file;  // where it went; empty when not kept
  std::string line;            // "Saved to ...", a failure line, or empty when this run keeps no photos
};

class PhotoKeeping {
 public:
  // The size the panel shows the photo at, in output pixels; zero when there
  // is no panel.
  struct PanelSize {
    int width = 0, height = 0;
  };
  // `screen` may be null (the screen could not be read): there is no photo.
  // Kept under `keepAs`'s name when given, else only shown. Problems are
  // logged under `who` when finished.
  static std::shared_ptr<PhotoKeeping> start(std::shared_ptr<const engine::ScreenPixels> screen, PanelSize panel,
                                             std::optional<std::tm> keepAs, std::string who);

  // False when there was nothing to do (no photo): finish at once.
  bool offThread() const { return job_ != nullptr; }
  bool done() const { return !job_ || job_->done(); }
  // Whether the pictures are made: as ready(), for the pictures only.
  bool pictureReady() const;
  // Once pictureReady: the photo at the screen's size, and its copy at the
  // panel's size (null without a panel); null when there is no photo.
  std::shared_ptr<engine::Texture> photo() const;
  std::shared_ptr<engine::Texture> panelPicture() const;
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

  std::shared_ptr<const engine::ScreenPixels> screen_;
  PanelSize panel_;
  std::optional<std::tm> keepAs_;
  std::string who_;
  std::filesystem::path folder_;
  std::shared_ptr<engine::OffThreadJob> job_;
  // Set by work(); the pictures before pictureMade_, the rest before the job is done:
  std::shared_ptr<engine::Texture> photo_;
  std::shared_ptr<engine::Texture> panelPicture_;
  std::atomic<bool> pictureMade_{false};
  std::string encodeError_;  // the photo has no PNG (not encoded, or not decoded back)
  std::string checkWarning_;  // decoded back to other pixels
  KeptPhoto kept_;
  bool finished_ = false;
  PlayerPhoto result_;
};

// Waits for `keeping` on the main thread: `show` once its picture is made,
// then `keep` once it is written (both in one step when it was made on this
// thread, where there is no worker).
engine::Routine awaitPhoto(std::shared_ptr<PhotoKeeping> keeping, std::function<void(PhotoKeeping&)> show,
                           std::function<void(PhotoKeeping&)> keep);
