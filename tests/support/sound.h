#pragma once

#include <cmath>
#include <span>

#include "engine/assets/content.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wave.h"

namespace engine {

/// Lays a sine at half of full scale over the clip of that name.
inline void MountTone(const std::string& name, float frequency, float seconds) {
  Wave wave;
  for (int i = 0; i < Round(seconds * static_cast<float>(wave.rate)); ++i) {
    wave.samples.push_back(static_cast<int16_t>(INT16_MAX / 2 * std::sin(2.0 * kPi * frequency * i / wave.rate)));
  }
  Content::Mount("audio/" + name + ".wav", wave.Encode());
}

/// How loud such a tone is in a stretch of the mixed output: 1 at full volume.
inline float ToneLevel(std::span<const float> mixed, float frequency) {
  double sine = 0, cosine = 0;
  for (size_t i = 0; i < mixed.size(); ++i) {
    const double angle = 2.0 * kPi * frequency * static_cast<double>(i) / Mixer::kLoopbackRate;
    sine += mixed[i] * std::sin(angle);
    cosine += mixed[i] * std::cos(angle);
  }
  return static_cast<float>(4 * std::hypot(sine, cosine) / static_cast<double>(mixed.size()));
}

}  // namespace engine
