/*
 * Declares the login step with its states, its reply handlers and the values the scene configures.
 * Progress and IsDone read only `currentState` and `done`, which the handlers advance as answers
 * arrive.
 */
#pragma once

#include <cstdint>
#include <string>

#include "client/session/timeout.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/states/task.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace server {
// Declared without its values, as only the signature of LogInAs needs the type here.
enum class LoginType;
}

namespace shell {

class SceneLoadingTask;

/// The step that opens the player's saves, on this device or on the game server, and so learns which scene comes first.
class GameLogin : public BindableBehaviour, public ITask {
 public:
  // The order is part of the bar: Progress divides the state's position by StateCount, so TryLogin
  // gives 3/6 = 0.5 and EnterGame 5/6, about 0.83. Only `done` brings it to 1.
  enum class State { ChooseServer, ConnectToServer, CheckVersion, TryLogin, CreateAccount, EnterGame };
  enum class OfflineType { None, LoginFail, NetworkError, ServerError };

  // Must match the number of values in State, or the bar's fractions are off.
  static constexpr int StateCount = 6;
  static constexpr float NetworkTimeout = 10;

  static void Describe(Type<GameLogin>& type);

  float Progress() const override { return done ? 1 : static_cast<float>(currentState) / StateCount; }
  bool IsDone() const override { return done; }
  void StartTask() override;

  bool EnableLogin() const;
  bool EnableWechat() const { return false; }
  bool EnableQQ() const { return false; }
  bool EnableServerList() const { return false; }
  int ServerIndex() const { return serverIndex; }
  void SetServerIndex(int value);

 private:
  void OnStart() override;

  Routine Connect();
  void ChangeToOffline(OfflineType type);
  void BeginOfflineGame();
  /// The second button quits.
  void AskOrQuit(MessageBoxArgs texts, Callback<> otherwise);

  void DeviceLogin();
  void WechatLogin();
  void QQLogin();
  void LogInAs(server::LoginType type);
  void TryLogin();
  void CreateAccount();
  void EnterOnlineGame();
  void FailLogin();

  void OnConnected();
  void OnConnectionTimeout();
  void OnReplyGetVersion(int serverVersion);
  void OnReplyLogin(server::LoginResult result);
  void OnReplyCreateAccount(server::AccountResult result);
  void OnReplyGetTriggerTutorialState(uint32_t state);

  void StartTimeout();
  void StopTimeout();

  /// What the game server must report.
  int clientVersion = 1;
  // Used by AskOrQuit, so the box has to offer two answers, of which No quits.
  std::string messageBoxName = "MessageBoxYesNoPanel";
  /// Switched on when the step begins.
  Ref<SceneObject> store;
  // Gets the scene names from the tutorial reply, just before `done` is set.
  Ref<SceneLoadingTask> loadingTask;

  client::Timeout timeoutTask;
  int serverIndex = 0;
  State currentState = State::ChooseServer;
  bool done = false;
};

}  // namespace shell
