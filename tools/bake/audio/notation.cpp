/*
 * Turns written chords and lines into notes with a start, a length, a key and a velocity. A
 * Harmony first parses its chords into a list ordered by start; Play then reads a line bar by bar
 * and looks up, for each word, the chord sounding at that moment. Degrees and whole chords thus
 * follow the harmony, while pitches and drums stay as written. Faulty text throws, naming the word
 * or the bar.
 */
#include "audio/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kOctave = 12;
// Lets rounded lengths fill a bar: three notes of .333 make .999 beats, which passes for 1.
constexpr double kBeatTolerance = 0.01;
constexpr int kSoft = 62, kPlain = 86, kAccented = 108;

// Semitones above the root, by what follows the root's name; nothing after it means a major chord.
// The order of the tones matters, as KeyOfDegree picks them by position.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus4", {0, 5, 7}}};

// These are the General MIDI percussion keys.
const std::map<std::string_view, int> kDrums = {{"kick", 36},   {"stick", 37},      {"snare", 38},     {"lowTom", 41},
                                                {"hat", 42},    {"midTom", 45},     {"highTom", 48},   {"crash", 49},
                                                {"ride", 51},   {"tambourine", 54}, {"highConga", 63}, {"lowConga", 64},
                                                {"shaker", 70}, {"triangle", 81}};

[[noreturn]] void Reject(std::string_view word, std::string_view wanted) {
  throw std::runtime_error(fmt::format("\"{}\" is no {}", word, wanted));
}

// Skips empty pieces, so doubled spaces do no harm. The pieces are views into `text`, which must
// outlive them.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

bool TakeSuffix(std::string_view& word, char mark) {
  if (!word.ends_with(mark)) return false;
  word.remove_suffix(1);
  return true;
}

/// Takes a letter and its sharp or flat off the front of `word`, and answers the semitones above C.
int TakeLetter(std::string_view& word) {
  // The position is the semitone, with blanks where the sharps lie: G stands at 7.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t semitones = word.empty() ? kScale.npos : kScale.find(word.front());
  if (semitones == kScale.npos) Reject(word, "note");
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
  if (accidental != 0) word.remove_prefix(1);
  // May leave the range 0 to 11, as Cb gives -1 and B# gives 12; the callers' arithmetic allows
  // for it.
  return static_cast<int>(semitones) + accidental;
}

double ParseLength(std::string_view word) {
  double beats = 0;
  const char* end = word.data() + word.size();
  // The whole word must be read, so "1x" fails. The negated comparison turns away NaN along with
  // zero and negative lengths.
  if (std::from_chars(word.data(), end, beats).ptr != end || !(beats > 0)) Reject(word, "length");
  return beats;
}

// The lowest key not below `lowest` with that pitch class. The remainder of a negative number is
// negative in C++, hence the second step: for 0 from 45, -45 % 12 is -9, then 3, giving 48.
int FirstKeyFrom(int lowest, int semitones) { return lowest + ((semitones - lowest) % kOctave + kOctave) % kOctave; }

int KeyOfDegree(std::string_view word, const Harmony::Chord& chord, int lowest) {
  int key = FirstKeyFrom(lowest, chord.root);
  while (TakeSuffix(word, '\'')) key += kOctave;
  // The place in "1357" is the index of the tone, so 7 is index 3, which a triad does not have.
  // The size is checked first because "13" would also be found.
  const size_t tone = word.size() == 1 ? std::string_view("1357").find(word) : word.npos;
  if (tone >= chord.tones.size()) Reject(word, "degree of this chord");
  return key + chord.tones[tone];
}

