#pragma once

#include <string>
#include <string_view>

#include "engine/ui/debug/debug_gui.h"
#include "foundation/namespaces.h"

namespace shell {

/// A window of the developer tools. It keeps its rectangle between frames, wherever it is dragged; a subclass draws
/// its controls, every frame while the tools show.
class DebugWindow : public Component {
 public:
  static void Describe(Type<DebugWindow>& type);

 protected:
  DebugWindow(std::string title, DebugGui::WindowRect rect) : title(std::move(title)), rect(rect) {}
  virtual void DrawWindow() = 0;
  void OnFrame() override;

 private:
  std::string title;
  int windowID = 0;
  DebugGui::WindowRect rect;
};

}  // namespace shell
