#pragma once

#include <string>

#include "shell/debug/debug_window.h"

namespace shell {

/// Tries the device's clipboard: copies the field's text, and pastes into it when the device answers.
class SystemUtilityDebug : public DebugWindow {
 public:
  static void Describe(Type<SystemUtilityDebug>& type);
  SystemUtilityDebug() : DebugWindow("System Utility Debug", {10, 10, 500, 500}) {}

  const std::string& Content() const { return content; }

 private:
  void DrawWindow() override;

  std::string content;
};

}  // namespace shell
