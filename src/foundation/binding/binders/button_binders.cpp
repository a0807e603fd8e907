#include "foundation/binding/binders/button_binders.h"

#include "engine/ui/controls/button.h"
#include "foundation/binding/model/command.h"

namespace foundation {

REGISTER_TYPE(ButtonBinder, PathBinder);
REGISTER_TYPE(HoldButtonBinder, Binder);

void ButtonBinder::Describe(Type<ButtonBinder>& type) {
  type.Fields<&ButtonBinder::pressInput>();
  type.Setters<&ButtonBinder::SetCommand>();
}

void ButtonBinder::CreateBindings() {
  button = Require<Button>("Button");
  binding = Bind(path, this, "Command", {.flags = ControlFlags::ResetTargetValue});
}

void ButtonBinder::Listen() {
  if (pressInput) {
    // UNWIRED(CustomButton): add RunCommand to the button's onPress.
  } else {
    button->Clicked.Add(this, &ButtonBinder::RunCommand);
  }
}

void ButtonBinder::OnFrame() {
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
  // UNWIRED(HoldClickButton): require that class rather than any button; it reflects the property ButtonHold.
  button = Require<Button>("Button");
  BindIfSet(sourcePath, this, "Command");
  holdBinding = BindIfSet(holdSourcePath, button, "ButtonHold", {.writesBack = true});
}

void HoldButtonBinder::Listen() {
  if (pressInput) {
    // UNWIRED(HoldClickButton): add RunCommand to the button's onPress.
  } else {
    button->Clicked.Add(this, &HoldButtonBinder::RunCommand);
  }
  // UNWIRED(HoldClickButton): give the button holdBinding, through which it reports being held.
  // UNWIRED(GameInput): on CancelJoysticker, set the button's ButtonHold to false.
}

void HoldButtonBinder::OnFrame() {
  if (command) button->SetInteractable(command->CanExecute());
}

void HoldButtonBinder::RunCommand() {
  if (command) std::shared_ptr(command)->ExecuteIfAble();
}

}  // namespace foundation
