// The studio's photo: the capture's timeline, the picture at the screen's
// size in pixels, the file kept in the pictures folder with exactly the
// pixels read back, and the ways out of the studio.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include "engine/core/process_context.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/pictures_folder.h"
#include "game/dressup/photo_file.h"
#include "game/dressup/photo_notice.h"
#include "game/dressup/screen_shot.h"
#include "game/game_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::Screen;
using testing_support::TestHost;

// SALON_SOURCE_DIR comes in from outside this file, so the fixture path does not hang on the
// folder the tests are started from.
const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/photo";
// Every time in these tests is turned into whole frames at this rate, so 0.05 s is three frames:
// the margin most checks leave around an expected moment.
constexpr int kFps = 60;

// The studio scene on a drawing host; t counts seconds from the capture press.
struct StudioHost : TestHost {
  // Passing a screen is what makes the host draw, and a capture needs a drawn frame to read. The
  // last test builds a plain TestHost without one to get the opposite.
  explicit StudioHost(const std::string& scene = "Studio", Screen screen = Screen{640, 360})
      : TestHost(kContent, registerGameTypes, kFps, screen) {
    load(scene);
  }

  ScreenShot& shot() { return component<ScreenShot>("Studio"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  std::string scene() { return engine().scenes().activeSceneName(); }
  float fill() { return component<engine::Image>("Canvas/Loading/Fill").fillAmount(); }

  // Presses the capture button; its release frame is t = 0.
  void capture() {
    // A click takes two frames, the press and the release, so the count starts over only after it
    // returns.
    click("Canvas/Capture");
    frames = 0;
  }
  // Steps on to t seconds after the press.
  void at(double t) {
    // Rounded, not cut off: 0.85 * 60 may come out a hair under 51, and truncation would then stop
    // a frame early. Only the difference to the frames already counted is stepped, so the times
    // given within one test must not go backwards.
    const int target = static_cast<int>(std::lround(t * kFps));
    step(target - frames);
    frames = target;
  }

  // Frames since the release of the capture button. Only at() keeps this up to date; a test that
  // steps or clicks by itself after capture() has to add those frames, or each later time is off
  // by as many.
  int frames = 0;
};

// Looked up afresh on each call, because the folder belongs to the current process context and one
// failure case below points it elsewhere.
std::filesystem::path picturesFolder() { return engine::ProcessContext::current().single<engine::PicturesFolder>().path; }

std::vector<std::filesystem::path> photosIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> photos;
  // With an error code given, a folder that does not exist or cannot be opened yields an empty
  // range instead of an exception, so "no photos yet" comes back as an empty list.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) photos.push_back(entry.path());
  // Directory order is unspecified; sorting lets the tests address photos by index.
  std::sort(photos.begin(), photos.end());
  return photos;
}

// The notice of a photo not kept; null before one was shown.
PhotoNotice* photoNotice(TestHost& host) {
  engine::GameObject* holder = host.engine().findByName("PhotoNotice");
  return holder ? holder->getComponent<PhotoNotice>() : nullptr;
}

// The in-out sine of the leaving bar, t seconds after it started.
float barAt(double t) { return static_cast<float>((1 - std::cos(std::numbers::pi * t / 4)) / 2); }

TEST(ScreenShot, ACaptureRunsTheStudiosTimeline) {
  StudioHost host;
  host.object("Canvas/PhotoPanel/Frame").setLocalScale({0.2f, 0.2f, 0.2f});
  host.capture();

  ScreenShot& shot = host.shot();
  EXPECT_FALSE(host.shown("Canvas/PhotoPanel")) << "its picture is made off the main thread";
  host.at(1.0 / kFps);
  ASSERT_TRUE(shot.Taxture) << "read back at the end of the press frame, shown on the next";
  std::weak_ptr<engine::Texture> photo = shot.Taxture;
  std::weak_ptr<engine::Texture> shown = shot.screenShotImg->sprite();
  // The panel shows a copy made at its own size (1280 x 720 reference pixels,
  // a third on this screen), so its first frame scales nothing.
  ASSERT_TRUE(shown.lock());
  EXPECT_EQ(shown.lock()->width(), 426);
  EXPECT_EQ(shown.lock()->height(), 240);
  const engine::Color centre = shown.lock()->pixel(213, 120), photoCentre = shot.Taxture->pixel(320, 180);
  EXPECT_NEAR(centre.r, photoCentre.r, 0.02f) << "the same picture, scaled";
  EXPECT_NEAR(centre.g, photoCentre.g, 0.02f) << "the same picture, scaled";
  EXPECT_NEAR(centre.b, photoCentre.b, 0.02f) << "the same picture, scaled";
  EXPECT_TRUE(host.shown("Canvas/PhotoPanel"));
  EXPECT_EQ(host.object("Canvas/PhotoPanel/Frame").localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_TRUE(host.component<engine::AudioSource>("Studio/Shutter").isPlaying());
  EXPECT_FALSE(host.shown("Canvas/Capture"));

  host.at(0.75);
  EXPECT_TRUE(host.shown("Canvas/PhotoPanel"));
  host.at(0.85);
  EXPECT_FALSE(host.shown("Canvas/PhotoPanel"));
  EXPECT_FALSE(shot.Taxture);
  EXPECT_TRUE(photo.expired()) << "nothing holds the photo once the panel closed";
  EXPECT_TRUE(shown.expired()) << "nor the panel's copy";

  host.at(0.95);
  EXPECT_FALSE(host.shown("Canvas/Loading"));
  host.at(1.05);
  EXPECT_TRUE(host.shown("Canvas/Loading"));
  EXPECT_FALSE(host.shown("Canvas/FinalParticle"));

  host.at(3);
  EXPECT_NEAR(host.fill(), barAt(2), 0.02f);
  EXPECT_TRUE(host.shown("Canvas/FinalParticle")) << "shown again about 2 s after the press";

  host.at(4.95);
  EXPECT_EQ(host.scene(), "Studio");
  host.at(5.1);
  EXPECT_EQ(host.scene(), "MyLevelSelection");
}

TEST(ScreenShot, WithoutAPhotoImageThePictureIsStillTakenHeldAndReleased) {
  StudioHost host("StudioWithoutPhotoImage");
  host.capture();

  ScreenShot& shot = host.shot();
  host.at(1.0 / kFps);  // made and written off the main thread meanwhile
  ASSERT_TRUE(shot.Taxture);
  std::weak_ptr<engine::Texture> photo = shot.Taxture;
  EXPECT_EQ(shot.Taxture->width(), 640);
  EXPECT_FALSE(host.shown("Canvas/PhotoPanel")) << "no image to show it in";
  EXPECT_EQ(photosIn(picturesFolder()).size(), 1u) << "the photo is kept all the same";

  host.at(0.75);
  EXPECT_TRUE(shot.Taxture);
  host.at(0.85);
  EXPECT_FALSE(shot.Taxture);
  EXPECT_TRUE(photo.expired());

  host.at(4.95);
  EXPECT_EQ(host.scene(), "StudioWithoutPhotoImage");
  host.at(5.1);
  EXPECT_EQ(host.scene(), "MyLevelSelection");
}

// The automatic way out at 1 s gives way to the player's Retry at 0.5 s,
// whose bar is the one that fills.
TEST(ScreenShot, RetryHalfASecondAfterACaptureLoadsTheSalonAtFourAndAHalf) {
  StudioHost host;
  host.capture();
  // Half a second is frame 30. Stopping at frame 28 leaves room for the two frames of the click,
  // whose release then falls on frame 30.
  host.at(0.5 - 2.0 / kFps);
  host.click("Canvas/Retry");  // released at 0.5
  // The click stepped the host outside at(), so its two frames are added by hand.
  host.frames += 2;

  host.at(3);
  // Retry's bar has run 2.5 s here and stands near 0.69. A bar restarted at 1 s would stand at
  // 0.5, far outside the tolerance, so the two cannot be confused.
  EXPECT_NEAR(host.fill(), barAt(2.5), 0.02f) << "Retry's bar, not one restarted at 1 s";
  EXPECT_TRUE(host.shown("Canvas/FinalParticle")) << "Retry leaves the particles";
  // Retry at 0.5 s plus the four seconds of its bar gives 4.5 s, frame 270; checked at frames 267
  // and 276.
  host.at(4.45);
  EXPECT_EQ(host.scene(), "Studio");
  host.at(4.6);
  EXPECT_EQ(host.scene(), "SalonMode1");
  // Past the 5 s at which the automatic way out would have loaded the level selection over the
  // salon.
  host.at(5.5);
  EXPECT_EQ(host.scene(), "SalonMode1") << "the automatic fill never completes";
}

// The photo is of her look: the studio's buttons are hidden for the frame it
// is taken from, and come back at once.
TEST(ScreenShot, ThePhotoShowsTheLookNotTheControls) {
  StudioHost host("Studio", Screen{640, 360});
  host.capture();
  host.at(1.0 / kFps);
  const std::shared_ptr<engine::Texture> photo = host.shot().Taxture;
  ASSERT_TRUE(photo);
  // Reference 1920 x 1080 to the 640 x 360 picture: a third, y down.
  auto at = [&](float x, float y) {
    return photo->pixel(static_cast<int>((x + 960) / 3), static_cast<int>((540 - y) / 3));
  };
  auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  const engine::Color backdrop = rgb(0xF3, 0xD6, 0xE4);
  struct Place { const char* what; float x, y; engine::Color colour; };
  for (const Place& p : {Place{"Home", -800, 420, backdrop}, Place{"Retry", -600, 420, backdrop},
                         Place{"Restart", -400, 420, backdrop}, Place{"Capture", 700, -400, backdrop},
                         Place{"the look", -300, 100, rgb(0xB0, 0x3A, 0x6F)},
                         Place{"the shoes", 300, -250, rgb(0x2E, 0x6F, 0xB0)}}) {
    const engine::Color got = at(p.x, p.y);
    EXPECT_NEAR(got.r, p.colour.r, 0.02f) << p.what;
    EXPECT_NEAR(got.g, p.colour.g, 0.02f) << p.what;
    EXPECT_NEAR(got.b, p.colour.b, 0.02f) << p.what;
  }
  for (const char* control : {"Canvas/Home", "Canvas/Retry", "Canvas/Restart"})
    EXPECT_TRUE(host.shown(control)) << control << " is back after the photo";
  EXPECT_FALSE(host.shown("Canvas/Capture")) << "the capture button goes, as before";
}

// Restart opens the same studio afresh behind a short bar.
TEST(ScreenShot, RestartOpensTheStudioAfresh) {
  StudioHost host;
  host.step();
  host.object("Canvas/Look").setActive(false);  // her look, changed
  host.click("Canvas/Restart");
  host.stepSeconds(0.5);
  EXPECT_FALSE(host.object("Canvas/Look").activeSelf()) << "not before the bar is full";
  host.stepSeconds(0.7);
  EXPECT_EQ(host.scene(), "Studio");
  EXPECT_TRUE(host.object("Canvas/Look").activeSelf()) << "the look as it was when she came in";
}

TEST(ScreenShot, ThePictureHasTheScreensSizeInPixels) {
  for (Screen screen : {Screen{1280, 720}, Screen{800, 600}}) {
    StudioHost host("Studio", screen);
    host.capture();
    host.at(1.0 / kFps);
    ASSERT_TRUE(host.shot().Taxture);
    EXPECT_EQ(host.shot().Taxture->width(), screen.width);
    EXPECT_EQ(host.shot().Taxture->height(), screen.height);
    const engine::Vec2 output = host.engine().service<engine::Renderer>().screenSize();
    EXPECT_EQ(output.x, static_cast<float>(screen.width));
    EXPECT_EQ(output.y, static_cast<float>(screen.height));
  }
}

TEST(ScreenShot, TheKeptFileHoldsThePixelsReadBack) {
  StudioHost host("Studio", Screen{960, 540});
  host.shot().ZorivUniCornGame_TakeScreenShot();
  const std::shared_ptr<engine::Texture> readBack = host.drawFrame();  // the frame the capture reads
  EXPECT_EQ(host.component<engine::Text>("Canvas/PhotoPanel/SavedTo").text().rfind("Saved to ", 0), std::string::npos)
      << "written off the main thread: not yet";
  host.step();

  const std::vector<std::filesystem::path> photos = photosIn(picturesFolder());
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0], host.shot().lastKept());
  EXPECT_EQ(photos[0].filename().string().rfind("ScreenShot_", 0), 0u);
  const std::string bytes = testing_support::fileText(photos[0]);
  const std::shared_ptr<engine::Texture> kept =
      engine::decodePng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->width(), readBack->width());
  ASSERT_EQ(kept->height(), readBack->height());
  EXPECT_EQ(std::memcmp(kept->pixels(), readBack->pixels(), readBack->byteSize()), 0);
  EXPECT_EQ(std::memcmp(host.shot().Taxture->pixels(), readBack->pixels(), readBack->byteSize()), 0)
      << "the picture shown is the one kept";
  EXPECT_EQ(host.component<engine::Text>("Canvas/PhotoPanel/SavedTo").text(), "Saved to " + photos[0].string());
}

