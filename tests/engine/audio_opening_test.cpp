// The sound device is looked for on a worker thread: sounds started before
// it opens play silently by the same decisions, and when it opens the music
// is heard while an effect half over stays silent.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "tests/support/test_host.h"

using namespace engine;

namespace {

// Silence of `frames` 16-bit mono samples at 22050 Hz.
void writeWav(const std::filesystem::path& file, uint32_t frames) {
  std::string b;
  // RIFF numbers are little-endian, so the low byte goes first whatever the machine: 22050 is
  // 0x5622 and is written as 22 56 00 00.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(char(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { b.push_back(char(v)); b.push_back(char(v >> 8)); };
  b += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36, plus 2
  // bytes for each sample.
  u32(36 + frames * 2);
  b += "WAVEfmt ";
  // Sixteen bytes of format follow: PCM, one channel, the rate, 44100 bytes a second, 2 bytes per
  // frame and 16 bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(22050 * 2);
  u16(2);
  u16(16);
  b += "data";
  u32(frames * 2);
  b.append(frames * 2, '\0');
  std::ofstream(file, std::ios::binary) << b;
}

// What a device is told, as one line per call.
class ToldOutput final : public AudioOutput {
 public:
  // Both arguments are kept by reference or pointer, so they must outlive the output. A null
  // destroyed means that nobody asks when the output is closed.
  ToldOutput(std::vector<std::string>& told, std::atomic<bool>* destroyed = nullptr)
      : told_(told), destroyed_(destroyed) {}
  ~ToldOutput() override {
    if (destroyed_) *destroyed_ = true;
  }
  // Channels are numbered from 0 in the order of starting and are not reused, so "stop 1" in a
  // test means the second sound that reached the device.
  int start(AudioClip& clip, bool loop, float) override {
    told_.push_back((loop ? "loop " : "start ") + clip.file().filename().string());
    return next_++;
  }
  void stop(int channel) override { told_.push_back("stop " + std::to_string(channel)); }
  void setPaused(int channel, bool paused) override {
    told_.push_back((paused ? "pause " : "resume ") + std::to_string(channel));
  }
  void setVolume(int, float) override {}

 private:
  std::vector<std::string>& told_;
  std::atomic<bool>* destroyed_;
  int next_ = 0;
};

// Info lines and above written while it lives.
struct InfoLog {
  InfoLog() {
    // The listener holds this, so the object must stay where it is until its destructor removes
    // the listener. Each text is copied into a string because a view need not outlive the call.
    id = addLogListener([this](LogLevel level, std::string_view text) {
      if (level >= LogLevel::Info) lines.emplace_back(text);
    });
  }
  ~InfoLog() { removeLogListener(id); }
  bool contains(const std::string& part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  int id;
  std::vector<std::string> lines;
};

// The content root is set outside any engine, so the old one is remembered and put back for the
// tests that follow.
class AudioOpeningTest : public ::testing::Test {
 protected:
  AudioOpeningTest() : previousContent_(contentRoot()), content_(testing_support::uniqueTempDir("audio-opening")) {
    setContentRoot(content_);
    std::filesystem::create_directories(content_ / "audio");
    writeWav(content_ / "audio" / "music.wav", 22050 * 2);  // 2 s
    writeWav(content_ / "audio" / "snip.wav", 22050);       // 1 s
    writeWav(content_ / "audio" / "tap.wav", 2205);         // 0.1 s
  }
  ~AudioOpeningTest() override {
    setContentRoot(previousContent_);
    std::filesystem::remove_all(content_);
  }

  AudioSource& source(Engine& engine, const std::string& clip, bool loop) {
    GameObject& o = engine.createObject("Speaker");
    AudioSource& s = o.addComponent<AudioSource>();
    s.clip = Asset<AudioClip>(clip);
    s.loop = loop;
    return s;
  }

  void frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) {
      // Only a manual clock needs pushing, by 1/60 s a frame; a wall clock moves by itself, so the
      // same helper serves both kinds.
      if (auto* manual = dynamic_cast<ManualClock*>(&engine.clock())) manual->advance(1.0 / 60);
      engine.step();
    }
  }

  std::filesystem::path previousContent_;
  std::filesystem::path content_;
};

