#pragma once

#include <vector>

#include "engine/audio/wave.h"
#include "engine/reflect/type.h"

namespace bake {

/// A sound as layers for the synthesiser. docs/content.md explains the fields.
struct Patch {
  enum class Waveform { Sine, Triangle, Saw, Square, Bell, Noise, Crackle };
  enum class Filter { None, Low, Band, High };

  struct Wobble {
    static void Describe(engine::Type<Wobble>& type);

    float rate = 0;
    float depth = 0;
  };

  struct Modulator {
    static void Describe(engine::Type<Modulator>& type);

    float ratio = 1;
    float depth = 0;
  };

  struct Layer {
    static void Describe(engine::Type<Layer>& type);

    Waveform wave = Waveform::Sine;
    float at = 0;
    float length = 0;
    float attack = 0.002f;
    float decay = 2.5f;
    float gain = 1;
    std::vector<float> pitch = {440};
    Modulator fm;
    Wobble vibrato;
    Wobble tremolo;
    Filter filter = Filter::None;
    std::vector<float> cutoff = {1000};
    float resonance = 0.7f;
    std::vector<float> notes = {0};
    float step = 0;
  };

  static void Describe(engine::Type<Patch>& type);

  /// The same samples every time. Throws on a value that cannot sound.
  engine::Wave Render() const;

  float level = -18;
  float drive = 0;
  float room = 0;
  float loop = 0;
  std::vector<Layer> layers;
};

}  // namespace bake
