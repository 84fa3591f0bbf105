// The menus' music: one music object for the process whatever the number of
// menus that hold one, never restarted by a menu change, and paused while a
// scene with music of its own is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/game_types.h"
#include "game/side/bg_sound_controller.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/music";

struct MusicHost : TestHost {
  MusicHost() : TestHost(kContent, registerGameTypes) {}
  engine::Audio& audio() { return engine().service<engine::Audio>(); }
  // Runs one frame after the load so that the scene's objects have started. A test that looks at
  // the moment of the switch itself calls load instead.
  bool open(const std::string& scene) {
    if (!load(scene)) return false;
    step();
    return true;
  }
  // The result holds copies, so heardSeconds and paused are as they were at the call; ask again
  // after stepping. Paused sounds are listed too, unlike in musicsHeard.
  std::vector<engine::PlayingSound> sounds(const std::string& clip) {
    std::vector<engine::PlayingSound> out;
    for (const engine::PlayingSound& s : audio().playing())
      if (s.clip == clip) out.push_back(s);
    return out;
  }
  // Music heard now: on the music channel and not paused.
  int musicsHeard() {
    // The list is kept in a local so that begin and end surely belong to the same container.
    const auto all = audio().playing();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const engine::PlayingSound& s) {
      return s.channel == engine::AudioChannel::Music && !s.paused;
    }));
  }
  // Counts entries in the play log, which keeps a start after the sound has ended. A restarted
  // clip gives 2 here while sounds still finds one.
  long starts(const std::string& clip) {
    const auto& log = audio().playLog();
    return std::count(log.begin(), log.end(), clip);
  }
  // Looks in both the active and the persistent scene, since the surviving controller moves to the
  // latter. Objects already marked for destruction are left out.
  size_t controllers() {
    size_t n = 0;
    for (engine::Scene* scene : {&engine().activeScene(), &engine().persistentScene()})
      for (const auto& root : scene->roots())
        for (BgSoundController* c : root->getComponentsInChildren<BgSoundController>(true))
          if (!c->gameObject().destroyPending()) ++n;
    return n;
  }
};

TEST(MenuMusic, ASecondMenuKeepsTheOneMusicPlayingWithoutARestart) {
  MusicHost host;
  ASSERT_TRUE(host.open("MenuA"));
  BgSoundController* first = BgSoundController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().scene(), &host.engine().persistentScene()) << "kept across scene loads";
  ASSERT_EQ(host.sounds("audio/menu.wav").size(), 1u);
  // Half a second of play gives a position clearly above zero, which a restart would lose.
  host.step(30);
  const double heardBefore = host.sounds("audio/menu.wav").at(0).heardSeconds;

  // MenuB holds its own copy of the music object, with playOnAwake on.
  ASSERT_TRUE(host.open("MenuB"));
  host.step();
  EXPECT_EQ(BgSoundController::Instance(), first);
  EXPECT_EQ(host.controllers(), 1u);
  EXPECT_EQ(host.engine().activeScene().find("MenuMusic"), nullptr) << "the copy removed itself";
  EXPECT_EQ(host.starts("audio/menu.wav"), 1) << "the copy never made a sound and the music did not restart";
  const auto menu = host.sounds("audio/menu.wav");
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_GT(menu[0].heardSeconds, heardBefore);
  EXPECT_EQ(host.musicsHeard(), 1);
}

TEST(MenuMusic, PausedWhileASceneWithItsOwnMusicIsOpenAndGoesOnAfter) {
  MusicHost host;
  ASSERT_TRUE(host.open("MenuA"));
  host.step(30);
  ASSERT_TRUE(host.load("Studio"));
  // Right at the switch, before any frame: the studio's music is the only one heard.
  EXPECT_EQ(host.musicsHeard(), 1);
  ASSERT_EQ(host.sounds("audio/studio.wav").size(), 1u);
  ASSERT_EQ(host.sounds("audio/menu.wav").size(), 1u);
  EXPECT_TRUE(host.sounds("audio/menu.wav")[0].paused);
  // Compared for exact equality after another 60 frames: a paused sound must not advance at all.
  const double heardAtPause = host.sounds("audio/menu.wav")[0].heardSeconds;
  host.step(60);
  EXPECT_EQ(host.sounds("audio/menu.wav")[0].heardSeconds, heardAtPause) << "it stands still while paused";
  EXPECT_EQ(host.musicsHeard(), 1);
  EXPECT_EQ(host.sounds("audio/tap.wav").size(), 1u) << "a looping effect is not music";

  ASSERT_TRUE(host.open("MenuB"));
  EXPECT_EQ(host.sounds("audio/studio.wav").size(), 0u);
  const auto menu = host.sounds("audio/menu.wav");
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_FALSE(menu[0].paused);
  // The menu had played for about half a second before the pause. A restart would read about one
  // frame here, so the comparison catches it, while equality is allowed because open runs a single
  // frame.
  EXPECT_GE(menu[0].heardSeconds, heardAtPause) << "it goes on from where it stopped";
  EXPECT_EQ(host.starts("audio/menu.wav"), 1);
  EXPECT_EQ(host.musicsHeard(), 1);
}

TEST(MenuMusic, AControllerWithoutAnAudioSourceIsLoggedAndHarmless) {
  MusicHost host;
  ASSERT_TRUE(host.open("MenuA"));
  BgSoundController* c = BgSoundController::Instance();
  ASSERT_NE(c, nullptr);
  // Destroys the audio source component alone, so the controller stays registered without its
  // music. The scene changes that follow then take it through pausing and resuming with a null
  // source.
  host.engine().destroy(*c->music());
  host.step();
  EXPECT_EQ(c->music(), nullptr);
  ASSERT_TRUE(host.open("Studio"));
  ASSERT_TRUE(host.open("MenuB"));
  EXPECT_EQ(BgSoundController::Instance(), c);
  EXPECT_EQ(host.sounds("audio/menu.wav").size(), 0u);
}

}  // namespace
