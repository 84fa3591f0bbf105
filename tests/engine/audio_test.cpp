// Sounds: clip lengths from file headers, and what plays, for how long and
// how loud, on the silent backend that tests and headless runs use.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_volume.h"
#include "engine/audio/sound_length.h"
#include "engine/core/engine.h"
#include "engine/engine_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as both RIFF and Ogg store their numbers: 16 becomes 10 00 00 00.
void putU32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void putU16(Bytes& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
// Tags go in without the terminating zero that the C string carries.
void putTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + std::strlen(tag)); }

// A case names only the fields it changes and leaves the rest at these defaults. C++ requires the
// named fields to follow the order of declaration, so moving one here can break the cases below.
struct WavShape {
  uint32_t rate = 22050;
  uint16_t channels = 1;
  uint16_t bits = 16;
  uint32_t frames = 0;
  uint32_t declaredDataBytes = 0;  // 0: the true size
  uint32_t extraChunkBytes = 0;    // an odd-sized chunk before the samples, >0 to add one
  bool withFormat = true;
};

Bytes makeWav(const WavShape& s) {
  // Bytes in one frame across all channels: stereo at 16 bits gives 2 * 16 / 8 = 4.
  const uint16_t block = uint16_t(s.channels * s.bits / 8);
  const uint32_t dataBytes = s.frames * block;
  Bytes b;
  putTag(b, "RIFF");
  putU32(b, 0);  // players ignore the RIFF size; so must we
  putTag(b, "WAVE");
  if (s.withFormat) {
    putTag(b, "fmt ");
    putU32(b, 16);
    putU16(b, 1);
    putU16(b, s.channels);
    putU32(b, s.rate);
    putU32(b, s.rate * block);
    putU16(b, block);
    putU16(b, s.bits);
  }
  if (s.extraChunkBytes) {
    putTag(b, "LIST");
    putU32(b, s.extraChunkBytes);
    // RIFF chunks are padded to an even length and the padding is not counted in the size. A chunk
    // of 7 is therefore written as 8 bytes, and a reader that skips just 7 would look for the next
    // tag one byte early.
    b.insert(b.end(), s.extraChunkBytes + (s.extraChunkBytes & 1), 'x');
  }
  putTag(b, "data");
  // A declared size other than 0 lets the header promise more than the file holds.
  putU32(b, s.declaredDataBytes ? s.declaredDataBytes : dataBytes);
  b.insert(b.end(), dataBytes, 0);
  return b;
}

