// ScreenShot: the dress-up studio's photo. The capture button photographs
// the whole screen as drawn at the end of that frame; the photo shows in the
// photo panel for 0.8 s with a shutter sound and is kept in the player's
// pictures folder (photo_file.h); the panel's text says where. One second
// after the press the studio leaves by itself behind a 4-second in-out sine
// bar to the level selection; Home leaves the same way, Retry to the salon
// (its first level without three stars, with the chosen guest), and
// RestartLook opens the studio afresh behind a short bar. The controls in
// `hideForPhoto` are hidden for the frame the photo is taken from.
//
// t from the press:
//   0            capture waits for the end of the frame; PictureSaved is
//                due at 0.8; HandleFinalItems waits 1 s
//   end of frame screen read back; photo shown from the next frame;
//                shutter; the capture button hidden; the PNG encoded and
//                the file written off the main thread, the panel's line
//                set once it is (a frame or a few later)
//   0.8          photo panel hidden, texture released
//   1.0          finalparticle hidden, the bar starts (LoadScene)
//   about 2.0    finalparticle shown again (end of the capture routine)
//   5.0          "MyLevelSelection"
//
// One way out at a time (ScreenExit): the first press that leaves is the one
// followed, later ones are let be. Every bar takes the same 4 s, so the first
// started is the first to fill: Retry at 0.5 s reaches "SalonMode1" at 4.5 s,
// and the automatic leave at 1 s gives way to it. A scene that cannot be
// opened gives the studio back, and the next way out is taken.
//
// The photo file needs the capture, which comes at the end of the frame,
// after DownloadImage has run: DownloadImage names the photo at the press
// and hands the name to the capture waiting in that frame, which has it
// kept under that name.
//
// Put the component outside the panels it hides (SS_Panel, Capture,
// finalparticle): switching its object off stops its routines.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/image.h"
#include "engine/gfx/ui/text.h"
#include "game/screens/screen_exit.h"

class PhotoKeeping;

class ScreenShot : public engine::Component {
  ENGINE_COMPONENT(ScreenShot)

 public:
  engine::Ref<engine::Image> screenShotImg;  // optional: shows the photo
  engine::Ref<engine::GameObject> SS_Panel;  // the photo panel
  engine::Ref<engine::AudioSource> ScreenShotSfx;
  // The photo at the screen's size, held until the panel closes; not a scene field.
  std::shared_ptr<engine::Texture> Taxture;
  engine::Ref<engine::GameObject> finalparticle;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::Image> Fillbar;
  engine::Ref<engine::GameObject> Capture;   // the capture button
  engine::Ref<engine::Text> savedTo;         // optional, in the photo panel: where the photo went
  std::vector<engine::Ref<engine::GameObject>> hideForPhoto;  // the studio's controls: not in the photo

  void fields(engine::FieldVisitor& v) override;
  static void ops(engine::OpTable<ScreenShot>& op);

  void start() override;
  void onDisable() override;

  void ZorivUniCornGame_TakeScreenShot();
  void DownloadImage();
  engine::Routine HandleFinalItems();
  void LoadScene();
  void Home();
  void Retry();
  void RestartLook();

  // The last photo kept this run (empty before one is).
  const std::filesystem::path& lastKept() const { return lastKept_; }

 private:
  // One capture waiting for the end of its frame, and the name DownloadImage
  // gave its photo.
  struct PendingCapture {
    std::optional<std::tm> keepAs;
  };

  engine::Routine TakeScreenShotNow();
  void takePhoto(const PendingCapture& capture);
  void PictureSaved();
  void showPhoto(PhotoKeeping& keeping);
  engine::Routine AwaitKept(std::shared_ptr<PhotoKeeping> keeping);
  void keep(PhotoKeeping& keeping);
  void leave(const std::string& scene, bool hideParticles, float seconds);
  void showControlsAgain();
  // False, with a log line, when the scene left `ref` empty.
  bool present(const engine::RefBase& ref, const char* field) const;

  // Held weakly: a capture stopped mid-wait lets go of its entry.
  std::vector<std::weak_ptr<PendingCapture>> pending_;
  std::filesystem::path lastKept_;
  std::vector<engine::Ref<engine::GameObject>> hiddenForPhoto_;  // to show again once it is taken
  std::shared_ptr<PhotoKeeping> keeping_;  // the photo being made and written, until its line is shown
  std::shared_ptr<PhotoKeeping> showing_;  // the photo whose panel is still to open
  std::shared_ptr<engine::Texture> shownPicture_;  // the panel's copy of it, while it shows
  ScreenExit exit_;
};