TEST(PhotoFile, NameIsTheLocalDateAndTime) {
  struct Case {
    // The copy number counts from 1. The first photo of a second has a plain name, and later ones
    // get the number as a suffix: copy 2 ends in "-2".
    int year, month, day, hour, minute, second, copy;
    const char* name;
  };
  const Case cases[] = {
      {2024, 3, 7, 14, 5, 9, 1, "ScreenShot_2024-03-07_14-05-09.png"},
      {2024, 3, 7, 14, 5, 9, 2, "ScreenShot_2024-03-07_14-05-09-2.png"},
      {1999, 12, 31, 23, 59, 59, 1, "ScreenShot_1999-12-31_23-59-59.png"},
      {2030, 1, 1, 0, 0, 0, 11, "ScreenShot_2030-01-01_00-00-00-11.png"},
  };
  for (const Case& c : cases) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    EXPECT_EQ(photoFileName(local, c.copy), c.name);
  }
}

// Where she finds her photo: its path on the desktop; its name where the
// platform hands it to her (the browser's download or share).
TEST(PhotoFile, TheKeptLineSaysWhereSheFindsThePhoto) {
  const std::filesystem::path file = "/home/mia/Pictures/Snip & Style/ScreenShot_2024-03-07_14-05-09.png";
  EXPECT_EQ(photoKeptText(file, false), "Saved to " + file.string());
  EXPECT_EQ(photoKeptText("/pictures/ScreenShot_2024-03-07_14-05-09.png", true),
            "Photo ready: ScreenShot_2024-03-07_14-05-09.png");
}

