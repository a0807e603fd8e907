/*
 * Runs view model actions through callbacks and publishes them as readable properties, whose
 * getter builds the command when a view reads it.
 */
#include "foundation/binding/model/command.h"

namespace foundation {

REGISTER_TYPE(RelayCommand, ICommand);

// Execute does not ask CanExecute itself, so callers that must respect the condition come through
// here.
void ICommand::ExecuteIfAble() {
  if (CanExecute()) Execute();
}

RelayCommand::RelayCommand(Callback<> execute, Callback<bool()> canExecute)
    : executeAction(std::move(execute)), canExecuteAction(std::move(canExecute)) {
  if (!executeAction) throw std::invalid_argument("execute");
}

// Without a test the command can always run.
bool RelayCommand::CanExecute() const { return !canExecuteAction || canExecuteAction.CallUnguarded(); }

void RelayCommand::Execute() { executeAction.CallUnguarded(); }

void DeclareCommandProperty(TypeInfo::Description& description, std::string name, const char* signature,
                            std::shared_ptr<ICommand> (*make)(void* owner)) {
  // Throws std::out_of_range when the signature yields no name.
  if (name.empty()) name = NamesInSignature(signature).at(0) + "Command";
  description.Declare(name).getter = {&ShapeOf<std::shared_ptr<ICommand>>(), [make](void* owner, Visitor visitor) {
                                        // Each read makes a new command, which ends with this call
                                        // unless the visitor keeps a share.
                                        std::shared_ptr<ICommand> command = make(owner);
                                        visitor(&command);
                                      }};
}

}  // namespace foundation
