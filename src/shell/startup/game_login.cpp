/*
 * Takes the player from the first connection to an opened game, on the game server or on this
 * device. Connect picks the way. Online, the replies subscribed to in OnStart drive each next
 * step: version check, login menu, login and, for an unknown device, account creation and a second
 * login. Offline, BeginOfflineGame opens the local game. Both ways end by asking for the tutorial
 * state, whose reply names the scene and sets `done`. Connection and login failures go through
 * ChangeToOffline, while `timeoutTask` limits the waits for the version and for the device login.
 */
#include "shell/startup/game_login.h"

#include "client/network/client_network_service.h"
#include "client/network/network_core.h"
#include "client/remote_config/master_server.h"
#include "client/session/connection_controller.h"
#include "client/session/session_controller.h"
#include "data/texts/localization.h"
#include "engine/engine.h"
#include "engine/system/preferences.h"
#include "foundation/binding/model/command.h"
#include "foundation/logging/logger.h"
#include "server/local_server_service.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/game_data_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/scenes/scene_loader_manager.h"
#include "shell/startup/game_start_view_model.h"
#include "shell/startup/scene_loading_task.h"
#include "shell/startup/startup_reports.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace shell {
namespace {

using client::ConnectionController;
using server::LoginType;

const EngineLogger logger(typeid(GameLogin));

constexpr char kLoginMenu[] = "LoginMenu";
/// A box whose one button quits.
constexpr char kFailureBox[] = "OkMessageBox";

const client::MasterServer::Config& RemoteConfig() { return client::MasterServer::Instance()->currentConfig; }
client::SessionController& Session() { return *ConnectionController::Instance()->SessionController(); }
server::IServerNetworkService& GameServer() { return client::ClientNetworkService::Instance().ServerService(); }

void ShowLoginMenu() { ScreenManagerEx::Instance()->PushState(kLoginMenu); }
void ShowNotice() { GameStartViewModel::Instance()->OpenNoticePanel(); }
void Quit() { Engine::Current().Quit(); }

}  // namespace

REGISTER_TYPE(GameLogin, BindableBehaviour, ITask);

void GameLogin::Describe(Type<GameLogin>& type) {
  using T = GameLogin;
  DeclareSource(type);
  DeclareCommand<&T::DeviceLogin>(type, "DeviceLogin");
  DeclareCommand<&T::WechatLogin, &T::EnableWechat>(type, "WechatLogin");
  DeclareCommand<&T::QQLogin, &T::EnableQQ>(type, "QQLogin");
  type.Fields<&T::clientVersion, &T::messageBoxName, &T::store, &T::loadingTask>();
  type.Getters<&T::EnableLogin, &T::EnableWechat, &T::EnableQQ, &T::EnableServerList, &T::ServerIndex>();
  type.Setters<&T::SetServerIndex>();
}

// The subscriptions must be in place before StartTask runs Connect, because the outcome of the
// connection and of each request arrives only through them.
void GameLogin::OnStart() {
  client::ClientService& service = client::ClientService::Instance();
  service.ReplyGetVersionEvent.Add(this, &GameLogin::OnReplyGetVersion);
  service.ReplyLoginEvent.Add(this, [this](server::LoginResult result, const auto&) { OnReplyLogin(result); });
  service.ReplyCreateAccountEvent.Add(
      this, [this](server::AccountResult result, const auto&) { OnReplyCreateAccount(result); });
  service.ReplyGetTriggerTutorialStateEvent.Add(this, &GameLogin::OnReplyGetTriggerTutorialState);
  ConnectionController::Instance()->Connected.Add(this, &GameLogin::OnConnected);
  ConnectionController::Instance()->ConnectionTimeout.Add(this, &GameLogin::OnConnectionTimeout);
}

bool GameLogin::EnableLogin() const { return Session().CurrentState() != client::SessionState::Invalid; }

void GameLogin::SetServerIndex(int value) {
  SetProperty(serverIndex, value);
  Preferences::SetInt("Velunder.ServerIndex", value);
}

void GameLogin::StartTask() {
  if (store) store->SetActive(true);
  StartRoutine(Connect());
}

