#pragma once

#include <memory>
#include <vector>

#include "engine/audio/wave.h"

namespace engine {

/// The sound output, of which there is at most one. Without one the game runs the same, in silence.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Null when the machine has no sound device.
  static std::shared_ptr<Mixer> OpenDevice();
  /// An output that plays only as far as it is read back.
  static std::shared_ptr<Mixer> OpenLoopback();
  static std::shared_ptr<Mixer> Current();

  /// Mixes the next stretch of a loopback output, in mono.
  std::vector<float> ReadBack(float seconds);

 private:
  static std::shared_ptr<Mixer> Open(void* handle, std::vector<int> attributes);

  // The library's types cannot be declared ahead: their names differ between its versions.
  std::shared_ptr<void> device;
  std::shared_ptr<void> context;
};

/// Samples that have been handed to a mixer.
class SoundBuffer {
 public:
  /// The mixer keeps its own copy.
  SoundBuffer(const std::shared_ptr<Mixer>& mixer, const Wave::InPlace& wave);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer();

  /// False once its mixer has closed.
  bool IsAlive() const { return !mixer.expired(); }

 private:
  friend class Voice;

  std::weak_ptr<Mixer> mixer;
  unsigned id = 0;
};

/// One sounding of a buffer. It starts at its first Apply that is not paused, and is cut off when it is destroyed.
class Voice {
 public:
  struct Settings {
    bool operator==(const Settings&) const = default;

    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = true;
  };

  Voice(std::shared_ptr<SoundBuffer> buffer, float startSeconds);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const Settings& wanted);

 private:
  std::shared_ptr<SoundBuffer> buffer;
  unsigned id = 0;
  Settings settings;
};

}  // namespace engine
