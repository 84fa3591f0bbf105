// Which of the listener's two volumes a source's sounds follow: the player
// turns music and sound effects on and off separately.
//
//   { "type": "AudioSource", "fields": { "clip": "audio/music-menu.wav", "loop": true, "channel": "Music" } }
#pragma once

#include "engine/core/enum_info.h"

namespace engine {

enum class AudioChannel { Effects = 0, Music = 1 };

ENGINE_ENUM(AudioChannel, {{"Effects", 0}, {"Music", 1}})

inline constexpr int kAudioChannelCount = 2;

}  // namespace engine
