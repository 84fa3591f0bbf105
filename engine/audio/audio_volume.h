// How loud a sound is heard: the master volume times its source's volume
// times a one-shot's own scale, each clamped to 0..1; a muted source is
// silent whatever its volume.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline float heardVolume(float master, float source, float oneShotScale, bool mute) {
  if (mute) return 0;
  auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
  return unit(master) * unit(source) * unit(oneShotScale);
}

// SDL_mixer's channel volume scale.
constexpr int kMixerMaxVolume = 128;

inline int mixerVolume(float heard) {
  if (!(heard > 0)) return 0;  // NaN too
  return static_cast<int>(std::lround(std::min(heard, 1.0f) * kMixerMaxVolume));
}

}  // namespace engine
