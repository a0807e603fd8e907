/*
 * Runs the session as a state machine fed from two sides: connection events set the state to start
 * from, and server replies settle requests. A request starts a time-out; the matching reply stops
 * it and sets the next state, or the time-out sets a fallback state. hasLoggedIn survives a loss
 * of connection, and so decides whether a reconnection resumes the session or leaves it logged
 * out.
 */
#include "client/session/session_controller.h"

#include "client/network/client_network_service.h"
#include "client/session/connection_controller.h"
#include "data/bodies/online_bodies.h"
#include "engine/engine.h"
#include "foundation/logging/logger.h"

namespace client {
namespace {

const EngineLogger logger(typeid(SessionController));

IServerNetworkService& GameServer() { return ClientNetworkService::Instance().ServerService(); }
std::string DeviceId() { return Engine::Current().GetHost().DeviceId(); }

}  // namespace

REGISTER_TYPE(SessionController, Component);

void SessionController::Describe(Type<SessionController>& type) {
  type.Fields<&SessionController::timeout>();
  type.Methods<&SessionController::OnReplyWechatAuthenticate>();
}

void SessionController::OnWake() {
  const Ref<ConnectionController> connectionController = GetComponent<ConnectionController>();
  connectionController->Connected.Add(this, &SessionController::OnConnected);
  connectionController->Disconnected.Add(this, &SessionController::OnDisconnected);
  connectionController->Reconnected.Add(this, &SessionController::OnReconnected);

  ClientNetworkService& replies = ClientNetworkService::Instance();
  replies.ReplyLoginEvent.Add(this, &SessionController::OnLogin);
  replies.ReplyLogoutEvent.Add(this, &SessionController::OnLogout);
  replies.ReplyReconnectEvent.Add(this, &SessionController::OnReconnect);
}

// Sends a waiting authorisation code once there is a connection; a code that arrives earlier stays
// in authMessage until then. The exchange empties it, so each code is sent once. Any type other
// than QQ goes out as WeiXin.
void SessionController::OnFrame() {
  if (!authMessage || ConnectionController::Instance()->CurrentState() != NetworkState::Connected) return;
  const auto authType = currentLoginType == LoginType::QQ ? AuthThirdParty::QQ : AuthThirdParty::WeiXin;
  GameServer().AuthLogin(authType, *std::exchange(authMessage, std::nullopt));
  StartTimeout("OnLoginTimeout", SessionState::Logout);
}

// Inside the body Login and Logout are the states: `using enum` hides the methods of the same
// names.
void SessionController::Login() {
  using enum SessionState;
  if (currentState == Login || currentState == LoggingIn) return logger.Warn("Already login");
  if (currentState == Invalid) return logger.Warn("Login failed. invalid state {0}", currentState);

  logger.Info("DoLogin");
  currentState = LoggingIn;
  // An outside account's request is sent when its code arrives.
  if (currentLoginType != LoginType::DeviceID) return;
  GameServer().Login(DeviceId(), DeviceId());
  StartTimeout("OnLoginTimeout", Logout);
}

void SessionController::Logout() {
  using enum SessionState;
  if (currentState == Logout || currentState == LoggingOut) return logger.Warn("Already logout");
  if (currentState == Invalid) return logger.Warn("Logout failed. invalid state {0}", currentState);

  logger.Info("DoLogout");
  currentState = LoggingOut;
  GameServer().Logout();
  // Without an answer the session counts as still open: with a timeout of 10, the state is Login
  // again after ten seconds.
  StartTimeout("OnLogoutTimeout", Login);
}

// Does nothing before the first successful log-in of this launch. A device log-in is identified by
// the device's ID, an outside account by the openID from its log-in reply, and a GameAccount by
// the token alone. The state stays as it is until the reply or the time-out.
void SessionController::DoReconnect() {
  logger.Info("DoReconnect");
  if (!startGameLoggedIn) return;
  const auto args = std::make_shared<ReconnectArgs>();
  args->loginToken = loginToken;
  if (currentLoginType != LoginType::GameAccount) {
    args->loginType = currentLoginType;
    args->deviceID = currentLoginType == LoginType::DeviceID ? DeviceId() : openID;
  }
  GameServer().Reconnect(args);
  StartTimeout("OnReconnectTimeout", SessionState::Logout);
}

void SessionController::OnConnected() {
  logger.Info("OnConnected");
  currentState = SessionState::Logout;
}

void SessionController::OnDisconnected() {
  logger.Info("OnDisconnected");
  // Left running, it would claim a connection or even a session that is gone.
  timeoutTask.Stop();
  // hasLoggedIn and the token are kept, as OnReconnected needs them to resume.
  currentState = SessionState::Invalid;
  LoggedOut.Raise();
}

void SessionController::OnReconnected() {
  logger.Info("OnReconnected");
  if (hasLoggedIn) {
    logger.Info("Re-Reconnect");
    DoReconnect();
  } else {
    currentState = SessionState::Logout;
  }
}

void SessionController::OnLogin(LoginResult result, BodyArg<data::LoginReplyMessage> message) {
  logger.Info("OnLogin: {0}", result);
  StopTimeout();
  // A failure ends in this state; a success moves on from it in BeginSession.
  currentState = SessionState::Logout;
  if (result != LoginResult::Success) return;
  if (message) {
    loginToken = message->loginToken;
    openID = message->id;
  }
  // Comes after the token is stored, so that a listener to LoggedIn can already read it.
  BeginSession();
  startGameLoggedIn = true;
}

// A refusal leaves hasLoggedIn set, so the next reconnection tries again with the same token.
void SessionController::OnReconnect(LoginResult result) {
  logger.Info("Onreconnect: {0}", result);
  StopTimeout();
  currentState = SessionState::Logout;
  if (IsSessionRestored(result)) BeginSession();
}

void SessionController::OnLogout(LoginResult result) {
  logger.Info("OnLogout: {0}", result);
  StopTimeout();
  // A refused log-out puts the session back to Login, and LoggedOut is not raised.
  currentState = result == LoginResult::Success ? SessionState::Logout : SessionState::Login;
  if (result != LoginResult::Success) return;
  hasLoggedIn = false;
  LoggedOut.Raise();
}

// Sets the state before raising the event, so listeners see Login in CurrentState().
void SessionController::BeginSession() {
  currentState = SessionState::Login;
  hasLoggedIn = true;
  LoggedIn.Raise();
}

// All requests share one timeoutTask, so a new request ends the wait for the one before. Giving up
// changes the state but raises no event.
void SessionController::StartTimeout(std::string_view notice, SessionState fallback) {
  logger.Info("StartTimeout");
  // Runs long after this call returns, so it holds its own copy of the text.
  const auto giveUp = [this, notice = std::string(notice), fallback] {
    logger.Info("{0}", notice);
    currentState = fallback;
  };
  timeoutTask.Start(timeout, {this, giveUp});
}

void SessionController::StopTimeout() {
  logger.Info("StopTimeout");
  timeoutTask.Stop();
}

}  // namespace client
