#pragma once

#include <string>
#include <vector>

#include "audio/notation.h"
#include "engine/reflect/type.h"

namespace bake {

/// A piece of music as note text. docs/content.md explains the fields.
struct Score {
  struct Instrument {
    static void Describe(engine::Type<Instrument>& type);

    int program = 0;
    bool drums = false;
    int volume = 100;
    float pan = 0;
    std::string lowest = "C3";
    float sustain = 0.98f;
  };

  struct Section {
    static void Describe(engine::Type<Section>& type);

    std::string like;
    std::string chords;
    engine::OrderedMap<std::string, std::vector<std::string>> lines;
  };

  /// All that one instrument plays.
  struct Track {
    Instrument instrument;
    std::vector<Note> notes;
  };

  struct Arrangement {
    std::vector<Track> tracks;
    double beats = 0;
    double secondsPerBeat = 0;
  };

  static void Describe(engine::Type<Score>& type);

  /// Lays the sections out in the order of the form. An error names its section and line.
  Arrangement Arrange() const;

  float tempo = 120;
  int beatsPerBar = 4;
  engine::OrderedMap<std::string, Instrument> instruments;
  engine::OrderedMap<std::string, Section> sections;
  std::vector<std::string> form;

 private:
  /// Adds a section's notes from the beat `start` on, and answers its length.
  double Append(const Section& section, double start, engine::OrderedMap<std::string, Track>& tracks) const;
};

}  // namespace bake
