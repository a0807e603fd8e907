// Running what a screen offers where no button leads to it yet.
#include <fmt/format.h>

#include "command.h"
#include "engine/core/text.h"
#include "engine/reflect/type.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"

namespace playtest {
namespace {

/// A method of a registered source, or one of its commands, which runs as a press would run it.
void Call(Playtest&, const Arguments& arguments) {
  const std::vector<std::string> steps = Text::Split(arguments[0], '.');
  if (steps.size() != 2) throw Failure("name a source and one of its methods or commands");
  const Ref<Object> source = foundation::BindingManager::Instance().GetSource(steps[0]);
  if (!source) throw Failure("no such source is registered");
  const Value owner = source;
  const Member* member = owner.FindMember(steps[1]);
  if (!member) throw Failure("the source has no such member");
  if (member->IsMethod()) {
    std::vector<Value> values;
    for (size_t i = 1; i < arguments.Count(); ++i) values.emplace_back(arguments[i]);
    owner.Call(steps[1], values);
    return;
  }
  const Value value = owner.Get(steps[1]);
  if (auto* command = value.TryObject<foundation::ICommand>()) {
    if (!command->CanExecute()) throw Failure("the command cannot run now");
    return command->Execute();
  }
  throw Failure("that is neither a method nor a command");
}

const Commands kCommands{
    {"call SOURCE.Member [ARGUMENT] [ARGUMENT]",
     "run a method, with up to two arguments, or a command of a bound source", Call},
};

}  // namespace
}  // namespace playtest
