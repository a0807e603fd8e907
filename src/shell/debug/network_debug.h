#pragma once

#include <string>

#include "shell/debug/debug_window.h"

namespace shell {

/// Talks to a game server by itself, without the game's start-up: connects, logs in and out, and shows the states of
/// the connection, the session and the rules. Its scene needs the connection and session controllers.
class NetworkDebug : public DebugWindow {
 public:
  static void Describe(Type<NetworkDebug>& type);
  NetworkDebug() : DebugWindow("Network Debug", {10, 10, 500, 500}) {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void DrawWindow() override;

  std::string serverHost = "127.0.0.1";
  int serverPort = 0;
};

}  // namespace shell
