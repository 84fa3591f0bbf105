// The player's music and sound switches: the settings toggles save at once,
// act at once on what plays, are obeyed after a restart and by every screen
// start, and silence music and effects separately.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "game/core/save_data.h"
#include "game/game_types.h"
#include "game/screens/screen_start.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::fileText;
using testing_support::TestHost;

const std::string kContent = std::string(SALON_SOURCE_DIR) + "/tests/fixtures/music";

// Loads the music fixture and adds what the cases look at: the sounds playing now and the saved
// file on disk.
struct SettingsHost : TestHost {
  SettingsHost() : TestHost(kContent, registerGameTypes) {}
  engine::Audio& audio() { return engine().service<engine::Audio>(); }
  bool open(const std::string& scene) {
    if (!load(scene)) return false;
    // One frame after the load lets the scene start up before a test looks at its sounds or flags.
    step();
    return true;
  }
  // How loud the first sound of `clip` is heard; -1 when it does not play.
  float heard(const std::string& clip) {
    for (const engine::PlayingSound& s : audio().playing())
      if (s.clip == clip) return s.volume;
    // Below any real volume, so a sound that was stopped is told apart from one that plays on at
    // 0.
    return -1;
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Parsed from disk on each call, so it shows what was really written and not what SaveData holds
  // in memory.
  nlohmann::json progressFile() { return nlohmann::json::parse(fileText(dataDir() / "SavedGame.json")); }
};

// MenuA: the menu music at 0.6 on the music channel, a looping effect at 0.5.
constexpr float kMusic = 0.6f;
constexpr float kEffect = 0.5f;

TEST(SoundSettings, EachToggleFlipsItsFlagSavesAtOnceAndSilencesOnlyItsChannel) {
  struct Case {
    const char* toggle;
    const char* flag;
    // A pointer to the member lets one loop body check either flag, reading it as
    // Instance().*member.
    bool SaveData::*member;
    const char* silenced;
    const char* untouched;
    float untouchedVolume;
  };
  for (const Case& c : {Case{"Music", "isMusic", &SaveData::isMusic, "audio/menu.wav", "audio/tap.wav", kEffect},
                        Case{"Sound", "isSound", &SaveData::isSound, "audio/tap.wav", "audio/menu.wav", kMusic}}) {
    SCOPED_TRACE(c.toggle);
    SettingsHost host;
    ASSERT_TRUE(host.open("MenuA"));
    host.click("Canvas/OpenSettings");
    const std::string toggle = std::string("Canvas/Settings/") + c.toggle;
    EXPECT_TRUE(host.shown(toggle + "/On"));
    EXPECT_FALSE(host.shown(toggle + "/Off"));

    // The length of the play log before the first press. If it is unchanged after off and on, the
    // sound was muted and raised again, not stopped and replayed.
    const size_t started = host.audio().playLog().size();
    host.click(toggle);
    EXPECT_FALSE(SaveData::Instance().*c.member);
    EXPECT_EQ(host.progressFile()[c.flag], false) << "saved with the press";
    EXPECT_FLOAT_EQ(host.heard(c.silenced), 0) << "silent, still playing";
    EXPECT_FLOAT_EQ(host.heard(c.untouched), c.untouchedVolume);
    EXPECT_FALSE(host.shown(toggle + "/On"));
    EXPECT_TRUE(host.shown(toggle + "/Off"));

    host.click(toggle);
    EXPECT_TRUE(SaveData::Instance().*c.member);
    EXPECT_EQ(host.progressFile()[c.flag], true);
    EXPECT_GT(host.heard(c.silenced), 0) << "heard again without a restart of the sound";
    EXPECT_EQ(host.audio().playLog().size(), started) << "no sound was started again";
    EXPECT_TRUE(host.shown(toggle + "/On"));
  }
}

TEST(SoundSettings, TheSwitchesAreObeyedAfterARestart) {
  struct Case { bool music, sound; };
  // Both switches on is left out: that is how a fresh game begins, so it would not show that
  // anything was read back.
  for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", sound " + (c.sound ? "on" : "off"));
    const std::filesystem::path kept = testing_support::uniqueTempDir("sound-restart");
    {
      // The first host is gone at the end of this block, before the second is built, which stands
      // in for quitting and starting again.
      SettingsHost first;
      ASSERT_TRUE(first.open("MenuA"));
      first.click("Canvas/OpenSettings");
      if (!c.music) first.click("Canvas/Settings/Music");
      if (!c.sound) first.click("Canvas/Settings/Sound");
      // Copied out while the first host still lives, because each host has a data folder of its
      // own.
      std::filesystem::copy_file(first.dataDir() / "SavedGame.json", kept / "SavedGame.json");
    }
    SettingsHost second;
    // The file must be in place before the scene is opened, so that the first load of the second
    // run finds it.
    std::filesystem::copy_file(kept / "SavedGame.json", second.dataDir() / "SavedGame.json");
    ASSERT_TRUE(second.open("MenuA"));
    EXPECT_EQ(SaveData::Instance().isMusic, c.music);
    EXPECT_EQ(SaveData::Instance().isSound, c.sound);
    EXPECT_FLOAT_EQ(second.heard("audio/menu.wav"), c.music ? kMusic : 0);
    EXPECT_FLOAT_EQ(second.heard("audio/tap.wav"), c.sound ? kEffect : 0);
    second.click("Canvas/OpenSettings");
    EXPECT_EQ(second.shown("Canvas/Settings/Music/On"), c.music) << "the toggles show the flags read";
    EXPECT_EQ(second.shown("Canvas/Settings/Sound/Off"), !c.sound);
    std::filesystem::remove_all(kept);
  }
}

TEST(SoundSettings, EveryScreenStartAppliesTheSwitchesToItsOwnSounds) {
  SettingsHost host;
  ASSERT_TRUE(host.open("Studio"));  // a scene of its own music and a looping effect
  // Both must be heard at first, or the silence checked below would prove nothing.
  ASSERT_GT(host.heard("audio/studio.wav"), 0);
  ASSERT_GT(host.heard("audio/tap.wav"), 0);
  // The flag is set directly and not through a toggle, so nothing but startScreen() can carry it
  // over to the sounds.
  SaveData::Instance().isMusic = false;
  startScreen({.guard = std::nullopt, .ads = std::nullopt});
  EXPECT_FLOAT_EQ(host.heard("audio/studio.wav"), 0);
  EXPECT_FLOAT_EQ(host.heard("audio/tap.wav"), 1);
  SaveData::Instance().isMusic = true;
  SaveData::Instance().isSound = false;
  startScreen({.guard = std::nullopt, .ads = std::nullopt});
  // The second start has to work both ways at once: the music returns to its own volume while the
  // effect goes silent.
  EXPECT_FLOAT_EQ(host.heard("audio/studio.wav"), 0.5f);
  EXPECT_FLOAT_EQ(host.heard("audio/tap.wav"), 0);
}

}  // namespace