// An Ogg stream as far as its headers go: a first page with the Vorbis
// identification packet, then a last page holding the total sample count.
Bytes makeOgg(uint32_t rate, uint64_t samples) {
  // Writes one page with a single segment. Its length is one byte and a segment of 255 would mean
  // that the packet continues, so a packet must stay below 255 bytes; the two used here have 30
  // and 40.
  auto page = [](Bytes& b, uint64_t granule, const Bytes& packet) {
    putTag(b, "OggS");
    b.push_back(0);  // version
    b.push_back(0);  // flags
    // The 64-bit sample position is written in two halves, the low one first.
    putU32(b, uint32_t(granule));
    putU32(b, uint32_t(granule >> 32));
    putU32(b, 1);  // serial
    putU32(b, 0);  // sequence
    putU32(b, 0);  // checksum
    b.push_back(1);
    b.push_back(uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  // The identification packet: type 1, the tag, a version, two channels and the rate. Fourteen
  // zero bytes fill it up to the 30 bytes such a packet has.
  Bytes id;
  id.push_back(1);
  putTag(id, "vorbis");
  putU32(id, 0);
  id.push_back(2);
  putU32(id, rate);
  id.insert(id.end(), 14, 0);
  Bytes b;
  page(b, 0, id);
  // The packet is only filler. The length comes from this page's position: 120000 samples at 48000
  // a second are 2.5 s.
  page(b, samples, Bytes(40, 0x55));
  return b;
}

TEST(SoundLengthTest, ReadsTheLengthFromTheHeader) {
  struct Case {
    const char* name;
    Bytes bytes;
    double seconds;
  };
  // Each length is frames over rate, such as 2000 / 8000 = 0.25. In the cut-off case the header
  // declares 0xFFFFFFFF bytes but 11025 * 2 = 22050 are there; at 44100 bytes a second that is 0.5
  // s.
  const Case cases[] = {
      {"mono 16-bit", makeWav({.rate = 22050, .frames = 4410}), 0.2},
      {"stereo 16-bit", makeWav({.rate = 44100, .channels = 2, .frames = 44100}), 1.0},
      {"8-bit", makeWav({.rate = 8000, .bits = 8, .frames = 2000}), 0.25},
      {"odd chunk before the samples", makeWav({.frames = 22050, .extraChunkBytes = 7}), 1.0},
      {"cut off: only the bytes there count", makeWav({.frames = 11025, .declaredDataBytes = 0xFFFFFFFF}), 0.5},
      {"ogg vorbis", makeOgg(48000, 120000), 2.5},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto seconds = soundLengthSeconds(c.bytes, error);
    ASSERT_TRUE(seconds) << c.name << ": " << error;
    EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.name;
  }
}

TEST(SoundLengthTest, RejectsWhatIsNotASound) {
  const Bytes wav = makeWav({});
  Bytes noVorbis = makeOgg(48000, 100);
  // The page header takes 28 bytes: 26 fixed ones, the segment count and one length. Index 28 is
  // thus the packet's first byte, the type that stands ahead of the letters.
  noVorbis[28] = 'x';  // the packet's "vorbis" tag
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"WAV without format", makeWav({.frames = 10, .withFormat = false})},
      {"WAV header only", Bytes(wav.begin(), wav.begin() + 12)},
      {"Ogg that is not Vorbis", noVorbis},
      {"zero rate", makeWav({.rate = 0, .frames = 10})},
  };
  // Every refusal must also give a reason. A zero rate has to be caught because the length is
  // found by dividing by it.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(soundLengthSeconds(c.bytes, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(AudioVolumeTest, MasterSourceAndScaleMultiplyAndMuteSilences) {
  struct Case {
    float master, source, scale;
    bool mute;
    float heard;
    int mixer;
  };
  // The mixer's scale ends at 128 and fractions are dropped: 0.5 * 0.8 = 0.4 is heard, and 0.4 *
  // 128 = 51.2 becomes 51. A product above 1 is heard as 1 and one below 0 as 0.
  const Case cases[] = {
      {1, 1, 1, false, 1, 128},      {0.5f, 0.8f, 1, false, 0.4f, 51},
      {1, 0.5f, 0.5f, false, 0.25f, 32}, {1, 1, 1, true, 0, 0},
      {0, 1, 1, false, 0, 0},        {2, 1.5f, 1, false, 1, 128},  // out of range is clamped
      {1, -1, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    const float heard = heardVolume(c.master, c.source, c.scale, c.mute);
    EXPECT_FLOAT_EQ(heard, c.heard) << c.master << " " << c.source << " " << c.scale << " " << c.mute;
    EXPECT_EQ(mixerVolume(heard), c.mixer) << heard;
  }
}

// What a device would be told, for the mirroring tests.
struct OutputCall {
  std::string what;
  int channel;
  float volume;
  // Volumes are compared exactly, which works because the mirroring test uses values such as 0.5
  // and 0.25 that a float holds without rounding.
  bool operator==(const OutputCall&) const = default;
};
// GoogleTest finds this by the argument's type and uses it to show a failed comparison as calls
// instead of raw bytes.
void PrintTo(const OutputCall& c, std::ostream* os) { *os << c.what << "(" << c.channel << ", " << c.volume << ")"; }

class RecordingOutput final : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<OutputCall>& calls) : calls_(calls) {}
  int start(AudioClip&, bool loop, float volume) override {
    // The call is recorded under the number about to be returned, so later lines about that
    // channel can be matched to its start.
    calls_.push_back({loop ? "loop" : "start", next_, volume});
    return next_++;
  }
  void stop(int channel) override { calls_.push_back({"stop", channel, 0}); }
  void setPaused(int channel, bool paused) override { calls_.push_back({paused ? "pause" : "resume", channel, 0}); }
  void setVolume(int channel, float volume) override { calls_.push_back({"volume", channel, volume}); }

 private:
  std::vector<OutputCall>& calls_;
  int next_ = 0;
};