TEST(PhotoFile, PhotosInTheSameSecondGetFilesOfTheirOwn) {
  // Only the parent is made by the test helper; the folder itself, with spaces and an ampersand in
  // its name, is left for keepPhoto to create.
  const std::filesystem::path folder = testing_support::uniqueTempDir("photos") / "Snip & Style";
  std::tm local{};
  local.tm_year = 124, local.tm_mon = 2, local.tm_mday = 7, local.tm_hour = 14, local.tm_min = 5, local.tm_sec = 9;
  const std::vector<uint8_t> first{1, 2, 3}, second{4, 5}, third{6};
  for (const auto* png : {&first, &second, &third}) EXPECT_TRUE(keepPhoto(folder, local, *png).kept);

  const std::vector<std::filesystem::path> photos = photosIn(folder);
  ASSERT_EQ(photos.size(), 3u);
  // The sorted order is not the order of taking: '-' sorts before '.', so the suffixed names come
  // first and the plain name of the first photo comes last.
  EXPECT_EQ(photos[0].filename(), "ScreenShot_2024-03-07_14-05-09-2.png");
  EXPECT_EQ(photos[1].filename(), "ScreenShot_2024-03-07_14-05-09-3.png");
  EXPECT_EQ(photos[2].filename(), "ScreenShot_2024-03-07_14-05-09.png");
  EXPECT_EQ(testing_support::fileText(photos[2]), std::string("\1\2\3")) << "the first photo is never written over";
  EXPECT_EQ(testing_support::fileText(photos[0]), std::string("\4\5"));
  std::filesystem::remove_all(folder.parent_path());
}

