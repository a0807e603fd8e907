#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound as 16-bit samples, the channels interleaved.
struct Wave {
  /// Reads the plain WAV layout that Encode writes, and throws on any other.
  static Wave Decode(std::string_view file);
  std::string Encode() const;
  float Seconds() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(rate); }

  int rate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
};

}  // namespace engine
