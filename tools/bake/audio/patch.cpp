/*
 * Renders a patch to a mono wave by synthesising its layers and treating their sum as one sound.
 * Patch::Render checks a layer, then AddLayer renders its notes one by one with RenderNote and
 * adds them to the mix. Within a note, an oscillator feeds a filter, and tremolo and envelope
 * shape the result sample by sample, so both objects carry state and must be called once per
 * sample in order. Saturation, room, trimming, looping and loudness follow on the whole mix, and
 * their order matters.
 */
#include "audio/patch.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "audio/samples.h"
#include "engine/core/math.h"

namespace bake {

void Patch::Wobble::Describe(engine::Type<Wobble>& type) { type.Fields<&Wobble::rate, &Wobble::depth>(); }

void Patch::Modulator::Describe(engine::Type<Modulator>& type) { type.Fields<&Modulator::ratio, &Modulator::depth>(); }

void Patch::Layer::Describe(engine::Type<Layer>& type) {
  type.Fields<&Layer::wave, &Layer::at, &Layer::length, &Layer::attack, &Layer::decay, &Layer::gain, &Layer::pitch,
              &Layer::fm, &Layer::vibrato, &Layer::tremolo, &Layer::filter, &Layer::cutoff, &Layer::resonance,
              &Layer::notes, &Layer::step>();
}

void Patch::Describe(engine::Type<Patch>& type) {
  type.Fields<&Patch::level, &Patch::drive, &Patch::room, &Patch::loop, &Patch::layers>();
}

namespace {

using engine::kPi;
using Layer = Patch::Layer;

constexpr int kRate = 44100;
constexpr float kMaxSeconds = 20;
constexpr float kReleaseSeconds = 0.008f;
/// About the time over which the ear sums up a sound's loudness.
constexpr float kLoudnessSeconds = 0.1f;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }
// Takes whole cycles, not radians: 0.25 gives 1 and 0.5 gives 0.
float Turn(double cycles) { return static_cast<float>(std::sin(2 * kPi * cycles)); }
float Interval(float semitones) { return std::exp2(semitones / 12); }

/// Glides through evenly spaced frequencies, at an even pace to the ear.
float Glide(const std::vector<float>& points, float progress) {
  // Needs at least one point, and all above 0, which Check sees to. Between 100 and 400 at
  // progress 0.5 the place is 0.5 and the result 100 * 4^0.5 = 200. A single point gives a
  // constant, as `to` is held at the last index.
  const float place = progress * static_cast<float>(points.size() - 1);
  const auto from = static_cast<size_t>(place);
  const size_t to = std::min(from + 1, points.size() - 1);
  return points[from] * std::pow(points[to] / points[from], place - static_cast<float>(from));
}

class Oscillator {
 public:
  Oscillator(const Layer& layer, unsigned seed) : wave(layer.wave), fm(layer.fm), random(seed) {}

  float Next(float frequency, float progress) {
    const float step = frequency / kRate;
    // The phase is summed rather than computed from the time, so that a gliding frequency bends
    // the wave without jumps.
    cycles += step;
    // The modulation depth is in radians, hence the division by 2 pi, and it fades to nothing by
    // the end of the note.
    const double bent = cycles + fm.depth * (1 - progress) * Turn(cycles * fm.ratio) / (2 * kPi);
    switch (wave) {
      case Patch::Waveform::Sine:
        return Turn(bent);
      case Patch::Waveform::Triangle:
        // The shift by 0.75 brings it in step with the sine: 0 at cycle 0, 1 at 0.25 and -1 at
        // 0.75.
        return 4 * std::abs(Fraction(bent + 0.75) - 0.5f) - 1;
      case Patch::Waveform::Saw:
        return Saw(bent, step);
      case Patch::Waveform::Square:
        // Two saws half a cycle apart cancel each other's slope: at 0.25 they are -0.5 and 0.5,
        // which leaves -1. Both jumps keep the smoothing of Saw.
        return Saw(bent, step) - Saw(bent + 0.5, step);
      case Patch::Waveform::Bell:
        return Bell(bent, step, progress);
      case Patch::Waveform::Noise:
        return Noise();
      case Patch::Waveform::Crackle:
        return Crackle();
    }
    return 0;
  }

 private:
  static float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }

  /// The jump is spread over two samples, which keeps high notes from aliasing.
  static float Saw(double cycles, float step) {
    const float phase = Fraction(cycles);
    // `after` is above 0 only within one step past the jump and `before` only within one step
    // ahead of it. At phase 0 the sum is -1 + 1 = 0, midway between the two ends.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
  }

