#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/wave.h"

namespace bake {

/// Samples in -1..1 while they are being worked on.
using Signal = std::vector<float>;

float Peak(const Signal& signal);
/// The root mean square of the loudest `window` samples.
float Loudness(const Signal& signal, size_t window);
/// Scales `signal` to a loudness of `decibels` below full scale, and rounds off the peaks that would then clip.
void SetLoudness(Signal& signal, float decibels, size_t window);
/// Cuts `signal` to `length` and adds what was cut off to its start, so that it repeats without a seam.
void FoldIntoLoop(Signal& signal, size_t length);
engine::Wave ToWave(const Signal& signal, int rate, int channels);

}  // namespace bake
