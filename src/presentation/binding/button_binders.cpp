/*
 * Runs a bound command from a button and keeps the button interactable exactly while the command
 * can execute. CreateBindings must come before Listen, which uses the button and the binding that
 * it sets.
 */
#include "presentation/binding/button_binders.h"

#include "engine/ui/controls/button.h"
#include "foundation/binding/model/command.h"
#include "presentation/buttons/press_buttons.h"

namespace presentation {

REGISTER_TYPE(ButtonBinder, PathBinder);

void ButtonBinder::Describe(Type<ButtonBinder>& type) {
  type.Fields<&ButtonBinder::pressInput>();
  type.Setters<&ButtonBinder::SetCommand>();
}

void ButtonBinder::CreateBindings() {
  button = Require<Button>("Button");
  if (pressInput) Require<CustomButton>("CustomButton");
  binding = Bind(path, this, "Command", {.flags = ControlFlags::ResetTargetValue});
}

void ButtonBinder::Listen() {
  command.RunOn(*this, *button, GetComponent<CustomButton>().Get(), pressInput, [this] { return binding->IsBound(); });
}

void ButtonBinder::OnFrame() {
  // Polled each frame but acting only on a difference, so the event is raised once per change.
  if (!HasCommand() || command.Get()->CanExecute() == button->Interactable()) return;
  button->SetInteractable(!button->Interactable());
  interactableEvent.Raise();
}

}  // namespace presentation