  /// The modes of struck metal; the higher ones die first.
  static float Bell(double cycles, float step, float progress) {
    constexpr std::array kModes = {1.0f, 1.51f, 2.76f, 4.07f, 5.4f, 8.93f};
    float sum = 0;
    for (float mode : kModes) {
      // Leaves out modes at or above 0.4 of the sample rate, 17640 Hz, which would come close to
      // folding back as false tones. At 2000 Hz the mode 8.93 would lie at 17860 Hz and is
      // dropped, while 5.4 stays.
      if (mode * step < 0.4f) sum += Turn(cycles * mode) * std::exp((1 - mode) * progress) / std::sqrt(mode);
    }
    return sum;
  }

  float Noise() { return static_cast<float>(random() % 65536) / 32768 - 1; }

  float Crackle() {
    constexpr unsigned kPopsPerSecond = 90;
    // A sample starts a pop with a chance of 90 in 44100, so about 90 begin in a second. Otherwise
    // the last one fades by 1% a sample, halving in about 69.
    pop = random() % kRate < kPopsPerSecond ? Noise() : pop * 0.99f;
    return pop * Noise();
  }

  Patch::Waveform wave;
  Patch::Modulator fm;
  std::mt19937 random;
  double cycles = 0;
  float pop = 0;
};

/// A state-variable filter, which stays stable while its cutoff sweeps.
class SweptFilter {
 public:
  SweptFilter(Patch::Filter kind, float resonance) : kind(kind), damping(1 / resonance) {}

  float Next(float input, float cutoff) {
    if (kind == Patch::Filter::None) return input;
    // The tangent grows without bound towards half the sample rate, so the cutoff is held at 0.45
    // of it, 19845 Hz.
    const float g = std::tan(kPi * std::min(cutoff / kRate, 0.45f));
    // Solves for the high output using the input of this very sample, and the band and low outputs
    // follow from it. The two states must be updated only after all three are known.
    const float high = (input - (damping + g) * bandState - lowState) / (1 + g * (g + damping));
    const float band = g * high + bandState;
    const float low = g * band + lowState;
    bandState = band + g * high;
    lowState = low + g * band;
    return kind == Patch::Filter::Low ? low : kind == Patch::Filter::Band ? band : high;
  }

 private:
  Patch::Filter kind;
  float damping;
  float bandState = 0;
  float lowState = 0;
};

// Rises in a straight line, then falls as a power of the time left. The attack must lie above 0
// and below the length, or a division by 0 follows. With length 4, attack 1, decay 0 and a loop of
// 3, the gain 0.25 at time 0.25 meets 0.75 from the folded time 3.25, which adds up to 1.
float Envelope(const Layer& layer, float time) {
  if (time < layer.attack) return time / layer.attack;
  const float left = layer.length - time;
  // Without a decay the fall mirrors the attack, so that the two ends of a loop overlap evenly.
  const float release = layer.decay == 0 ? layer.attack : kReleaseSeconds;
  return std::pow(left / (layer.length - layer.attack), layer.decay) * std::min(1.0f, left / release);
}

/// Peaks at 1, so that a layer's gain means the same whatever its filter takes away.
Signal RenderNote(const Layer& layer, float semitones, unsigned seed) {
  Oscillator oscillator(layer, seed);
  SweptFilter filter(layer.filter, layer.resonance);
  Signal note(Samples(layer.length));
  for (size_t i = 0; i < note.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float progress = time / layer.length;
    const float bend = Interval(semitones + layer.vibrato.depth * Turn(time * layer.vibrato.rate));
    // The bend moves pitch and cutoff alike, so the filter keeps its place relative to the note.
    const float raw = oscillator.Next(Glide(layer.pitch, progress) * bend, progress);
    // Starts at full gain and dips to 1 - depth, so tremolo never makes a note louder.
    const float tremolo = 1 - layer.tremolo.depth * (0.5f - 0.5f * Turn(time * layer.tremolo.rate + 0.25));
    note[i] = filter.Next(raw, Glide(layer.cutoff, progress) * bend) * tremolo * Envelope(layer, time);
  }
  // The lower bound keeps a silent note from being divided by 0.
  const float peak = std::max(Peak(note), 1e-9f);
  for (float& sample : note) sample /= peak;
  return note;
}

void AddLayer(Signal& mix, const Layer& layer, unsigned seed) {
  float start = layer.at;
  for (float semitones : layer.notes) {
    // A new seed per note keeps the noise of simultaneous notes from being identical.
    const Signal note = RenderNote(layer, semitones, seed++);
    const size_t offset = Samples(start);
    mix.resize(std::max(mix.size(), offset + note.size()));
    for (size_t i = 0; i < note.size(); ++i) mix[offset + i] += note[i] * layer.gain;
    // A step of 0 sounds the notes together as a chord; 0.1 starts them a tenth of a second apart.
    start += layer.step;
  }
}

