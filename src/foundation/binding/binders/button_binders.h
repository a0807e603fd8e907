#pragma once

#include <memory>
#include <string>

#include "foundation/binding/binders/binder.h"

namespace engine {
class Button;
}

namespace presentation {
class HoldClickButton;
}

namespace foundation {

class ICommand;

/// Has a button run a command, and locks the button while the command cannot run.
class ButtonBinder final : public PathBinder {
 public:
  static void Describe(Type<ButtonBinder>& type);

  void SetCommand(std::shared_ptr<ICommand> value) { command = std::move(value); }

  /// Raised when this has locked or unlocked the button.
  Event<> interactableEvent;

 private:
  void CreateBindings() override;
  void Listen() override;
  void OnFrame() override;
  bool HasCommand() const { return command && binding->IsBound(); }
  void RunCommand();

  /// Reacts to the press of a CustomButton in place of the click.
  bool pressInput = false;
  Ref<Button> button;
  Ref<Binding> binding;
  std::shared_ptr<ICommand> command;
};

/// Has a HoldClickButton run a command, and tell the view model whether it is held. It keeps its last command when the
/// source goes.
class HoldButtonBinder final : public Binder {
 public:
  static void Describe(Type<HoldButtonBinder>& type);

  void SetCommand(std::shared_ptr<ICommand> value) { command = std::move(value); }

 private:
  void CreateBindings() override;
  void Listen() override;
  void OnFrame() override;
  void RunCommand();

  std::string sourcePath;
  std::string holdSourcePath;
  bool pressInput = false;
  Ref<presentation::HoldClickButton> button;
  Ref<Binding> holdBinding;
  std::shared_ptr<ICommand> command;
};

}  // namespace foundation
