/*
 * Holds the level, loop and conversion steps that finish a signal, with SetLoudness meant to run
 * before ToWave because it keeps samples within range.
 */
#include "audio/samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.92f;

// Leaves samples up to 0.6 alone and bends larger ones smoothly towards 0.92: 1.0 becomes about
// 0.87.
float RoundOff(float sample) {
  const float excess = std::abs(sample) - kKnee;
  constexpr float kRoom = kCeiling - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(const Signal& signal, size_t window) {
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i];
    // Slides the window by dropping the square that has left it. A signal shorter than the window
    // counts as if padded with silence.
    if (i >= window) energy -= signal[i - window] * signal[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void SetLoudness(Signal& signal, float decibels, size_t window) {
  const float loudness = Loudness(signal, window);
  // Written as a negation so that NaN fails too.
  if (!(loudness > 1e-5f)) throw std::runtime_error("the result is silent");
  const float gain = std::pow(10.0f, decibels / 20) / loudness;
  for (float& sample : signal) sample = RoundOff(sample * gain);
}

void FoldIntoLoop(Signal& signal, size_t length) {
  // Tails longer than the loop wrap repeatedly: with length 4, samples 4 and 8 both land on 0.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

engine::Wave ToWave(const Signal& signal, int rate, int channels) {
  engine::Wave wave{rate, channels};
  wave.samples.reserve(signal.size());
  for (float sample : signal) wave.samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  return wave;
}

}  // namespace bake
