#pragma once

#include <memory>
#include <string>

#include "foundation/binding/binders/binder.h"
#include "presentation/binding/button_command.h"

namespace presentation {
class HoldClickButton;
}

namespace player {

/// Has a HoldClickButton run a command, and tell the view model whether it is held. It keeps its last command when the
/// source goes.
class HoldButtonBinder final : public Binder {
 public:
  static void Describe(Type<HoldButtonBinder>& type);

  void SetCommand(std::shared_ptr<ICommand> value) { command.Set(std::move(value)); }

 private:
  void CreateBindings() override;
  void Listen() override;
  void OnFrame() override;

  std::string sourcePath;
  std::string holdSourcePath;
  bool pressInput = false;
  Ref<presentation::HoldClickButton> button;
  Ref<Binding> holdBinding;
  presentation::ButtonCommand command;
};

}  // namespace player