Routine GameLogin::Connect() {
  // A copy, so the address, the port and the choice between online and offline stay the same over
  // the frames waited for below.
  const client::MasterServer::Config config = RemoteConfig();
  currentState = State::ConnectToServer;
  if (config.enableGameServer) {
    client::NetworkCore::Instance().Init(config.gameServer, config.gameServerPort);
  } else {
    client::NetworkCore::Instance().Init();
  }
  co_await NextFrame();
  GameDataManager::GetInstance();
  co_await NextFrame();
  // When Connect returns true, this routine has done its part, and the Connected or
  // ConnectionTimeout event carries on. A false result, or a disabled game server, goes on to
  // ChangeToOffline.
  if (config.enableGameServer && ConnectionController::Instance()->Connect()) co_return;
  ChangeToOffline(OfflineType::NetworkError);
}

// With the game server disabled, the type does not matter and the local game begins. That is also
// the ordinary way into offline play: Connect passes NetworkError, yet no box appears. With the
// server enabled, a type other than None asks the player what to do.
void GameLogin::ChangeToOffline(OfflineType type) {
  if (!RemoteConfig().enableGameServer) return BeginOfflineGame();
  switch (type) {
    case OfflineType::None:
      return;
    // Retrying means pushing the login menu again, since LogInAs took it off the stack before the
    // attempt.
    case OfflineType::LoginFail:
      return AskOrQuit({.titleText = data::Localize("Login.FailedTitle"),
                        .messageText = data::Localize("Login.Failed"),
                        .yesText = data::Localize("Login.Retry")},
                       {this, ShowLoginMenu});
    case OfflineType::NetworkError:
      return AskOrQuit({.titleText = data::Localize("Login.NetworkTitle"),
                        .messageText = data::Localize("Login.Network"),
                        .yesText = data::Localize("Login.OpenSettings")},
                       nullptr);
    case OfflineType::ServerError:
      return AskOrQuit({.titleText = data::Localize("Login.MaintenanceTitle"),
                        .messageText = data::Localize("Login.Maintenance"),
                        .yesText = data::Localize("Login.OpenNews")},
                       {this, ShowNotice});
  }
}

void GameLogin::AskOrQuit(MessageBoxArgs texts, Callback<> otherwise) {
  texts.noText = data::Localize("Network.Quit");
  // `otherwise` is captured by value, because the answer may come after this call has returned and
  // its parameters are gone. It runs on a result other than No.
  texts.resultCallback = {
      this, [otherwise](MessageBoxResult result) { result == MessageBoxResult::No ? Quit() : otherwise(); }};
  MessageBoxManager::Instance()->Open(messageBoxName, texts);
}

// Two kinds of failure are kept apart: an exception is reported as broken tables, a returned fault
// as a save that cannot be played. Either one returns before the network is switched off and
// before the tutorial state is asked for, so `done` stays false and the start-up does not go on.
void GameLogin::BeginOfflineGame() {
  currentState = State::EnterGame;
  std::optional<std::string> fault;
  // A new player's first documents come from the tables: without them the start would wait for ever.
  try {
    fault = server::LocalServerService::Instance().BeginGame();
  } catch (const std::exception& error) {
    logger.Error(error);
    return ShowStartupFailure(*this, kFailureBox, data::Localize("Startup.DataErrorTitle"),
                              fmt::format("{0}\n{1}", data::Localize("Startup.TablesBroken"), error.what()));
  }
  if (fault) {
    return ShowStartupFailure(*this, kFailureBox, data::Localize("Startup.DataErrorTitle"),
                              fmt::format("{0}\n{1}", data::Localize("Startup.SaveUnplayable"), *fault));
  }
  ConnectionController::Instance()->SetDisableNetwork(true);
  ConnectionController::Instance()->Disconnect();
  // The same question that EnterOnlineGame asks, so offline and online play share one handler for
  // the last step.
  client::Server().GetTriggerTutorialState();
}

// The time-out started here covers the wait for the version, and OnReplyGetVersion stops it.
// Without a reply, the player sees the server error box.
void GameLogin::OnConnected() {
  GameServer().GetVersion();
  StartTimeout();
}

void GameLogin::OnConnectionTimeout() {
  logger.Info("Connection Timeout");
  ChangeToOffline(OfflineType::ServerError);
}

