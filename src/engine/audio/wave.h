#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound as 16-bit samples, the channels interleaved.
struct Wave {
  /// The samples of a file, read in place, so that a long piece of music is not copied on its way to the mixer. It
  /// lasts as long as the file's text.
  struct InPlace {
    float Seconds() const;

    int rate = 44100;
    int channels = 1;
    /// The samples' bytes, as the file holds them.
    std::string_view data;
  };

  /// Reads the plain WAV layout that Encode writes, and throws on any other.
  static InPlace Read(std::string_view file);
  /// How long the file lasts by its header, which is the first `kHeaderBytes` of it. Throws where they are no header
  /// of that layout.
  static float DeclaredSeconds(std::string_view header);
  static constexpr size_t kHeaderBytes = 44;
  static Wave Decode(std::string_view file);
  std::string Encode() const;
  float Seconds() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(rate); }

  int rate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
};

}  // namespace engine
