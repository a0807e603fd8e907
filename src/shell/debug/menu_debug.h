#pragma once

#include <vector>

#include "shell/debug/debug_window.h"
#include "shell/menus/screen_manager_ex.h"

namespace shell {

/// Opens and closes the scene's panels and walks its menu states, and keeps snapshots of the way back to try again.
class MenuDebug : public DebugWindow {
 public:
  static void Describe(Type<MenuDebug>& type);
  MenuDebug() : DebugWindow("Menu Debug", {10, 10, 500, 500}) {}

 private:
  void DrawWindow() override;
  void DrawStateMemento(ScreenManagerEx& menus);

  std::vector<StateMemento> mementos;
};

}  // namespace shell