// The frame of the press only reads the screen back: the picture, the
// panel's copy and the PNG (made once, and checked) are made off the main thread.
TEST(ScreenShot, TheMainThreadNeitherEncodesNorDecodesThePhoto) {
  StudioHost host("Studio", Screen{1280, 720});
  const engine::PngCounts mainBefore = engine::pngCountsOnThisThread();
  const engine::PngCounts allBefore = engine::pngCountsInProcess();
  engine::Renderer& renderer = host.engine().service<engine::Renderer>();
  host.drawFrame();
  const int64_t copiesBefore = renderer.scaledCopiesMade();
  const size_t bytesBefore = renderer.copyBytes();
  host.capture();
  host.drawFrame();  // the panel opens and is drawn
  host.drawFrame();
  ASSERT_FALSE(host.shot().lastKept().empty());
  ASSERT_TRUE(host.object("Canvas/PhotoPanel").activeSelf());
  // Nor does it upload or scale the photo at the screen's size for the
  // panel: the panel's copy (853 x 480) comes made at the size it is shown.
  EXPECT_EQ(renderer.scaledCopiesMade(), copiesBefore);
  EXPECT_LT(renderer.copyBytes() - bytesBefore, size_t{1280} * 720 * 4);
  const engine::PngCounts main = engine::pngCountsOnThisThread();
  const engine::PngCounts all = engine::pngCountsInProcess();
  EXPECT_EQ(main.encodes, mainBefore.encodes);
  EXPECT_EQ(main.decodes, mainBefore.decodes);
  EXPECT_EQ(all.encodes, allBefore.encodes + 1) << "encoded once";
  EXPECT_EQ(all.decodes, allBefore.decodes + 1) << "decoded once, to check it";
}

