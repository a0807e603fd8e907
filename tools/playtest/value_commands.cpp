// Reading what the screens can bind to.
#include <fmt/format.h>

#include "command.h"
#include "engine/core/text.h"
#include "engine/reflect/type.h"
#include "foundation/binding/registry/binding_manager.h"
#include "touch.h"

namespace playtest {
namespace {

Value Require(const std::string& path) {
  const std::optional<Value> value = ReadBound(path);
  if (!value) throw Failure("no such source is registered");
  return *value;
}

bool Matches(const Value& value, const std::string& wanted) {
  const std::string text = value.ToString();
  if (value.GetKind() == Value::Kind::Bool) return Text::EqualsIgnoringCase(text, wanted);
  const std::optional<double> number = Text::ParseDouble(text);
  const bool isBound = wanted.starts_with('<') || wanted.starts_with('>');
  const std::optional<double> other = Text::ParseDouble(wanted.substr(isBound ? 1 : 0));
  if (!number || !other) return text == wanted;
  return !isBound ? *number == *other : wanted.front() == '<' ? *number < *other : *number > *other;
}

void Get(Playtest&, const Arguments& arguments) {
  fmt::print("{} = {}\n", arguments[0], Require(arguments[0]).ToString());
}

void Expect(Playtest&, const Arguments& arguments) {
  const Value value = Require(arguments[0]);
  if (!Matches(value, arguments[1])) throw Failure(fmt::format("it is \"{}\"", value.ToString()));
}

void UntilValue(Playtest& playtest, const Arguments& arguments) {
  playtest.RunUntil([&] {
    const std::optional<Value> value = ReadBound(arguments[0]);
    return value && Matches(*value, arguments[1]);
  });
  Expect(playtest, arguments);
}

const Commands kCommands{
    {"get SOURCE.Path", "print a bound value", Get},
    {"expect SOURCE.Path VALUE", "fail unless it is that; a number may be a bound, as in >0", Expect},
    {"until value SOURCE.Path VALUE", "run until it is", UntilValue},
};

}  // namespace

std::optional<Value> ReadBound(const std::string& path) {
  const std::vector<std::string> steps = Text::Split(path, '.');
  const Ref<Object> source = foundation::BindingManager::Instance().GetSource(steps.front());
  if (!source) return std::nullopt;
  Value value = source;
  for (size_t i = 1; i < steps.size() && !value.IsNull(); ++i) value = value.Get(steps[i]);
  return value;
}

}  // namespace playtest