std::vector<int> KeysOf(std::string_view word, const Harmony::Chord& chord, int lowest) {
  std::vector<int> keys;
  for (std::string_view name : Pieces(word, '+')) {
    if (name == "x") {
      // Each tone is moved into the octave from `lowest` by itself, so the root need not be the
      // lowest: Dm from 45 gives 50, 53, 45.
      for (int tone : chord.tones) keys.push_back(FirstKeyFrom(lowest, chord.root + tone));
    } else if (kDrums.contains(name)) {
      keys.push_back(kDrums.at(name));
    } else if (std::isdigit(static_cast<unsigned char>(name.front()))) {
      // A rest, "r", falls through all the branches and adds no key, yet PlayBar still counts its
      // length.
      keys.push_back(KeyOfDegree(name, chord, lowest));
    } else if (name != "r") {
      keys.push_back(ParsePitch(name));
    }
  }
  return keys;
}

}  // namespace

int ParsePitch(std::string_view name) {
  std::string_view octave = name;
  const int semitones = TakeLetter(octave);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Reject(name, "note");
  // Octave 4 starts at (4 + 1) * 12 = 60, so C4 is 60 and A2 is 45.
  return (octave[0] - '0' + 1) * kOctave + semitones;
}

Harmony::Harmony(std::string_view text, int beatsPerBar) : beatsPerBar(beatsPerBar) {
  for (std::string_view bar : Pieces(text, '|')) {
    const std::vector<std::string_view> names = Pieces(bar, ' ');
    for (size_t i = 0; i < names.size(); ++i) {
      std::string_view kind = names[i];
      const int root = TakeLetter(kind);
      if (!kChordKinds.contains(kind)) Reject(names[i], "chord");
      // The chords of a bar share it evenly: in "Am | G D7" with two beats, D7 starts at (1 + 1/2)
      // * 2 = 3. A blank bar adds no chord but still counts, and the chord before it sounds on.
      const double start = (bars + static_cast<double>(i) / static_cast<double>(names.size())) * beatsPerBar;
      chords.push_back({start, root, kChordKinds.at(kind)});
    }
    ++bars;
  }
  // ChordAt relies on this: with a chord at beat 0, a step back from its search always lands on
  // one.
  if (chords.empty() || chords.front().start > 0) throw std::runtime_error("the first bar has no chord");
}

const Harmony::Chord& Harmony::ChordAt(double beat) const {
  // The last chord that has started. The tolerance lets a note at .999 take the chord that starts
  // on 1.
  return *std::prev(std::ranges::upper_bound(chords, beat + kBeatTolerance, {}, &Chord::start));
}

std::vector<Note> Harmony::Play(std::string_view line, int lowest) const {
  const std::vector<std::string_view> written = Pieces(line, '|');
  if (written.empty()) return {};
  if (bars % written.size() != 0) {
    throw std::runtime_error(fmt::format("{} bars do not fill a section of {}", written.size(), bars));
  }
  std::vector<Note> notes;
  // Shared by all the bars, so a word without a length takes that of the word before it, even
  // across a bar line or into a repeat of the line.
  double length = 1;
  for (int bar = 0; bar < bars; ++bar) PlayBar(written[bar % written.size()], bar, lowest, length, notes);
  return notes;
}

void Harmony::PlayBar(std::string_view bar, int index, int lowest, double& length, std::vector<Note>& notes) const {
  double beat = 0;
  for (std::string_view word : Pieces(bar, ' ')) {
    if (const size_t colon = word.find(':'); colon != word.npos) {
      length = ParseLength(word.substr(colon + 1));
      word = word.substr(0, colon);
    }
    // The mark stands before the colon, as in "C4!:2", and is seen here because the length has
    // already been cut off.
    const int velocity = TakeSuffix(word, '!') ? kAccented : TakeSuffix(word, '?') ? kSoft : kPlain;
    const double start = index * beatsPerBar + beat;
    for (int key : KeysOf(word, ChordAt(start), lowest)) notes.push_back({start, length, key, velocity});
    beat += length;
  }
  if (std::abs(beat - beatsPerBar) > kBeatTolerance) {
    throw std::runtime_error(fmt::format("bar {} has {} beats, not {}", index + 1, beat, beatsPerBar));
  }
}

}  // namespace bake
