#pragma once

#include "shell/debug/debug_window.h"

namespace shell {

/// Signs in to the game services and opens their leaderboards and achievements.
class SocialControllerDebug : public DebugWindow {
 public:
  static void Describe(Type<SocialControllerDebug>& type);
  SocialControllerDebug() : DebugWindow("SocialController Debug", {10, 10, 300, 100}) {}

 private:
  void DrawWindow() override;
};

}  // namespace shell