// A fresh engine on a manual clock at 60 frames a second, with fixture
// sounds written into a content folder of its own.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : previousContent_(contentRoot()), content_(testing_support::uniqueTempDir("audio")) {
    setContentRoot(content_);
    std::filesystem::create_directories(content_ / "audio");
    writeSound("audio/short.wav", makeWav({.frames = 4410}));     // 0.2 s
    writeSound("audio/second.wav", makeWav({.frames = 22050}));   // 1 s
  }
  ~AudioTest() override {
    setContentRoot(previousContent_);
    std::filesystem::remove_all(content_);
  }

  void writeSound(const std::string& path, const Bytes& bytes) {
    std::ofstream(content_ / path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // A source on a live object, its clip set before it wakes.
  AudioSource& source(const std::string& clip, bool playOnAwake = false, bool loop = false) {
    GameObject& o = engine_.createObject("Speaker");
    // An inactive object does not wake its components, which leaves time to set the fields that
    // waking reads.
    o.setActive(false);
    AudioSource& s = o.addComponent<AudioSource>();
    s.clip = Asset<AudioClip>(clip);
    s.playOnAwake = playOnAwake;
    s.loop = loop;
    // With playOnAwake set this call starts the sound, so the source may already be playing when
    // it is returned.
    o.setActive(true);
    return s;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The cast is unchecked and relies on a default-constructed Engine having a manual clock.
      // Giving engine_ another clock would break it.
      static_cast<ManualClock&>(engine_.clock()).advance(1.0 / 60);
      engine_.step();
    }
  }

  Audio& audio() { return engine_.service<Audio>(); }

  std::filesystem::path previousContent_;
  std::filesystem::path content_;
  Engine engine_;
};

TEST_F(AudioTest, SilentOnAManualClock) { EXPECT_FALSE(audio().audible()); }

TEST_F(AudioTest, AClipStopsReportingAfterItsLength) {
  AudioSource& s = source("audio/short.wav");
  s.play();
  EXPECT_TRUE(s.isPlaying());
  frames(11);
  EXPECT_TRUE(s.isPlaying()) << "0.183 s heard of 0.2 s";
  // The twelfth frame brings the time to 12 / 60 = 0.2 s, the clip's 4410 / 22050, and reaching
  // the length is enough to end it.
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio().playLog(), std::vector<std::string>{"audio/short.wav"});
}

TEST_F(AudioTest, ASoundStartedDuringAFrameCountsFromTheNextOne) {
  AudioSource& s = source("audio/short.wav");
  // As a button click would, in the middle of a frame.
  const int handler = engine_.addStageHandler(Stage::Pointer, [&] { s.play(); });
  frames(1);
  // Without this the handler would start the clip afresh in every later frame.
  engine_.removeStageHandler(handler);
  // If the frame in which the sound began counted, these would make 12 frames and the clip would
  // already be over.
  frames(11);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayingTimeIsRealTimeNotGameTime) {
  AudioSource& s = source("audio/short.wav");
  engine_.time().timeScale = 0;  // the game's pause menu freezes game time, not the mixer
  s.play();
  // Twelve frames are 0.2 s on the clock while game time stands still, so a sound timed by game
  // time would still be playing.
  frames(12);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilStopped) {
  AudioSource& s = source("audio/short.wav", false, true);
  s.play();
  // Two seconds, or ten times the clip's length.
  frames(120);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(audio().playing().empty());
}

