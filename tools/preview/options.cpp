/*
 * Turns the command-line arguments into an Options value, or throws std::invalid_argument with a
 * message that quotes or names the offending text. Parse walks the arguments once: a word without
 * a leading dash is a resource, and any other must be a key in a table of setters, each of which
 * reads the next argument into one field. The small parsers above it all fail through Required, so
 * that bad numbers, sizes and colours are reported alike.
 */
#include "options.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/core/text.h"

namespace preview {
namespace {

using namespace engine;

// Unwraps a parse result. An empty one becomes an exception that quotes the text as it was typed.
template <class T>
T Required(std::optional<T> parsed, const std::string& text) {
  if (!parsed) throw std::invalid_argument(fmt::format("Cannot understand \"{}\"", text));
  return *parsed;
}

float Number(const std::string& text) { return Required(Text::ParseFloat(text), text); }

// Zero, negative numbers and NaN all fail the comparison and are reported like text that is no
// number.
float Positive(const std::string& text) {
  return Required(Number(text) > 0 ? std::optional(Number(text)) : std::nullopt, text);
}

template <int N>
glm::vec<N, float> Numbers(const std::string& text, char separator, float (*parse)(const std::string&)) {
  // "640x360" split at 'x' gives two parts, which suits N = 2. With any other count the whole text
  // is quoted, but a bad part is quoted alone, by the parser it is passed to.
  const std::vector<std::string> parts = Text::Split(text, separator);
  if (parts.size() != N) Required<float>(std::nullopt, text);
  glm::vec<N, float> numbers{};
  for (int index = 0; index < N; ++index) numbers[index] = parse(parts[index]);
  return numbers;
}

}  // namespace

// The defaults in brackets are written by hand and repeat the initial values in options.h, so
// change both together.
const char* const Options::kUsage = R"(Usage: wyrmvale-preview RESOURCE... -o FILE.png [OPTION...]
A resource is the path of a scene, template, room or model, or a sprite's name. "Enemy/" stands for all in that
folder, and '{...}' is a template written in place. Several make a labelled sheet. One figure alone is shown from
four sides, and an effect as a strip over its lifetime.
  --clip A,B     a strip of poses for each of these clips
  --frames N     pictures in a strip (6)
  --time S       seconds to let pass; for a strip, the time that it spans
  --size WxH     of each picture
  --columns N    of the sheet
  --zoom F       1 is the game's scale on a screen 720 pixels high; without it the subject fills the picture
  --at X,Y,Z     the point to look at
  --yaw D        turns the subject; 180 faces the camera
  --pitch D      of the camera; 0 looks from the side
  --light PATH   the lighting template (Light/Prison)
  --ground COLOR of the floor under figures and effects, and behind panels; "#0000" for none
)";

Options Options::Parse(std::span<const std::string> arguments) {
  Options options;
  using Value = const std::string&;
  // The setters write to the local `options` by reference, so the table must not outlive this
  // call. Ceil after Positive makes counts at least 1, as 0.5 becomes 1; other code divides by
  // both frames and columns.
  const std::map<std::string, std::function<void(Value)>> setters{
      {"-o", [&](Value value) { options.output = value; }},
      {"--clip", [&](Value value) { options.clips = Text::SplitSkippingEmpty(value, ','); }},
      {"--frames", [&](Value value) { options.frames = Ceil(Positive(value)); }},
      {"--time", [&](Value value) { options.time = Number(value); }},
      {"--size", [&](Value value) { options.size = glm::ceil(Numbers<2>(value, 'x', Positive)); }},
      {"--columns", [&](Value value) { options.columns = Ceil(Positive(value)); }},
      {"--zoom", [&](Value value) { options.zoom = Positive(value); }},
      {"--at", [&](Value value) { options.at = Numbers<3>(value, ',', Number); }},
      {"--yaw", [&](Value value) { options.yaw = Number(value); }},
      {"--pitch", [&](Value value) { options.pitch = Number(value); }},
      {"--light", [&](Value value) { options.light = value; }},
      {"--ground", [&](Value value) { options.ground = Required(Color::Parse(value), value); }},
  };
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (!argument.starts_with('-')) {
      options.resources.push_back(argument);
      continue;
    }
    if (!setters.contains(argument)) throw std::invalid_argument("Unknown option " + argument);
    // The value is taken whatever it starts with, so "--yaw -90" works. An option given twice
    // keeps its last value.
    if (++index == arguments.size()) throw std::invalid_argument(argument + " needs a value");
    setters.at(argument)(arguments[index]);
  }
  if (options.resources.empty() || options.output.empty()) throw std::invalid_argument("Name a resource and a file");
  return options;
}

}  // namespace preview