// In the game's own studios: the press draws the studio once, and only
// where its controls were; the panel's first frame draws the controls back
// and the panel over what shows, its pictures made before the press (no
// picture decoded or scaled then).
TEST(ScreenShot, ThePhotosFramesDrawOnlyWhatChanged) {
  for (const char* studio : {"FashionStyle", "IndianStyle", "RedCarpetStyle"}) {
    SCOPED_TRACE(studio);
    TestHost host({}, registerGameTypes, kFps, Screen{1280, 720});
    ASSERT_TRUE(host.load(studio));
    host.stepSeconds(3.5);  // its intro over
    for (int i = 0; i < 30; ++i) host.drawFrame();  // at rest, drawn, its panel prepared
    engine::Renderer& renderer = host.engine().service<engine::Renderer>();
    const engine::Vec2 button = host.pointOf("Canvas/Capture");
    host.pointer().press(button);
    host.drawFrame();
    const int64_t rendered = renderer.framesRendered(), inPart = renderer.framesRenderedInPart();
    const int64_t copies = renderer.scaledCopiesMade();
    const auto decodes = engine::Texture::fileDecodes();
    host.pointer().release(button);
    host.drawFrame();  // the press: the controls hidden, the photo taken
    EXPECT_FALSE(host.object("Canvas/TopBar").activeSelf() && host.object("Canvas/PhotoPanel").activeSelf());
    EXPECT_EQ(renderer.framesRendered(), rendered + 1) << "drawn once";
    EXPECT_EQ(renderer.framesRenderedInPart(), inPart + 1) << "only where the controls were";
    host.drawFrame();  // the panel's first
    ASSERT_TRUE(host.object("Canvas/PhotoPanel").activeInHierarchy());
    EXPECT_TRUE(host.object("Canvas/TopBar").activeInHierarchy());
    EXPECT_EQ(renderer.framesRendered(), rendered + 2);
    EXPECT_EQ(renderer.framesRenderedInPart(), inPart + 2) << "the panel over what shows";
    EXPECT_EQ(renderer.scaledCopiesMade(), copies) << "its card scaled before the press";
    EXPECT_EQ(engine::Texture::fileDecodes(), decodes) << "nothing read again";
  }
}