void Saturate(Signal& signal, float drive) {
  // Scaling by the peak makes the drive independent of how many layers were summed: the loudest
  // sample always ends at tanh(drive), about 0.76 for a drive of 1.
  const float gain = drive / Peak(signal);
  for (float& sample : signal) sample = std::tanh(sample * gain);
}

/// A stone room: damped echoes of unrelated lengths, smeared by all-pass filters.
void AddRoom(Signal& signal, float amount) {
  const float ringSeconds = 0.3f + 2 * amount;
  // Adds silence for the echoes to ring into, before `wet` takes its size from the signal.
  signal.resize(signal.size() + Samples(ringSeconds));
  Signal wet(signal.size());
  for (size_t delay : {1117, 1277, 1423, 1559, 1693, 1871}) {
    // Chosen so that an echo falls to a thousandth, or -60 dB, in `ringSeconds` whatever its
    // delay. An amount of 0.5 rings for 1.3 seconds, and the delay of 1117 samples then keeps
    // about 0.87 per pass.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / kRate / ringSeconds);
    Signal line(delay);
    float damped = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
      wet[i] += line[i % delay];
      // The running average dulls the echo a little more on each pass. The line is a ring buffer,
      // so the slot must be read before the next statement overwrites it.
      damped += 0.5f * (line[i % delay] - damped);
      line[i % delay] = signal[i] + damped * feedback;
    }
  }
  for (size_t delay : {557, 341, 113}) {
    Signal line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      const float stored = wet[i] + 0.5f * line[i % delay];
      wet[i] = line[i % delay] - 0.5f * stored;
      line[i % delay] = stored;
    }
  }
  for (size_t i = 0; i < signal.size(); ++i) signal[i] += wet[i] * amount * 0.3f;
}

void TrimSilence(Signal& signal) {
  // A wholly silent signal has a threshold of 0 and is left as it is.
  const float silence = Peak(signal) * 0.001f;
  while (!signal.empty() && std::abs(signal.back()) < silence) signal.pop_back();
}

void Check(const Layer& layer, size_t index) {
  const auto require = [&](bool holds, std::string_view rule) {
    // The message reads like "layers[2].decay must not be negative", which points to the field in
    // the patch.
    if (!holds) throw std::runtime_error(fmt::format("layers[{}].{}", index, rule));
  };
  const auto areFrequencies = [](const std::vector<float>& points) {
    // The test for emptiness must come first, since an empty range has no minimum.
    return !points.empty() && std::ranges::min(points) > 0;
  };
  require(layer.length > 0 && layer.length < kMaxSeconds, "length must be a few seconds at most, and above 0");
  require(layer.attack > 0 && layer.attack < layer.length, "attack must lie between 0 and the length");
  require(layer.at >= 0 && layer.at < kMaxSeconds, "at must be a few seconds at most, and not negative");
  require(layer.step >= 0 && layer.step < kMaxSeconds, "step must be a few seconds at most, and not negative");
  require(layer.decay >= 0, "decay must not be negative");
  require(layer.resonance > 0, "resonance must be above 0");
  require(areFrequencies(layer.pitch), "pitch needs frequencies above 0");
  require(areFrequencies(layer.cutoff), "cutoff needs frequencies above 0");
}

}  // namespace

engine::Wave Patch::Render() const {
  // Keeps the seeds of layers apart, so adding a note to one layer leaves the noise of the others
  // unchanged, as long as none has more than 100 notes.
  constexpr unsigned kSeedsPerLayer = 100;
  Signal mix;
  for (unsigned i = 0; i < layers.size(); ++i) {
    Check(layers[i], i);
    AddLayer(mix, layers[i], i * kSeedsPerLayer);
  }
  if (drive > 0) Saturate(mix, drive);
  if (room > 0) AddRoom(mix, engine::Clamp01(room));
  TrimSilence(mix);
  // The lower limit also keeps the loop length above 0, by which FoldIntoLoop divides.
  if (loop > 0) FoldIntoLoop(mix, Samples(engine::Clamp(loop, kLoudnessSeconds, kMaxSeconds)));
  // Comes last, as the steps before it change the level. A patch without layers fails here as
  // silent.
  SetLoudness(mix, level, Samples(kLoudnessSeconds));
  return ToWave(mix, kRate, 1);
}

}  // namespace bake
