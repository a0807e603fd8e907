#include "shell/debug/debug_window.h"

namespace shell {

REGISTER_TYPE(DebugWindow, Component);

void DebugWindow::Describe(Type<DebugWindow>& type) { type.Fields<&DebugWindow::windowID>(); }

void DebugWindow::OnFrame() {
  if (DebugGui::Begin(title, windowID, rect)) DrawWindow();
  DebugGui::End();
}

}  // namespace shell
