#pragma once

#include <memory>
#include <string>

#include "foundation/binding/binders/binder.h"
#include "presentation/binding/button_command.h"

namespace presentation {

/// Has a button run a command, and locks the button while the command cannot run.
class ButtonBinder final : public PathBinder {
 public:
  static void Describe(Type<ButtonBinder>& type);

  void SetCommand(std::shared_ptr<ICommand> value) { command.Set(std::move(value)); }

  /// Raised when this has locked or unlocked the button.
  Event<> interactableEvent;

 private:
  void CreateBindings() override;
  void Listen() override;
  void OnFrame() override;
  bool HasCommand() const { return command.Get() && binding->IsBound(); }

  /// Reacts to the press of a CustomButton in place of the click.
  bool pressInput = false;
  Ref<Button> button;
  Ref<Binding> binding;
  ButtonCommand command;
};

}  // namespace presentation