TEST_F(AudioOpeningTest, ADeviceThatOpensLateHearsTheMusicButNoEffectHalfOver) {
  std::vector<std::string> told;  // outlives the engine, whose end stops the music
  Engine engine;
  Audio& audio = engine.service<Audio>();
  // The promise lets the test choose the moment the worker finds its device. A shared future is
  // used because it can be copied along with the lambda, which a plain one cannot.
  std::promise<void> deviceFound;
  std::shared_future<void> found = deviceFound.get_future().share();
  audio.openInBackground([&told, found](std::string&) {
    found.wait();
    return std::make_unique<ToldOutput>(told);
  });

  AudioSource& music = source(engine, "audio/music.wav", true);
  AudioSource& snip = source(engine, "audio/snip.wav", false);
  music.play();
  snip.play();
  // Six frames are 0.1 s, so the one-second effect has begun and has 0.9 s left when the device
  // comes.
  frames(engine, 6);
  EXPECT_TRUE(audio.opening());
  EXPECT_FALSE(audio.audible());
  EXPECT_TRUE(music.isPlaying() && snip.isPlaying()) << "silent, but playing by the same decisions";

  deviceFound.set_value();
  // This waits for the worker only. The device is put to use by the next step of the engine.
  audio.waitForOpening();
  EXPECT_FALSE(audio.audible()) << "taken up at the end of a frame, on this thread";
  AudioSource& tap = source(engine, "audio/tap.wav", false);
  tap.play();  // in the frame the device comes: not heard yet, so heard from its start
  frames(engine, 1);
  EXPECT_TRUE(audio.audible());
  EXPECT_FALSE(audio.opening());
  // The music gets channel 0 and the tap channel 1. The half-played effect gets none, so its end
  // later sends no stop.
  EXPECT_EQ(told, (std::vector<std::string>{"loop music.wav", "start tap.wav"}));
  EXPECT_TRUE(snip.isPlaying()) << "the effect still counts, unheard, to its end";

  // Sixty more frames make 67 for the effect, past its 60, and are far more than the 6 the tap
  // lasts. The music loops on.
  frames(engine, 60);
  EXPECT_FALSE(snip.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(told, (std::vector<std::string>{"loop music.wav", "start tap.wav", "stop 1"}))
      << "only what reached the device is stopped on it";
}

TEST_F(AudioOpeningTest, APausedSoundReachesALateDeviceWhenItResumesOnlyIfItHadNotBegun) {
  std::vector<std::string> told;
  Engine engine;
  Audio& audio = engine.service<Audio>();
  // Not looped, unlike the music in the test above, so once begun it counts as a sound half over
  // and is not handed to a late device.
  AudioSource& halfHeard = source(engine, "audio/music.wav", false);
  halfHeard.play();
  frames(engine, 3);
  audio.setPaused(true);
  AudioSource& held = source(engine, "audio/snip.wav", false);
  held.play();  // started during the pause: it begins when the pause ends
  frames(engine, 2);
  audio.openInBackground([&told](std::string&) { return std::make_unique<ToldOutput>(told); });
  audio.waitForOpening();
  // The frame lets the engine take up the device while the pause still holds.
  frames(engine, 1);
  EXPECT_TRUE(told.empty()) << "nothing starts during the pause";
  audio.setPaused(false);
  // No frame runs after the pause ends, so setPaused itself must start the held sound.
  EXPECT_EQ(told, std::vector<std::string>{"start snip.wav"});
  EXPECT_TRUE(halfHeard.isPlaying() && held.isPlaying());
}

TEST_F(AudioOpeningTest, AProbeThatFindsNoDeviceIsLoggedAndTheSoundsGoOnSilently) {
  const struct {
    const char* name;
    Audio::OutputOpener open;
    const char* logged;
  } cases[] = {
      {"no device", [](std::string& error) -> std::unique_ptr<AudioOutput> {
         error = "ALSA: no card";
         return nullptr;
       }, "audio: no sound device (ALSA: no card), sounds play silently"},
      {"no reason given", [](std::string&) -> std::unique_ptr<AudioOutput> { return nullptr; },
       "audio: no sound device (no reason given)"},
      {"the probe throws", [](std::string&) -> std::unique_ptr<AudioOutput> {
         throw std::runtime_error("driver crashed");
       }, "audio: no sound device (driver crashed)"},
  };
  // Each case gets a new engine, so no outcome of an earlier probe carries over. For the opener
  // that throws, the exception's text takes the place of the reason.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    Audio& audio = engine.service<Audio>();
    AudioSource& music = source(engine, "audio/music.wav", true);
    music.play();
    // Listening starts before the probe, so the line is caught whichever thread writes it.
    InfoLog log;
    audio.openInBackground(c.open);
    audio.waitForOpening();
    frames(engine, 1);
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_FALSE(audio.audible());
    EXPECT_FALSE(audio.opening());
    EXPECT_TRUE(music.isPlaying());
    // One more frame shows that the engine goes on after the failed probe.
    frames(engine, 1);
  }
}

TEST_F(AudioOpeningTest, EndingWhileTheProbeRunsWaitsForItAndClosesWhatItOpened) {
  // The worker thread writes this flag and the output's destructor may run on another thread,
  // hence the atomics. They and told sit outside the inner scope so that they outlive the engine.
  std::atomic<bool> probeOver = false;
  std::atomic<bool> outputClosed = false;
  std::vector<std::string> told;
  {
    Engine engine;
    engine.service<Audio>().openInBackground([&](std::string&) {
      // The pause keeps the probe busy while the engine goes out of scope. No frame is ever run,
      // so the output is never taken up and has to be closed by the shutdown.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      probeOver = true;
      return std::make_unique<ToldOutput>(told, &outputClosed);
    });
  }
  EXPECT_TRUE(probeOver) << "the service ended before its worker";
  EXPECT_TRUE(outputClosed) << "a device opened too late to be taken up is closed";
}

TEST_F(AudioOpeningTest, OnlyTheWallClockLooksForADeviceAndOnlyOnceAFrameIsOver) {
  Engine manual;
  Audio& silent = manual.service<Audio>();
  frames(manual, 3);
  EXPECT_FALSE(silent.opening()) << "a manual clock never opens a device";
  EXPECT_FALSE(silent.audible());

  // The real mixer: whether this machine has a sound card or not, the probe
  // starts at the end of the first frame and its outcome is known after it.
  Engine wall(std::make_unique<WallClock>());
  Audio& audio = wall.service<Audio>();
  EXPECT_FALSE(audio.opening()) << "nothing is probed before a frame has been drawn";
  InfoLog log;
  frames(wall, 1);
  // This holds for a very quick probe only if opening() stays true until a later frame has taken
  // up the outcome.
  EXPECT_TRUE(audio.opening());
  audio.waitForOpening();
  frames(wall, 1);
  EXPECT_FALSE(audio.opening());
  EXPECT_TRUE(audio.audible() || log.contains("audio: no sound device (")) << "neither a device nor a reason";
}

}  // namespace
