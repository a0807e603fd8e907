/*
 * Connects a hold button to a bound command and a bound hold flag. CreateBindings has to run
 * before Listen, which uses the button and the hold binding that it finds.
 */
#include "player/input/hold_button_binder.h"

#include "foundation/binding/model/command.h"
#include "player/input/game_input.h"
#include "presentation/buttons/press_buttons.h"

namespace player {

REGISTER_TYPE(HoldButtonBinder, Binder);

void HoldButtonBinder::Describe(Type<HoldButtonBinder>& type) {
  type.Fields<&HoldButtonBinder::sourcePath, &HoldButtonBinder::holdSourcePath, &HoldButtonBinder::pressInput>();
  type.MainField<&HoldButtonBinder::sourcePath>();
  type.Setters<&HoldButtonBinder::SetCommand>();
}

void HoldButtonBinder::CreateBindings() {
  button = Require<presentation::HoldClickButton>("HoldClickButton");
  BindIfSet(sourcePath, this, "Command");
  holdBinding = BindIfSet(holdSourcePath, button, "ButtonHold", {.writesBack = true});
}

void HoldButtonBinder::Listen() {
  command.RunOn(*this, *button, button.Get(), pressInput);
  button->holdBinding = holdBinding;
  if (const auto input = GameInput::Existing()) {
    // A cancel from the input hub also has to let go of the button itself, which keeps its own
    // held state.
    input->CancelJoysticker.Add(this, [this] { button->SetButtonHold(false); });
  }
}

void HoldButtonBinder::OnFrame() {
  // Asked on each frame, because a condition such as GameInput's enableInput changes without a
  // notification.
  if (const auto& current = command.Get()) button->SetInteractable(current->CanExecute());
}

}  // namespace player