// The versions must be equal: with clientVersion 1, a server that reports 0 or 2 leads to the
// update box, whose button quits. Only a match brings up the login menu.
void GameLogin::OnReplyGetVersion(int serverVersion) {
  StopTimeout();
  if (serverVersion == clientVersion) return ShowLoginMenu();
  MessageBoxManager::Instance()->Open(kFailureBox, {.titleText = data::Localize("Login.UpdateTitle"),
                                                    .messageText = data::Localize("Login.Update"),
                                                    .yesText = data::Localize("Network.Quit"),
                                                    .resultCallback = {this, Quit}});
}

// The one login that runs under the time-out, which is started before the request goes out.
void GameLogin::DeviceLogin() {
  StartTimeout();
  LogInAs(LoginType::DeviceID);
}

void GameLogin::WechatLogin() { LogInAs(LoginType::Wechat); }

void GameLogin::QQLogin() { LogInAs(LoginType::QQ); }

// The type has to be set before TryLogin, since the session logs in with it and CreateAccount
// later reads it back to decide whether it may go on.
void GameLogin::LogInAs(LoginType type) {
  ScreenManagerEx::Instance()->PopState();
  Session().SetCurrentLoginType(type);
  TryLogin();
}

// A new player passes here twice, from LogInAs and again once the account exists. It therefore
// leaves the menu and the login type alone, and the second login uses the type chosen for the
// first.
void GameLogin::TryLogin() {
  currentState = State::TryLogin;
  Session().Login();
}

// InvalidUsername is taken to mean that the account does not exist yet, and is not a failure. A
// new device goes through Login, InvalidUsername, CreateAccount, Success, Login, Success.
void GameLogin::OnReplyLogin(server::LoginResult result) {
  if (result == server::LoginResult::Success) return EnterOnlineGame();
  if (result == server::LoginResult::InvalidUsername) return CreateAccount();
  Log::Warning("Login failed {0}", result);
  FailLogin();
}

// The time-out of the device login runs on, and covers this and the second login.
void GameLogin::CreateAccount() {
  const std::string deviceId = Engine::Current().GetHost().DeviceId();
  // The device's id is the account's password too.
  Log::Info("Create new account {0}", "********");
  currentState = State::CreateAccount;
  // The account is named after the device's id, so only a device login can create one. The other
  // types end as a failed login.
  if (Session().CurrentLoginType() != LoginType::DeviceID) return FailLogin();
  GameServer().CreateAccount(deviceId, deviceId);
}

void GameLogin::OnReplyCreateAccount(server::AccountResult result) {
  if (result == server::AccountResult::Success) return TryLogin();
  Log::Warning("Create account failed {0}", result);
  FailLogin();
}

void GameLogin::EnterOnlineGame() {
  GameServer().SetPlatformInfo(std::make_shared<server::PlatformInfo>());
  currentState = State::EnterGame;
  GameServer().GetTriggerTutorialState();
  StopTimeout();
}

// The time-out is stopped first; left running, it could open the server error box on top of the
// login one.
void GameLogin::FailLogin() {
  StopTimeout();
  ChangeToOffline(OfflineType::LoginFail);
}

// Both ways into the game end here, and `loadingTask` must be set by then. The hub becomes the
// configured scene, and `nextSceneName`, the one SceneLoadingTask loads, is replaced only while
// the dungeon tutorial is not saved as finished.
void GameLogin::OnReplyGetTriggerTutorialState(uint32_t state) {
  loadingTask->sceneName = SceneLoaderManager::kHubScene;
  if (const auto tutorial = GameTutorialManager::Instance()) {
    // The state is handed over before IsSaved is asked, so the answer reflects what has just
    // arrived.
    tutorial->SetTutorialFlag(state);
    if (!tutorial->IsSaved(TutorialStorageFlag::DungeonTutorial))
      loadingTask->nextSceneName = SceneLoaderManager::kTutorialScene;
  }
  // Set last, so that the scene names are in place when the step reports its end.
  done = true;
}

// One timer serves both the version request and the device login, so the first wait must be
// stopped before the second starts. A start while it is still pending is logged as an error.
void GameLogin::StartTimeout() {
  logger.Info("StartTimeout");
  if (timeoutTask.IsPending()) logger.Error("Task is already started");
  timeoutTask.Start(NetworkTimeout, {this, [this] {
                                       logger.Info("Network Timeout");
                                       ChangeToOffline(OfflineType::ServerError);
                                     }});
}

void GameLogin::StopTimeout() {
  logger.Info("StopTimeout");
  timeoutTask.Stop();
}

}  // namespace shell
