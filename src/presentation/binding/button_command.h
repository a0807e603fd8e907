#pragma once

#include <functional>
#include <memory>

#include "foundation/namespaces.h"

namespace engine {
class Button;
}

namespace foundation {
class ICommand;
}

namespace presentation {

class PressButton;

/// The command that a binder has its button run, set from a view model: on the button's click, or on its press where
/// content asks for that.
class ButtonCommand {
 public:
  void Set(std::shared_ptr<ICommand> value) { command = std::move(value); }
  const std::shared_ptr<ICommand>& Get() const { return command; }

  /// From now on, for as long as `owner` lives, the click of `button` runs the command, or with `onPress` the press of
  /// `pressed`. Where `isLive` is given, it is asked first each time.
  void RunOn(Object& owner, Button& button, PressButton* pressed, bool onPress, std::function<bool()> isLive = {});
  /// Through a copy, since a command may unbind its own button.
  void Run() const;

 private:
  std::shared_ptr<ICommand> command;
};

}  // namespace presentation
