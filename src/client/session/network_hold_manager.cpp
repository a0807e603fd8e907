/*
 * Guards a pending request with a timer and, when that runs out, leads the session through its
 * recovery. OnHoldTimeout picks the way by the connection's state: wait for an attempt under way,
 * log in again, or reconnect first and then log in. currentStatus names the step awaited, and the
 * event handlers use it to tell their own recovery from reconnections that began elsewhere.
 * Success and failure both pass through EndRecovery, which returns everything to normal.
 */
#include "client/session/network_hold_manager.h"

#include "client/network/client_network_service.h"
#include "client/remote_config/master_server.h"
#include "client/session/connection_controller.h"
#include "client/session/session_controller.h"
#include "data/texts/localization.h"
#include "engine/engine.h"
#include "server/local_server_service.h"

namespace client {
namespace {

bool IsOnline() { return LocalServerService::Instance().Mode() == LocalServerService::NetworkMode::Online; }

// Either the configuration names no game server, or the game has settled for offline play since.
bool PlaysWithoutServer() {
  return !MasterServer::Instance()->currentConfig.enableGameServer ||
         ConnectionController::Instance()->DisableNetwork();
}

void ShowToast(std::string text) { HoldScreens::Instance().showToast(std::move(text)); }

}  // namespace

REGISTER_TYPE(NetworkHoldManager, Component);

void NetworkHoldManager::Describe(Type<NetworkHoldManager>& type) {
  type.Fields<&NetworkHoldManager::networkTimeout>();
}

void NetworkHoldManager::OnWake() {
  const Ref<ConnectionController> connectionController = ConnectionController::Instance();
  connectionController->Reconnected.Add(this, &NetworkHoldManager::OnReconnected);
  connectionController->ReconnectionFailed.Add(this, &NetworkHoldManager::OnReconnectionFailed);
  ClientNetworkService::Instance().ReplyReconnectEvent.Add(this, &NetworkHoldManager::OnReplyReconnect);
}

void NetworkHoldManager::OpenNetworkMessageBox(Callback<> timeoutAction) {
  // In offline play the action is dropped and will not run.
  if (IsOnline()) StartHold(std::move(timeoutAction), true);
}

void NetworkHoldManager::PendingNetworkHandle(Callback<> timeoutAction) { StartHold(std::move(timeoutAction), false); }

void NetworkHoldManager::CloseNetworkMessageBox() {
  CloseOwnBox();
  // Ends the hold only. A recovery that has begun keeps its status and its own timer.
  timeoutTask.Stop();
}

void NetworkHoldManager::StartHold(Callback<> timeoutAction, bool showsBox) {
  // The action of a refused hold is dropped, too; the first hold keeps its own.
  if (CheckNetworkIsBusy()) return;
  if (showsBox) HoldScreens::Instance().openWaitingBox();
  // Remembered so that CloseOwnBox shuts a box only if this hold opened one.
  boxShown = showsBox;
  callback = std::move(timeoutAction);
  timeoutTask.Start(networkTimeout, {this, &NetworkHoldManager::OnHoldTimeout});
}

void NetworkHoldManager::OnHoldTimeout() {
  // Emptied before it runs, so the action runs once, and if it begins a new hold, that hold's
  // action is not wiped afterwards.
  std::exchange(callback, nullptr)();
  // There is no session to win back, and failing at that would end an offline game.
  if (PlaysWithoutServer()) return CloseOwnBox();

  const Ref<ConnectionController> connectionController = ConnectionController::Instance();
  switch (connectionController->CurrentState()) {
    case NetworkState::Connecting:
    case NetworkState::Reconnecting:
      // An attempt is already under way, so a second is not begun. The status stays Normal and the
      // level runs on; OnReplyReconnect reports the outcome.
      ShowToast(data::Localize("Network.Reconnecting"));
      return CloseOwnBox();
    case NetworkState::Connected:
      // The connection stands but the reply did not come, so only the log-in is repeated.
      PauseLevel();
      AwaitRecovery(Status::Relogin);
      return connectionController->SessionController()->DoReconnect();
    case NetworkState::Disconnected:
      PauseLevel();
      // Must come before Reconnect, which without internet raises ReconnectionFailed during the
      // call. With the status still Normal, OnReconnectionFailed would ignore it.
      AwaitRecovery(Status::Reconnect);
      return connectionController->Reconnect();
  }
}

void NetworkHoldManager::AwaitRecovery(Status status) {
  currentStatus = status;
  // Each step gets a time limit of its own. By default that is 10 seconds for the hold, up to 10
  // to reconnect and up to 10 to log in.
  recoveryTask.Start(networkTimeout, {this, &NetworkHoldManager::OnRecoveryFailed});
}

void NetworkHoldManager::OnReconnected() {
  // The session asks for the log-in by itself.
  if (currentStatus == Status::Reconnect) AwaitRecovery(Status::Relogin);
}

void NetworkHoldManager::OnReconnectionFailed() {
  // In any other status the failure belongs to no recovery of this class, and the player is not
  // interrupted.
  if (currentStatus == Status::Reconnect) OnRecoveryFailed();
}

void NetworkHoldManager::OnReplyReconnect(LoginResult result) {
  if (currentStatus == Status::Relogin) return IsSessionRestored(result) ? OnRecovered() : OnRecoveryFailed();
  // From here on the reconnection was not begun by a hold. A scene without a place for passing
  // lines ignores its result, even a failure.
  if (!HoldScreens::Instance().showsToasts()) return;
  if (result == LoginResult::Success) {
    ShowToast(data::Localize("Network.Reconnected"));
  } else {
    OnRecoveryFailed();
  }
}

void NetworkHoldManager::OnRecovered() {
  EndRecovery();
  ShowToast(data::Localize("Network.Reconnected"));
  ResumeLevel();
}

void NetworkHoldManager::OnRecoveryFailed() {
  // Stops both timers first, so that neither can fire while the closing box is open. The level
  // stays paused until the player answers.
  EndRecovery();
  HoldScreens::Instance().showEndOfPlay(*this, data::Localize("Network.FailedTitle"), data::Localize("Network.Failed"),
                                        data::Localize("Network.Quit"), {this, &NetworkHoldManager::QuitGame});
}

void NetworkHoldManager::EndRecovery() {
  timeoutTask.Stop();
  recoveryTask.Stop();
  // From here CheckNetworkIsBusy is false again, and a new hold can start.
  currentStatus = Status::Normal;
  CloseOwnBox();
}

void NetworkHoldManager::QuitGame() {
  ResumeLevel();
  Engine::Current().Quit();
}

void NetworkHoldManager::CloseOwnBox() {
  // The flag is cleared as it is read, so a second call does nothing.
  if (std::exchange(boxShown, false)) HoldScreens::Instance().closeWaitingBox();
}

void NetworkHoldManager::PauseLevel() const {
  if (levelStateMachine && !levelStateMachine->IsPaused()) levelStateMachine->Pause();
}

void NetworkHoldManager::ResumeLevel() const {
  if (levelStateMachine) levelStateMachine->Resume();
}

}  // namespace client
