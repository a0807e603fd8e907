#pragma once

#include "client/session/hold_screens.h"
#include "client/session/timeout.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"

namespace client {

/// Holds the game while a request is pending. When no reply comes it pauses the level and tries to win the session
/// back; if that fails too, the player can only quit.
class NetworkHoldManager : public Component, public SceneSingleton<NetworkHoldManager> {
 public:
  enum class Status { Normal, Reconnect, Relogin };

  static void Describe(Type<NetworkHoldManager>& type);

  /// Shows the waiting box, in online play only. `timeoutAction` runs if the hold expires. A second hold is ignored.
  void OpenNetworkMessageBox(Callback<> timeoutAction = {});
  void CloseNetworkMessageBox();
  /// A hold without a box, in offline play too.
  void PendingNetworkHandle(Callback<> timeoutAction = {});
  void CancelPending() { timeoutTask.Stop(); }

  bool CheckNetworkIsBusy() const { return timeoutTask.IsPending() || currentStatus != Status::Normal; }
  Status CurrentStatus() const { return currentStatus; }
  void RegiseterLevelStateMachine(const Ref<IHeldLevel>& machine) { levelStateMachine = machine; }

 private:
  void OnWake() override;

  void StartHold(Callback<> timeoutAction, bool showsBox);
  void OnHoldTimeout();
  void AwaitRecovery(Status status);
  void OnReconnected();
  void OnReconnectionFailed();
  void OnReplyReconnect(server::LoginResult result);
  void OnRecovered();
  void OnRecoveryFailed();
  void EndRecovery();
  void QuitGame();

  /// Once per hold: a box that was never shown, or is shut already, is left alone.
  void CloseOwnBox();
  void PauseLevel() const;
  void ResumeLevel() const;

  float networkTimeout = 10;

  Ref<IHeldLevel> levelStateMachine;
  Timeout timeoutTask;
  /// Apart from the hold's, so that a late reply cannot leave a recovery without an end.
  Timeout recoveryTask;
  Callback<> callback;
  /// The current hold's waiting box is queued or open.
  bool boxShown = false;
  Status currentStatus = Status::Normal;
};

}  // namespace client