TEST_F(AudioTest, PlayRestartsTheClipFromItsBeginning) {
  AudioSource& s = source("audio/short.wav");
  s.play();
  frames(10);
  s.play();
  // Twenty frames in all are more than the 12 the clip lasts, so it can only be playing if the
  // second play began again from zero. The single entry below shows that the old sound was
  // replaced and not layered.
  frames(10);
  EXPECT_TRUE(s.isPlaying());
  ASSERT_EQ(audio().playing().size(), 1u);
  EXPECT_NEAR(audio().playing()[0].heardSeconds, 10 / 60.0, 1e-5);
}

TEST_F(AudioTest, AOneShotPlaysOverTheClipAndEndsByItself) {
  AudioSource& s = source("audio/second.wav", false, true);
  s.play();
  // The one-shot leaves the source's clip alone and does not take over its loop flag: 12 frames
  // later it has ended while the looping clip goes on.
  s.playOneShot(Asset<AudioClip>("audio/short.wav"), 0.5f);
  EXPECT_EQ(s.clip.path(), "audio/second.wav");
  ASSERT_EQ(audio().playing().size(), 2u);
  EXPECT_TRUE(audio().playing()[1].oneShot);
  EXPECT_FLOAT_EQ(audio().playing()[1].volume, 0.5f);
  frames(12);
  ASSERT_EQ(audio().playing().size(), 1u);
  EXPECT_EQ(audio().playing()[0].clip, "audio/second.wav");
  EXPECT_EQ(audio().playLog(), (std::vector<std::string>{"audio/second.wav", "audio/short.wav"}));
}

TEST_F(AudioTest, IsPlayingCoversOneShotsAndStopEndsThem) {
  AudioSource& s = source("");
  s.playOneShot(Asset<AudioClip>("audio/second.wav"));
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ADisabledSourcePlaysNothing) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> switchOff;
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource& s) { s.setEnabled(false); }},
      {"object inactive", [](AudioSource& s) { s.gameObject().setActive(false); }},
  };
  for (const Case& c : cases) {
    // Switching off is not undone, so each case needs a new source.
    AudioSource& s = source("audio/short.wav");
    c.switchOff(s);
    // Capturing starts after the switch-off, so the two lines counted below come from play and
    // playOneShot, one each.
    testing_support::LogCapture log;
    s.play();
    s.playOneShot(Asset<AudioClip>("audio/short.wav"));
    EXPECT_FALSE(s.isPlaying()) << c.name;
    EXPECT_EQ(log.lines.size(), 2u) << c.name;
    EXPECT_TRUE(log.contains("disabled source")) << c.name;
  }
  EXPECT_TRUE(audio().playLog().empty());
}

TEST_F(AudioTest, DisablingASourceStopsItsSounds) {
  AudioSource& s = source("audio/short.wav", false, true);
  s.play();
  s.playOneShot(Asset<AudioClip>("audio/second.wav"));
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // An empty list shows that the loop and the one-shot were really ended, not just left out of
  // isPlaying.
  EXPECT_TRUE(audio().playing().empty());
}

TEST_F(AudioTest, ADestroyedSourcesSoundsEnd) {
  AudioSource& s = source("audio/short.wav", false, true);
  s.play();
  // The reference must not be used once its object is destroyed, so the check after the frames
  // asks the service and not the source.
  engine_.destroy(s.gameObject());
  frames(2);
  EXPECT_TRUE(audio().playing().empty());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  AudioSource& s = source("audio/short.wav", true);
  EXPECT_TRUE(s.isPlaying());
  s.setEnabled(false);
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  // The log counts starts and not clips: one from waking and one from being enabled again.
  EXPECT_EQ(audio().playLog().size(), 2u);

  AudioSource& quiet = source("audio/short.wav", false);
  EXPECT_FALSE(quiet.isPlaying());
  // Begun only now, so that nothing logged for the earlier sources counts here.
  testing_support::LogCapture log;
  AudioSource& oneShotsOnly = source("", true);
  EXPECT_FALSE(oneShotsOnly.isPlaying());
  EXPECT_TRUE(log.lines.empty()) << "a source without a clip waking is not a mistake";
}

