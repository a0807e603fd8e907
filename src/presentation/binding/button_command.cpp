/*
 * Hooks a command to a button's click or press. The listener reads the command only when it fires,
 * so one set or replaced after RunOn is the one that runs.
 */
#include "presentation/binding/button_command.h"

#include "foundation/binding/model/command.h"
#include "presentation/buttons/press_buttons.h"

namespace presentation {

void ButtonCommand::RunOn(Object& owner, Button& button, PressButton* pressed, bool onPress,
                          std::function<bool()> isLive) {
  const auto run = [this, isLive = std::move(isLive)] {
    if (!isLive || isLive()) Run();
  };
  if (onPress) {
    pressed->onPress.Add(&owner, run);
  } else {
    button.Clicked.Add(&owner, run);
  }
}

void ButtonCommand::Run() const {
  if (command) std::shared_ptr(command)->ExecuteIfAble();
}

}  // namespace presentation
