/*
 * Turns an arrangement into a looping stereo wave by playing it through FluidSynth. Perform has
 * Record seat one channel per track and step through the time-ordered key events, rendering the
 * sound up to an event's frame before the event is applied. The recording runs past the end of the
 * piece so that the last notes can ring, and that tail is then folded onto the start. Only after
 * the fold is the loudness set, since folding changes the levels.
 */
#include "audio/orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <random>

#include "audio/samples.h"
#include "engine/core/math.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// The sound font's samples hold nothing that a higher rate would keep.
constexpr int kRate = 32000;
constexpr int kChannels = 2;
constexpr int kRingSeconds = 5;
/// Of the loudest three seconds: well below the hits, which must cut through.
constexpr float kLevel = -19;
constexpr int kLoudnessSeconds = 3;
constexpr int kDrumBank = 128;
constexpr int kMaxTracks = 16;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;

/// A key goes down, or comes up when the velocity is 0.
struct KeyEvent {
  size_t frame = 0;
  int velocity = 0;
  int channel = 0;
  int key = 0;

  // Compares the members in the order they are declared, so the frame must stay first and the
  // velocity second. At equal frames a release, with velocity 0, then sorts before a strike, and a
  // key repeated without a gap is not silenced by its own predecessor.
  auto operator<=>(const KeyEvent&) const = default;
};

class Synthesiser {
 public:
  Synthesiser() {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.72);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // The synthesiser takes its sample rate from the settings when it is created, so they have to
    // be filled in first.
    synth.reset(new_fluid_synth(settings.get()), delete_fluid_synth);
    font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
  }

  void Seat(int channel, const Score::Instrument& instrument) {
    const int bank = instrument.drums ? kDrumBank : 0;
    if (fluid_synth_program_select(synth.get(), channel, font, bank, instrument.program) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("the sound font has no program {}", instrument.program));
    }
    fluid_synth_cc(synth.get(), channel, kVolumeControl, engine::Clamp(instrument.volume, 0, 127));
    // Pan runs from -1 to 1: -1 gives 1, 0 gives the MIDI centre 64 and 1 gives 127.
    fluid_synth_cc(synth.get(), channel, kPanControl, engine::Clamp(engine::Round(64 + 63 * instrument.pan), 0, 127));
    fluid_synth_cc(synth.get(), channel, kReverbControl, instrument.drums ? 60 : 100);
  }

  // FluidSynth treats a strike with velocity 0 as a release, so one call serves both kinds of
  // event.
  void Play(const KeyEvent& event) { fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity); }

  // Extends the signal to `frame` and does nothing if it already reaches that far, as with several
  // events on one frame.
  void RenderUntil(size_t frame, Signal& signal) {
    const size_t done = signal.size();
    if (frame * kChannels <= done) return;
    signal.resize(frame * kChannels);
    float* out = signal.data() + done;
    // Left and right go to the same buffer, one sample apart and with a stride of 2, which
    // interleaves them.
    fluid_synth_write_float(synth.get(), static_cast<int>(frame - done / kChannels), out, 0, kChannels, out, 1,
                            kChannels);
  }

 private:
  // Declared before the synthesiser, so destroyed after it: the synthesiser uses these settings
  // until its end.
  std::shared_ptr<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
  std::shared_ptr<fluid_synth_t> synth;
  int font = 0;
};

/// A key that is struck again while it is held comes up first, or its old release would cut the new note short.
double ReleaseBeat(const Score::Track& track, size_t index) {
  const Note& note = track.notes[index];
  const double end = note.start + note.length * track.instrument.sustain;
  // Relies on the notes being in order of their start, as it stops at the first one past the end.
  // A note at beat 4 with length 1 and sustain 0.98 ends at 4.98, or at 4.5 if its key is struck
  // again there.
  for (size_t i = index + 1; i < track.notes.size() && track.notes[i].start < end; ++i) {
    if (track.notes[i].key == note.key) return track.notes[i].start;
  }
  return end;
}

size_t FrameOf(double beat, const Score::Arrangement& arrangement) {
  return engine::Round(beat * arrangement.secondsPerBeat * kRate);
}

std::vector<KeyEvent> KeyEvents(const Score::Arrangement& arrangement) {
  // No player strikes twice with the same force.
  constexpr int kUnevenness = 5;
  // Seeded with the default, so an arrangement gets the same unevenness, from -5 to 5, at every
  // bake.
  std::mt19937 random;
  std::vector<KeyEvent> events;
  for (int channel = 0; const Score::Track& track : arrangement.tracks) {
    for (size_t i = 0; i < track.notes.size(); ++i) {
      const Note& note = track.notes[i];
      const int velocity = note.velocity + static_cast<int>(random() % (2 * kUnevenness + 1)) - kUnevenness;
      events.push_back({FrameOf(note.start, arrangement), velocity, channel, note.key});
      events.push_back({FrameOf(ReleaseBeat(track, i), arrangement), 0, channel, note.key});
    }
    ++channel;
  }
  std::ranges::sort(events);
  return events;
}

Signal Record(const Score::Arrangement& arrangement, size_t frames) {
  // Synthesisers share tables and the samples of a font, so only one runs at a time.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);

  Synthesiser synthesiser;
  for (int channel = 0; const Score::Track& track : arrangement.tracks) synthesiser.Seat(channel++, track.instrument);
  Signal signal;
  for (const KeyEvent& event : KeyEvents(arrangement)) {
    synthesiser.RenderUntil(event.frame, signal);
    synthesiser.Play(event);
  }
  synthesiser.RenderUntil(frames, signal);
  return signal;
}

}  // namespace

engine::Wave Perform(const Score::Arrangement& arrangement) {
  if (arrangement.tracks.size() > kMaxTracks) throw std::runtime_error("instruments: at most 16 can play");
  const size_t frames = FrameOf(arrangement.beats, arrangement);
  Signal signal = Record(arrangement, frames + kRingSeconds * kRate);
  // Counts samples, not frames, so a whole number of stereo pairs is cut and left never folds onto
  // right.
  FoldIntoLoop(signal, frames * kChannels);
  SetLoudness(signal, kLevel, kLoudnessSeconds * kRate * kChannels);
  return ToWave(signal, kRate, kChannels);
}

}  // namespace bake
