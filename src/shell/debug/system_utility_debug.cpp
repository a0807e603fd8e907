/*
 * Edits one string in a text field and exchanges it with the device's clipboard.
 */
#include "shell/debug/system_utility_debug.h"

#include "platform/device/system_utility.h"

namespace shell {

REGISTER_TYPE(SystemUtilityDebug, DebugWindow);

void SystemUtilityDebug::Describe(Type<SystemUtilityDebug>& type) { type.Getters<&SystemUtilityDebug::Content>(); }

void SystemUtilityDebug::DrawWindow() {
  DebugGui::TextField("Content", content);
  DebugGui::Text("Clipboard");
  DebugGui::SameLine();
  if (DebugGui::Button("Copy")) platform::SystemUtility::Instance().SetClipboard(content);
  DebugGui::SameLine();
  if (DebugGui::Button("Paste")) {
    // The text comes through a callback, not as a result, and replaces the whole of the field's
    // content.
    platform::SystemUtility::Instance().GetClipboard({this, [this](const std::string& text) { content = text; }});
  }
}

}  // namespace shell
