#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/session/timeout.h"
#include "foundation/singletons.h"
#include "server/protocol/online_values.h"
#include "server/protocol/operations.h"

namespace client {

/// Invalid means that there is no connection, Logout that there is one but no session.
enum class SessionState { Invalid, Logout, Login, LoggingIn, LoggingOut };

/// Keeps the session with the game server, and takes it up again after a reconnection. It shares its object with the
/// ConnectionController.
class SessionController : public Component, public SceneSingleton<SessionController> {
 public:
  static void Describe(Type<SessionController>& type);

  void Login();
  void Logout();
  /// Logs in again with the token of the earlier log-in, if there was one.
  void DoReconnect();
  /// The platform delivers an outside account's authorisation code here, by this name.
  void OnReplyWechatAuthenticate(const std::string& message) { authMessage = message; }

  SessionState CurrentState() const { return currentState; }
  LoginType CurrentLoginType() const { return currentLoginType; }
  void SetCurrentLoginType(LoginType value) { currentLoginType = value; }
  const std::string& LoginToken() const { return loginToken; }

  Event<> LoggedIn;
  /// Also at every loss of the connection.
  Event<> LoggedOut;

 private:
  void OnWake() override;
  void OnFrame() override;

  void OnConnected();
  void OnDisconnected();
  void OnReconnected();
  void OnLogin(LoginResult result, BodyArg<data::LoginReplyMessage> message);
  void OnReconnect(LoginResult result);
  void OnLogout(LoginResult result);
  void BeginSession();

  /// Unless an answer comes in time, logs `notice` and falls back to that state.
  void StartTimeout(std::string_view notice, SessionState fallback);
  void StopTimeout();

  float timeout = 10;

  SessionState currentState = SessionState::Invalid;
  Timeout timeoutTask;
  /// Until a log-out succeeds.
  bool hasLoggedIn = false;
  /// For the rest of this launch.
  bool startGameLoggedIn = false;
  std::string loginToken;
  std::string openID;
  LoginType currentLoginType = LoginType::DeviceID;
  /// An authorisation code that waits for a connection.
  std::optional<std::string> authMessage;
};

/// A server that still holds the session answers AlreadyLogin.
inline bool IsSessionRestored(LoginResult result) {
  return result == LoginResult::Success || result == LoginResult::AlreadyLogin;
}

}  // namespace client
