/*
 * Lays a score out as one list of notes per instrument, timed in beats from the start of the
 * piece. Arrange first completes the sections in the order they are written, then walks the form
 * and has Append add each named section at the current beat. The length that Append returns moves
 * that beat on. Errors gain the names of section and instrument on their way up through Within.
 */
#include "audio/score.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace bake {
namespace {

using Section = Score::Section;

/// The section with what it takes over from the one that it is like, which must be written before it.
Section Completed(const Section& section, const engine::OrderedMap<std::string, Section>& earlier) {
  if (section.like.empty()) return section;
  if (!earlier.Contains(section.like)) throw std::runtime_error(fmt::format("no earlier section \"{}\"", section.like));
  // What is copied is already completed, so a section may be like one that is itself like another.
  Section completed = earlier.At(section.like);
  if (!section.chords.empty()) completed.chords = section.chords;
  // Replaces whole lines by instrument; the lines that are not named stay as inherited.
  for (const auto& [instrument, line] : section.lines) completed.lines[instrument] = line;
  return completed;
}

/// Runs `action`, and puts `field` before the message of what it throws.
template <class Action>
auto Within(const std::string& field, Action action) {
  try {
    return action();
  } catch (const std::runtime_error& error) {
    // Nested calls build a path, such as "sections.verse: bass: no such instrument".
    throw std::runtime_error(fmt::format("{}: {}", field, error.what()));
  }
}

}  // namespace

void Score::Instrument::Describe(engine::Type<Instrument>& type) {
  type.Fields<&Instrument::program, &Instrument::drums, &Instrument::volume, &Instrument::pan, &Instrument::lowest,
              &Instrument::sustain>();
}

void Score::Section::Describe(engine::Type<Section>& type) {
  type.Fields<&Section::like, &Section::chords, &Section::lines>();
}

void Score::Describe(engine::Type<Score>& type) {
  type.Fields<&Score::tempo, &Score::beatsPerBar, &Score::instruments, &Score::sections, &Score::form>();
}

Score::Arrangement Score::Arrange() const {
  // The negated comparison also turns away a tempo that is NaN.
  if (!(tempo >= 1) || beatsPerBar < 1 || form.empty()) throw std::runtime_error("needs a tempo, beats and a form");
  engine::OrderedMap<std::string, Section> completed;
  for (const auto& entry : sections) {
    completed.Add(entry.first, Within("sections." + entry.first, [&] { return Completed(entry.second, completed); }));
  }

  engine::OrderedMap<std::string, Track> tracks;
  // An instrument gets a track even if it never plays, and so counts towards the limit in Perform.
  for (const auto& [name, instrument] : instruments) tracks.Add(name, {instrument});
  double beats = 0;
  for (const std::string& name : form) {
    if (!completed.Contains(name)) throw std::runtime_error(fmt::format("form: no section \"{}\"", name));
    beats += Within("sections." + name, [&] { return Append(completed.At(name), beats, tracks); });
  }
  return {tracks.Values(), beats, 60 / tempo};
}

double Score::Append(const Section& section, double start, engine::OrderedMap<std::string, Track>& tracks) const {
  const Harmony harmony(section.chords, beatsPerBar);
  for (const auto& line : section.lines) {
    Within(line.first, [&] {
      Track* track = tracks.Find(line.first);
      if (!track) throw std::runtime_error("no such instrument");
      // The strings of a line are joined as consecutive bars, and Play repeats them to fill the
      // section.
      for (Note note : harmony.Play(engine::Text::Join(line.second, "|"), ParsePitch(track->instrument.lowest))) {
        // Play counts from the start of the section, so the notes are shifted to their place in
        // the piece.
        note.start += start;
        track->notes.push_back(note);
      }
    });
  }
  return harmony.Beats();
}

}  // namespace bake
