/*
 * Ties buttons to commands that a view model supplies through the binding system. At binding, the
 * command arrives through SetCommand; Listen then routes the press or click to RunCommand, and
 * OnFrame copies the command's ability to run onto the button. ButtonBinder drops its command at
 * unbinding, while HoldButtonBinder has no such reset and also hands the button a second binding
 * for its held state.
 */
#include "foundation/binding/binders/button_binders.h"

#include "engine/ui/controls/button.h"
#include "foundation/binding/model/command.h"
#include "player/input/game_input.h"
#include "presentation/buttons/press_buttons.h"

namespace foundation {

REGISTER_TYPE(ButtonBinder, PathBinder);
REGISTER_TYPE(HoldButtonBinder, Binder);

void ButtonBinder::Describe(Type<ButtonBinder>& type) {
  type.Fields<&ButtonBinder::pressInput>();
  type.Setters<&ButtonBinder::SetCommand>();
}

void ButtonBinder::CreateBindings() {
  button = Require<Button>("Button");
  if (pressInput) Require<presentation::CustomButton>("CustomButton");
  // The reset flag makes Unbind call SetCommand with null, so the view model's command is not kept
  // past the binding.
  binding = Bind(path, this, "Command", {.flags = ControlFlags::ResetTargetValue});
}

void ButtonBinder::Listen() {
  if (pressInput) {
    GetComponent<presentation::CustomButton>()->onPress.Add(this, &ButtonBinder::RunCommand);
  } else {
    button->Clicked.Add(this, &ButtonBinder::RunCommand);
  }
}

void ButtonBinder::OnFrame() {
  // With no command the button stays as it was. Otherwise it is touched only on a difference:
  // CanExecute false against Interactable true flips it to false and raises the event once.
  if (!HasCommand() || command->CanExecute() == button->Interactable()) return;
  button->SetInteractable(!button->Interactable());
  interactableEvent.Raise();
}

void ButtonBinder::RunCommand() {
  // Through a copy, since a command may unbind its own button.
  if (HasCommand()) std::shared_ptr(command)->ExecuteIfAble();
}

void HoldButtonBinder::Describe(Type<HoldButtonBinder>& type) {
  type.Fields<&HoldButtonBinder::sourcePath, &HoldButtonBinder::holdSourcePath, &HoldButtonBinder::pressInput>();
  type.MainField<&HoldButtonBinder::sourcePath>();
  type.Setters<&HoldButtonBinder::SetCommand>();
}

void HoldButtonBinder::CreateBindings() {
  button = Require<presentation::HoldClickButton>("HoldClickButton");
  BindIfSet(sourcePath, this, "Command");
  // The mode stays OneWay; writesBack only makes the content check ask for a setter. The button
  // itself has to write the held state, which is why Listen gives it this binding.
  holdBinding = BindIfSet(holdSourcePath, button, "ButtonHold", {.writesBack = true});
}

void HoldButtonBinder::Listen() {
  if (pressInput) {
    button->onPress.Add(this, &HoldButtonBinder::RunCommand);
  } else {
    button->Clicked.Add(this, &HoldButtonBinder::RunCommand);
  }
  button->holdBinding = holdBinding;
  // The listener is added only if the input object exists by now; one created later is not picked
  // up. Cancelling ends the hold, not the command.
  if (const auto input = player::GameInput::Existing()) {
    input->CancelJoysticker.Add(this, [this] { button->SetButtonHold(false); });
  }
}

void HoldButtonBinder::OnFrame() {
  if (command) button->SetInteractable(command->CanExecute());
}

void HoldButtonBinder::RunCommand() {
  if (command) std::shared_ptr(command)->ExecuteIfAble();
}

}  // namespace foundation
