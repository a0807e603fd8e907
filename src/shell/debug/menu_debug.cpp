/*
 * Draws one button for each panel and menu state that the scene's ScreenManagerEx names, and
 * passes each press straight to it. The names are read anew every frame, so the window follows the
 * scene. The only state kept here is the list of mementos, which outlasts a change made to the
 * menus.
 */
#include "shell/debug/menu_debug.h"

namespace shell {

REGISTER_TYPE(MenuDebug, DebugWindow);

void MenuDebug::Describe(Type<MenuDebug>&) {}

// A button's label is also its identity, so the sections tell theirs apart after "##".
void MenuDebug::DrawWindow() {
  const Ref<ScreenManagerEx> menus = ScreenManagerEx::Instance();
  if (!menus) {
    DebugGui::Text("This scene has no menus.");
    return;
  }
  DebugGui::Heading("Toggle Panel");
  for (const std::string& panel : menus->PanelNames()) {
    if (DebugGui::Button(panel + "##toggle")) menus->TogglePanel(panel);
  }
  DebugGui::Heading("Change State");
  for (const std::string& state : menus->StateNames()) {
    if (DebugGui::Button(state + "##change")) menus->ChangeState(state);
  }
  DebugGui::Heading("State Stack");
  DebugGui::Text(fmt::format("Count = {0}", menus->StateStackCount()));
  for (const std::string& state : menus->StateNames()) {
    if (DebugGui::Button(fmt::format("Push {0}", state))) menus->PushState(state);
  }
  if (DebugGui::Button("Pop")) menus->PopState();
  DrawStateMemento(*menus);
}

void MenuDebug::DrawStateMemento(ScreenManagerEx& menus) {
  DebugGui::Heading("State Memento");
  DebugGui::Text(fmt::format("Count = {0}", mementos.size()));
  // A snapshot is known by its place in the list, so the labels run Load 0, Load 1 and so on.
  for (size_t index = 0; index < mementos.size(); ++index) {
    if (DebugGui::Button(fmt::format("Load {0}", index))) menus.SetStateStackMemento(mementos[index]);
  }
  // Save and Clear come after the loop, so the list does not change while it is walked.
  if (DebugGui::Button("Save")) mementos.push_back(menus.GetStateMemento());
  DebugGui::SameLine();
  if (DebugGui::Button("Clear")) mementos.clear();
}

}  // namespace shell
