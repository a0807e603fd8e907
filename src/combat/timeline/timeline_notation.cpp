/*
 * Rewrites short text lines as the action records that a timeline is loaded from. Each line is
 * split into times, a verb and arguments, then matched against a table of verbs, where the first
 * row that suits decides the function and the fields. One line yields a start action and, when it
 * gives an end time, a second action that undoes it.
 */
#include "combat/timeline/timeline_notation.h"

#include <sstream>

#include "combat/timeline/event_driven_controller.h"

namespace combat {
namespace {

using Function = EventDrivenController::Function;
using Fields = std::array<const char*, 2>;

// With one name given, the second entry is null, which Suits takes to mean one argument.
constexpr Fields kName{"stringValue"};
constexpr Fields kObject{"objectValue"};
constexpr Fields kObjectAtPivot{"objectValue", "fxPivot"};

struct Verb {
  std::string_view word;
  Function start;
  /// What ends a span of time, for a verb that can last.
  std::optional<Function> end;
  /// Where the words after the verb go.
  Fields fields;
};

// Words may repeat, as the argument count tells rows apart: "fx Spark" gives PlayFx, "fx Spark
// Hand" gives PlayPivotFx.
constexpr Verb kVerbs[] = {
    {"hit", Function::EnableAttackBox, Function::DisableAttackBox, kObject},
    {"fx", Function::PlayFx, Function::StopFx, kObject},
    {"fx", Function::PlayPivotFx, Function::StopPivotFx, kObjectAtPivot},
    {"leave", Function::PlayStaticPositionFx, Function::StopStaticPositionFx, kObjectAtPivot},
    {"smooth", Function::PlaySmoothFx, Function::StopSmoothFx, kObject},
    {"camera", Function::CameraEffect, {}, kName},
    {"slow", Function::TimeScale, {}, kObject},
    {"sound", Function::PlayAudio, {}, kName},
    {"overlap", Function::PlayMultipleAudio, {}, kName},
    {"call", Function::Coded, {}, kName},
    {"call", Function::Coded, {}, {"stringValue", "objectValue"}},
    {"create", Function::CreateObject, {}, kObjectAtPivot},
};

struct Line {
  explicit Line(const std::string& text) {
    std::istringstream stream(text);
    stream >> start;
    lasts = stream.peek() == '-';
    // A space after the dash leaves the end open: "0.2- fx Spark" loops from 0.2 with no stop
    // action. A number that can't be read fails the stream, so the word stays empty and no verb
    // suits.
    if (lasts && stream.ignore().peek() != ' ') stream >> end.emplace();
    stream >> word;
    for (std::string argument; stream >> argument;) arguments.push_back(argument);
  }

  bool Suits(const Verb& verb) const {
    // A dash needs a verb that has an end function, so "1-2 slow X" is refused, as is an end
    // before its start.
    return verb.word == word && arguments.size() == (verb.fields[1] ? 2 : 1) && (verb.end || !lasts) &&
           end.value_or(start) >= start;
  }

  Json Action(const Verb& verb, Function function, float time) const {
    Json action = Json::Members{{"function", EnumName(function)}, {"time", time}, {"isLoop", lasts}};
    for (size_t i = 0; i < arguments.size(); ++i) action.Set(verb.fields.at(i), arguments[i]);
    return action;
  }

  float start = 0;
  bool lasts = false;
  std::optional<float> end;
  std::string word;
  std::vector<std::string> arguments;
};

void AddActions(const std::string& text, Json::Array& actions) {
  const Line line(text);
  const auto verb = std::ranges::find_if(kVerbs, [&](const Verb& candidate) { return line.Suits(candidate); });
  if (verb == std::end(kVerbs)) throw JsonError(fmt::format("\"{}\" is no line of a timeline", text));
  actions.push_back(line.Action(*verb, verb->start, line.start));
  // The verb's end is present here, since Suits refuses a lasting line without one.
  if (line.end) actions.push_back(line.Action(*verb, *verb->end, *line.end));
}

}  // namespace

Json ExpandTimeline(const Json& lines) {
  Json::Array actions;
  for (const Json& line : lines.AsArray()) {
    if (line.IsText()) {
      AddActions(line.AsText(), actions);
    } else {
      // Records already written out in full pass through unchanged, in their place among the
      // lines.
      actions.push_back(line);
    }
  }
  return Json::Members{{"actionList", actions}};
}

}  // namespace combat