TEST(ScreenShot, TwoCapturesInOneFrameKeepTwoPhotos) {
  StudioHost host;
  host.shot().ZorivUniCornGame_TakeScreenShot();
  host.shot().ZorivUniCornGame_TakeScreenShot();  // the same second, as the clock has not moved
  host.step(2);  // captured, then written
  const std::vector<std::filesystem::path> photos = photosIn(picturesFolder());
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_NE(testing_support::fileText(photos[0]), "");
  EXPECT_EQ(testing_support::fileText(photos[0]), testing_support::fileText(photos[1]));
}

// Restores the real file calls when the case ends.
struct RealFileCalls {
  // The table of file calls is shared by the process, so a replacement left in place would break
  // file writing in whatever runs next.
  ~RealFileCalls() { engine::fileCalls() = engine::systemFileCalls(); }
};

TEST(ScreenShot, APhotoThatCannotBeKeptIsLoggedAndShownAndTheStudioGoesOn) {
  struct Case {
    const char* name;
    void (*breakIt)(const std::filesystem::path& scratch);
    const char* line;
  };
  const Case cases[] = {
      {"a file where the folder should be",
       [](const std::filesystem::path& scratch) {
         std::ofstream(scratch / "blocked") << "not a folder";
         engine::ProcessContext::current().single<engine::PicturesFolder>().path = scratch / "blocked" / "Pictures";
       },
       "Photo not saved: the pictures folder can't be used"},
      {"a read-only folder",
       [](const std::filesystem::path&) {
         engine::fileCalls().open = [](const char*, int, mode_t) {
           errno = EACCES;
           return -1;
         };
       },
       "Photo not saved: the pictures folder is read-only"},
      {"a full disk",
       [](const std::filesystem::path&) {
         engine::fileCalls().write = [](int, const void*, size_t) -> ssize_t {
           errno = ENOSPC;
           return -1;
         };
       },
       "Photo not saved: the disk is full"},
  };
  for (const Case& c : cases) {
    StudioHost host;
    const std::filesystem::path scratch = testing_support::uniqueTempDir("photo-fail");
    testing_support::LogCapture log;
    {
      RealFileCalls restore;
      c.breakIt(scratch);
      host.capture();
      host.at(1.0 / kFps);  // written off the main thread, with the broken calls
    }
    EXPECT_TRUE(log.contains("was not kept")) << c.name;
    PhotoNotice* notice = photoNotice(host);
    ASSERT_TRUE(notice) << c.name;
    EXPECT_TRUE(notice->showing()) << c.name;
    EXPECT_EQ(notice->line(), c.line) << c.name;
    EXPECT_EQ(host.component<engine::Text>("Canvas/PhotoPanel/SavedTo").text(), c.line) << c.name;
    EXPECT_TRUE(host.shot().Taxture) << c.name << ": the photo still shows";
    EXPECT_TRUE(photosIn(picturesFolder()).empty()) << c.name << ": nothing half-written is left";

    host.at(5.1);
    EXPECT_EQ(host.scene(), "MyLevelSelection") << c.name;
    std::filesystem::remove_all(scratch);
  }
}

// A run that draws nothing has no screen to read: no photo, but a notice,
// and the studio ends as ever.
TEST(ScreenShot, WithNothingDrawnThereIsNoPhotoAndTheStudioGoesOn) {
  // No screen is passed, so this host draws nothing. StudioHost always passes one and cannot be
  // used here.
  TestHost host(kContent, registerGameTypes, kFps);
  host.load("Studio");
  testing_support::LogCapture log;
  host.click("Canvas/Capture");
  ScreenShot& shot = host.component<ScreenShot>("Studio");
  EXPECT_FALSE(shot.Taxture);
  EXPECT_TRUE(log.contains("could not be read back"));
  EXPECT_FALSE(host.object("Canvas/PhotoPanel").activeSelf());
  EXPECT_FALSE(host.object("Canvas/Capture").activeSelf());
  EXPECT_TRUE(photosIn(picturesFolder()).empty());
  PhotoNotice* notice = photoNotice(host);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->line(), "Photo not saved: the picture could not be taken");
  // The same 5 s way out as after a photo that was taken: a failed capture must not strand the
  // player in the studio.
  host.stepSeconds(5.1);
  EXPECT_EQ(host.engine().scenes().activeSceneName(), "MyLevelSelection");
}

}  // namespace
