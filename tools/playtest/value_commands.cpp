// Reading what the screens can bind to, and comparing it with what it was.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <regex>

#include "command.h"
#include "engine/core/text.h"
#include "engine/reflect/type.h"
#include "foundation/binding/collections/observable_collection.h"
#include "foundation/binding/registry/binding_manager.h"
#include "touch.h"

namespace playtest {
namespace {

constexpr char kEachItem[] = "*";
/// Parts each of which a value may match, as in "SummonPage|Hammer".
constexpr char kOneOf = '|';

// A reading wins over a registered source of the same name. Neither yields nothing, which
// ReadBound passes on as a source that is not there.
std::optional<Value> Start(const std::string& name) {
  if (std::optional<Value> reading = Readings::Find(name)) return reading;
  const Ref<Object> source = foundation::BindingManager::Instance().GetSource(name);
  if (!source) return std::nullopt;
  return Value(source);
}

Value Follow(const Value& start, std::span<const std::string> steps);

/// "*" reads the rest of the path from each item of a collection, and lists what it finds.
Value FollowEach(const Value& collection, std::span<const std::string> steps) {
  // Only a collection can be read item by item; another value fails the command. The result is one
  // text, so items whose rest of the path reads 3 and 5 give "[3, 5]", an empty collection gives
  // "[]", and a second "*" nests its brackets.
  const auto* items = collection.TryObject<foundation::INotifyCollectionChanged>();
  if (!items) throw Failure(fmt::format("\"{}\" is no collection", collection.ToString()));
  std::vector<std::string> texts;
  for (int index = 0; index < items->Count(); ++index)
    texts.push_back(Follow(items->BoxedItem(index), steps).ToString());
  return Value(fmt::format("[{}]", fmt::join(texts, ", ")));
}

// A null on the way ends the walk and is the result, so a path through an absent object reads as
// null, and a "*" after it is not reached and does not fail.
Value Follow(const Value& start, std::span<const std::string> steps) {
  Value value = start;
  for (size_t i = 0; i < steps.size() && !value.IsNull(); ++i) {
    // The star takes all the steps that are left: FollowEach calls back here for each item, so
    // nothing remains to follow afterwards.
    if (steps[i] == kEachItem) return FollowEach(value, steps.subspan(i + 1));
    value = value.Get(steps[i]);
  }
  return value;
}

// Only a missing source fails here; a null found along the path is returned, and callers that need
// an object must test for it.
Value Require(const std::string& path) {
  const std::optional<Value> value = ReadBound(path);
  if (!value) throw Failure("no such source is registered");
  return *value;
}

bool Matches(const Value& value, const std::string& wanted) {
  const std::string text = value.ToString();
  // A Bool is compared as a whole word whatever its case, so the bounds and "|" of MatchesText do
  // not apply to it.
  if (value.GetKind() == Value::Kind::Bool) return Text::EqualsIgnoringCase(text, wanted);
  return MatchesText(text, wanted);
}

/// The same words, with each number at most `margin` from the one in its place.
bool RoughlyMatches(const std::string& text, const std::string& wanted, double margin) {
  static const std::regex kNumber(R"(-?\d+(\.\d+)?(e[-+]?\d+)?)");
  const auto pieces = [](const std::string& of) {
    // -1 gives the words between numbers and 0 the numbers themselves, in turn: "HP 10/20" becomes
    // "HP ", "10", "/", "20".
    return std::vector<std::string>(std::sregex_token_iterator(of.begin(), of.end(), kNumber, {-1, 0}), {});
  };
  const std::vector<std::string> got = pieces(text);
  const std::vector<std::string> expected = pieces(wanted);
  if (got.size() != expected.size()) return false;
  for (size_t i = 0; i < got.size(); ++i) {
    const std::optional<double> number = Text::ParseDouble(got[i]);
    const std::optional<double> other = Text::ParseDouble(expected[i]);
    const bool close = number && other && std::abs(*number - *other) <= margin;
    // Pieces that are not both numbers within the margin must be identical. With a margin of 0.5,
    // "HP 10/20" matches "HP 10.4/20" but not "HP 11/20".
    if (!close && got[i] != expected[i]) return false;
  }
  return true;
}

void Get(Playtest&, const Arguments& arguments) {
  fmt::print("{} = {}\n", arguments[0], Require(arguments[0]).ToString());
}

void Expect(Playtest&, const Arguments& arguments) {
  const Value value = Require(arguments[0]);
  if (!Matches(value, arguments[1])) throw Failure(fmt::format("it is \"{}\"", value.ToString()));
}

void UntilValue(Playtest& playtest, const Arguments& arguments) {
  // An unregistered source counts as not yet matching, so the run goes on until it appears.
  playtest.RunUntil([&] {
    const std::optional<Value> value = ReadBound(arguments[0]);
    return value && Matches(*value, arguments[1]);
  });
  // The outcome of the run is judged by reading once more, so that a timeout fails with the value
  // that stands there, or with the missing source.
  Expect(playtest, arguments);
}

void SetValue(Playtest& playtest, const Arguments& arguments) {
  const std::string& path = arguments[0];
  // The last dot parts owner from member: "A.B.C" sets "C" on what "A.B" reads.
  const size_t last = path.rfind('.');
  if (last == std::string::npos) throw Failure("name a source and one of its members");
  const Value owner = Require(path.substr(0, last));
  if (owner.IsNull()) throw Failure("there is nothing to set it on");
  owner.Set(path.substr(last + 1), Value(arguments[1]));
  playtest.Step();
}

// The note is kept under the path as typed, so ExpectUnchanged finds it only by the same spelling.
void Remember(Playtest& playtest, const Arguments& arguments) {
  playtest.Note(arguments[0], Require(arguments[0]).ToString());
}

void ExpectUnchanged(Playtest& playtest, const Arguments& arguments) {
  const std::string* remembered = playtest.Noted(arguments[0]);
  if (!remembered) throw Failure("it was never remembered");
  const std::string text = Require(arguments[0]).ToString();
  if (!RoughlyMatches(text, *remembered, arguments.Number(1))) {
    throw Failure(fmt::format("it is \"{}\", and was \"{}\"", text, *remembered));
  }
}

const Commands kCommands{
    {"get SOURCE.Path", "print a bound value; * in the path reads on from each item of a list", Get},
    {"expect SOURCE.Path VALUE", "fail unless it is that; a number may be a bound, as in >0, and A|B is either",
     Expect},
    {"until value SOURCE.Path VALUE", "run until it is", UntilValue},
    {"set SOURCE.Path VALUE", "change a bound value, or a field of a source", SetValue},
    {"remember SOURCE.Path", "note a value down; the note outlasts a restart", Remember},
    {"unchanged SOURCE.Path [MARGIN]", "fail unless it is as remembered, each number within the margin",
     ExpectUnchanged},
};

}  // namespace

bool MatchesText(const std::string& text, const std::string& wanted) {
  if (wanted.find(kOneOf) != std::string::npos) {
    // Splitting comes before the bounds are read, so each part may be one: "<5|>9" takes 3 and 12
    // but not 7. The parts hold no "|", which ends the recursion.
    return std::ranges::any_of(Text::Split(wanted, kOneOf),
                               [&](const std::string& one) { return MatchesText(text, one); });
  }
  const std::optional<double> number = Text::ParseDouble(text);
  const bool isBound = wanted.starts_with('<') || wanted.starts_with('>');
  const std::optional<double> other = Text::ParseDouble(wanted.substr(isBound ? 1 : 0));
  // Unless both sides are numbers the whole texts are compared, sign included; as numbers, "5.0"
  // matches "5".
  if (!number || !other) return text == wanted;
  return !isBound ? *number == *other : wanted.front() == '<' ? *number < *other : *number > *other;
}

// An empty result means that the source is missing, while a null inside the path comes back as a
// value that is null.
std::optional<Value> ReadBound(const std::string& path) {
  const std::vector<std::string> steps = Text::Split(path, '.');
  const std::optional<Value> start = Start(steps.front());
  if (!start) return std::nullopt;
  return Follow(*start, std::span(steps).subspan(1));
}

}  // namespace playtest
