#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Times are in beats, keys and velocities are MIDI's.
struct Note {
  bool operator==(const Note&) const = default;

  double start = 0;
  double length = 0;
  int key = 0;
  int velocity = 0;
};

/// "C4" is middle C, 60.
int ParsePitch(std::string_view name);

/// The chords of a section, such as "Dm | Bb A7". The chords of a bar share it evenly.
class Harmony {
 public:
  struct Chord {
    double start = 0;
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root: itself, the third, the fifth and perhaps the seventh.
    std::vector<int> tones;
  };

  Harmony(std::string_view text, int beatsPerBar);

  /// Reads a line of notes, and repeats it until the section is full. The degrees of a chord are counted from the
  /// first root at or above the key `lowest`. Throws on a word that it does not know and on a bar that does not add up.
  std::vector<Note> Play(std::string_view line, int lowest) const;
  double Beats() const { return bars * beatsPerBar; }

 private:
  const Chord& ChordAt(double beat) const;
  void PlayBar(std::string_view bar, int index, int lowest, double& length, std::vector<Note>& notes) const;

  int beatsPerBar;
  int bars = 0;
  std::vector<Chord> chords;
};

}  // namespace bake
