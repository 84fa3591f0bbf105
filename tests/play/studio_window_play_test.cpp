// The three dress-up studios as a player meets them, in a real window on a
// virtual display: from the splash through the menu to mode selection, into
// each studio (the festive one bought with coins, the red-carpet one opened
// by a watched video), one piece of each category worn, a video-locked dress
// opened by watching its video to the end, the photo taken (a PNG lands in
// the pictures folder) and the studio back at level selection by itself. A
// later start keeps the opened dress open.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/game_run.h"
#include "tests/support/own_x_server.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using namespace game_run;

struct Studio {
  const char* scene;
  int mode;                   // its button on mode selection
  const char* lockRecord;     // its member of the progress file
  int videoDress;             // a dress that opens by video (Item number)
  std::string toStudio;       // script steps from the menu into the studio
  double arrives;             // when the studio opens
};

const std::string kModes = R"({"at": 7, "click": "Canvas/Menu/Modes"})";

const Studio kStudios[] = {
    {"FashionStyle", 0, "SalonDressUpItems", 4, kModes + R"(, {"at": 11, "click": "Canvas/ModePanel/Mode0"})", 15},
    {"IndianStyle", 1, "SalonDressUpMode1Items", 5,
     kModes + R"(, {"at": 11, "click": "Canvas/ModePanel/Mode1"}, {"at": 12, "click": "Canvas/ModePanel/Mode1"})", 16},
    {"RedCarpetStyle", 2, "SalonDressUpMode2Items", 3,
     kModes + R"(, {"at": 11, "click": "Canvas/ModePanel/Mode2"}, {"at": 17.5, "click": "name:AdClose"},
                  {"at": 18.5, "click": "Canvas/ModePanel/Mode2"})",
     22.5},
};

// In the studio, from its first frame: past the intro, the video dress
// (watched to the end), then one piece of each other category, the photo.
std::string dressingSteps(const Studio& s, double t0) {
  struct Step {
    double at;
    std::string selector;
  };
  const std::string dress = "Canvas/Panels/DressBox/Dresses/Item" + std::to_string(s.videoDress);
  const std::vector<Step> steps = {
      {3.5, "Canvas/Categories/Dress"},   {4.0, dress},
      {10.5, "name:AdClose"},             {11.5, "Canvas/Categories/Glasses"},
      {12.0, "Canvas/Panels/DressBox/Glasses/Item2"},
      {12.5, "Canvas/Categories/Necklace"}, {13.0, "Canvas/Panels/JewellerBox/Necklaces/Item2"},
      {13.5, "Canvas/Categories/Earrings"}, {14.0, "Canvas/Panels/JewellerBox/Earrings/Item2"},
      {14.5, "Canvas/Categories/Backdrop"}, {15.0, "Canvas/Panels/BackgroundBox/Backdrops/Item2"},
      {16.0, "Canvas/Capture"},
  };
  std::string out;
  for (const Step& step : steps)
    out += R"(, {"at": )" + std::to_string(t0 + step.at) + R"(, "click": ")" + step.selector + R"("})";
  out += R"(, {"at": )" + std::to_string(t0 + 23) + R"(, "quit": true})";
  return out;
}

TEST(StudioWindowPlay, EachStudioDressedPhotographedAndBackToLevelSelection) {
  ASSERT_EQ(testing_support::virtualXServerInstalled(), true) << testing_support::kNoVirtualXServer;
  const fs::path dir = testing_support::uniqueTempDir("studio-window");

  size_t photosBefore = 0;
  for (const Studio& s : kStudios) {
    SCOPED_TRACE(s.scene);
    const GameRun run = runGame(dir, s.scene, s.toStudio + dressingSteps(s, s.arrives));
    ASSERT_EQ(run.status, 0) << testing_support::fileText(dir / "out.txt");
    const std::vector<std::string> scenes = scenesOf(run);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], s.scene);
    EXPECT_EQ(scenes.back(), "MyLevelSelection") << "the studio ends by itself after the photo";
    EXPECT_EQ(adEvents(run, "rewarded", "reward"), s.mode == 2 ? 2 : 1) << "the dress's video (and the red carpet's own) watched to the end";

    EXPECT_EQ(photosIn(dir), photosBefore + 1) << "the photo is kept";
    photosBefore = photosIn(dir);

    const nlohmann::json file = savedProgress(dir);
    const nlohmann::json& locks = file[s.lockRecord];
    ASSERT_TRUE(locks.is_object()) << s.lockRecord;
    ASSERT_GE(locks["Dresslock"].size(), static_cast<size_t>(s.videoDress));
    EXPECT_FALSE(locks["Dresslock"][s.videoDress - 1].get<bool>()) << "the watched dress is open";
    EXPECT_FALSE(file["StudioLocks"]["Modes"][s.mode].get<bool>()) << "the studio's mode is open";
    for (const char* category : {"Glasseslock", "Necklacelock", "EarRingslock", "BackGroundlock"})
      EXPECT_FALSE(locks[category].empty()) << category << " was built when she opened it";
  }

  // A later start: the fashion studio's dress stays open, and nothing else
  // of the file was lost by the start.
  const nlohmann::json before = savedProgress(dir);
  const GameRun again = runGame(
      dir, "again", kModes + R"(, {"at": 11, "click": "Canvas/ModePanel/Mode0"},
                              {"at": 18.5, "click": "Canvas/Categories/Dress"}, {"at": 19.5, "quit": true})");
  ASSERT_EQ(again.status, 0) << testing_support::fileText(dir / "out.txt");
  const nlohmann::json after = savedProgress(dir);
  EXPECT_FALSE(after["SalonDressUpItems"]["Dresslock"][kStudios[0].videoDress - 1].get<bool>());
  EXPECT_EQ(after["Coins"], before["Coins"]);
  EXPECT_EQ(after["SalonDressUpMode2Items"], before["SalonDressUpMode2Items"]);
}

}  // namespace