TEST_F(AudioTest, TheGlobalPauseHoldsWhatIsLeftOfASound) {
  AudioSource& s = source("audio/short.wav");
  s.play();
  // Six frames use up 0.1 s of the 0.2 s. The 60 paused frames must add nothing, so the sound
  // lasts exactly six frames more, checked as five and then one.
  frames(6);
  audio().setPaused(true);
  frames(60);
  EXPECT_TRUE(s.isPlaying()) << "still playing: it carries on after the pause";
  EXPECT_NEAR(audio().playing().at(0).heardSeconds, 0.1, 1e-5);
  audio().setPaused(false);
  frames(5);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, APausedSourceIsNotPlayingAndResumesWhereItWas) {
  AudioSource& s = source("audio/short.wav");
  s.play();
  frames(6);
  s.pause();
  // Differs from the global pause, during which a source still reports that it is playing.
  EXPECT_FALSE(s.isPlaying());
  frames(60);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  frames(6);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, VolumeMuteAndMasterActOnWhatIsPlaying) {
  AudioSource& s = source("audio/second.wav", false, true);
  s.volume = 0.8f;
  s.play();
  // Set after play, so the volume has to follow later changes: 0.8 * 0.5 = 0.4.
  audio().setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(audio().playing().at(0).volume, 0.4f);
  // No frame runs before the check, so playing() must work from the source's present fields and
  // not from a value stored at the start.
  s.mute = true;
  EXPECT_FLOAT_EQ(audio().playing().at(0).volume, 0);
  EXPECT_TRUE(s.isPlaying()) << "a muted source still plays, unheard";
}

TEST_F(AudioTest, AMissingOrBrokenClipLogsAndPlaysNothing) {
  writeSound("audio/broken.wav", Bytes{'n', 'o', 'p', 'e'});
  // Both ways of playing are tried on each clip, and what is logged must name the clip's path.
  for (const char* clip : {"audio/missing.wav", "audio/broken.wav"}) {
    testing_support::LogCapture log;
    AudioSource& s = source(clip);
    s.play();
    s.playOneShot(Asset<AudioClip>(clip));
    EXPECT_FALSE(s.isPlaying()) << clip;
    EXPECT_TRUE(log.contains(clip)) << clip;
  }
  EXPECT_TRUE(audio().playLog().empty());
  frames(1);  // and the frames go on
}

TEST_F(AudioTest, TheOutputMirrorsWhatPlays) {
  std::vector<OutputCall> calls;
  // On a manual clock no device is opened, so the recorder is handed over directly.
  audio().setOutput(std::make_unique<RecordingOutput>(calls));
  AudioSource& s = source("audio/short.wav");
  s.volume = 0.5f;
  s.play();
  audio().setPaused(true);
  s.playOneShot(Asset<AudioClip>("audio/short.wav"));  // held: starts when the pause ends
  audio().setPaused(false);
  // A plain field, so the change reaches the output during the next frame, once for each of the
  // two channels.
  s.volume = 0.25f;
  // The first sound was paused before any frame had run, so both have their full 0.2 s left and
  // stop in the same frame.
  frames(12);
  // The held one-shot is absent during the pause and starts on channel 1 after channel 0 has
  // resumed. Volume appears only when it changes, not once a frame.
  const std::vector<OutputCall> expected = {
      {"start", 0, 0.5f},   {"pause", 0, 0},       {"resume", 0, 0}, {"start", 1, 0.5f},
      {"volume", 0, 0.25f}, {"volume", 1, 0.25f},  {"stop", 0, 0},   {"stop", 1, 0},
  };
  EXPECT_EQ(calls, expected);
}

TEST(AudioRegistrationTest, SceneFilesCanNameAudioSource) {
  // The registry is reached without an engine, so this test does without the class above.
  registerEngineTypes();
  EXPECT_NE(registry().find("AudioSource"), nullptr);
}

}  // namespace
