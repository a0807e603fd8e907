#include "shell/debug/debug_window.h"

namespace shell {

REGISTER_TYPE(DebugWindow, Component);

void DebugWindow::Describe(Type<DebugWindow>& type) { type.Fields<&DebugWindow::windowID>(); }

// What a window drives may throw; the window is closed all the same, or every later one would fall inside it.
void DebugWindow::OnFrame() {
  struct Closer {
    ~Closer() { DebugGui::End(); }
  } closer;
  if (DebugGui::Begin(title, windowID, rect)) DrawWindow();
}

}  // namespace shell
