/*
 * Plays whole sessions against a loopback game server. The connection controller makes the link,
 * the session controller logs in over it, and the hold manager keeps a waiting box open while an
 * answer is due. Connection events are collected by name in order, and Pass() moves time forward
 * so that time-outs and retries can be checked from both sides of their limits. The last two tests
 * play without a server.
 */
#include "client/network/network_core.h"
#include "client/session/connection_controller.h"
#include "client/session/network_hold_manager.h"
#include "client/session/session_controller.h"
#include "data/mirrors/player_character.h"
#include "game_support/game_test.h"
#include "game_support/loopback_game_server.h"
#include "server/local_server_service.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"
#include "support/wire.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = LoopbackGameServer::RequestType;
using Answer = LoopbackGameServer::AnswerType;

class OnlinePlayTest : public GameTest {
 protected:
  OnlinePlayTest() {
    Instantiate(Templates::Load("Shell/Root"));
    server->Configure();
    NetworkCore::Instance().Init(server->kAddress, server->Port());
    Note(connection->Connected, "Connected");
    Note(connection->Disconnected, "Disconnected");
    Note(connection->Reconnected, "Reconnected");
    Note(connection->ConnectionTimeout, "Timeout");
    Note(connection->ReconnectionFailed, "Failed");
  }

  // The name is captured by value because the callback is used long after this call has returned.
  void Note(Event<>& event, std::string name) {
    event.Add(this, [this, name] { events.push_back(name); });
  }
  bool Reaches(SessionState state) {
    return RunUntil([&] { return session->CurrentState() == state; }, 2);
  }
  // A new connection first brings the session to Logout, and Login can be asked for from there.
  // The events of getting this far are cleared, so tests see what happens afterwards.
  void LogIn() {
    ASSERT_TRUE(connection->Connect());
    ASSERT_TRUE(Reaches(SessionState::Logout));
    session->Login();
    ASSERT_TRUE(Reaches(SessionState::Login));
    events.clear();
  }
  /// Lets the time pass in steps that each leave the sockets a few frames.
  void Pass(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      // Slightly less than a second, since the three frames that follow take up time as well.
      GetHost().Sleep(0.95);
      Step(3);
    }
    Step(3);
  }
  static const std::vector<std::string>& Boxes() { return shell::MessageBoxManager::Instance()->MsgboxNameStack(); }
  static const std::string& Toast() { return shell::ToastViewModel::Instance()->Description(); }

  Ref<LoopbackGameServer> server = LoopbackGameServer::Start();
  Ref<ConnectionController> connection = ConnectionController::Instance();
  Ref<SessionController> session = SessionController::Instance();
  Ref<NetworkHoldManager> hold = NetworkHoldManager::Instance();
  std::vector<std::string> events;
};

TEST_F(OnlinePlayTest, LogsInAndForwardsARequestWhosePushComesBeforeItsReply) {
  auto& rules = server::LocalServerService::Instance();
  std::vector<std::string> modes;
  const auto noteMode = [&](std::string_view name) {
    // The name is copied, as the outer lambda's parameter is gone when the event fires; the rules
    // and the list outlive the callbacks and are held by reference.
    return [&, name] {
      modes.push_back(fmt::format("{} {} {}", name, rules.GameStateMessage() && rules.AccountMessage(),
                                  rules.Mode() == server::LocalServerService::NetworkMode::Online));
    };
  };
  rules.MessageCreated.Add(this, noteMode("Records"));
  rules.NetworkModeChanged.Add(this, noteMode("Mode"));
  ASSERT_TRUE(connection->Connect());
  ASSERT_TRUE(Reaches(SessionState::Logout));
  session->Login();
  ASSERT_TRUE(Reaches(SessionState::Login));
  // The records are created while the mode is still not Online, so a listener to the change of
  // mode finds them in place.
  EXPECT_THAT(modes, ElementsAre("Records true false", "Mode true true"));
  events.clear();
  EXPECT_THAT(server->hails, ElementsAre("headless-device"));
  NetBuffer login = server->Last(Request::Login);
  EXPECT_EQ(login.Read<std::string>(), "headless-device");
  EXPECT_EQ(login.Read<std::string>(), "headless-device");

  // Answers in three steps: a message too short to hold an id, the push, and the reply. The first
  // costs the single error expected below and must not stop the two behind it.
  server->On(Request::UpgradeSkill, [&](NetBuffer& request) {
    server->SendMessage(BufferOf("36"));  // Costs a log line and a frame, but nothing behind it.
    data::PlayerMessage player;
    player.SetGold(4321);
    server->Push(Answer::PushPlayerData, player);
    server->Send(Answer::ReplyUpgradeSkill, InventoryResult::Success, request.Read<std::string>());
  });
  std::string heard;
  Facade().ReplyUpgradeSkillEvent.Add(this, [&](InventoryResult, const std::string& itemID) {
    // Reads the gold from the mirror inside the reply's listener, so 4321 shows that the push was
    // applied before the reply was raised.
    heard = fmt::format("{} {}", itemID, data::PlayerCharacter::Instance().Gold());
    EXPECT_THAT(Boxes(), ElementsAre("NetworkMessageBox"));
    hold->CloseNetworkMessageBox();
  });
  // The time-out action fails the test. Closing the box from the reply has to cancel it, as the
  // eleven seconds that follow would be enough for a hold to expire.
  hold->OpenNetworkMessageBox({this, [] { ADD_FAILURE(); }});
  Server().UpgradeSkill("Fireball");
  Pass(11);
  EXPECT_EQ(heard, "Fireball 4321");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_THAT(Boxes(), IsEmpty());
  EXPECT_FALSE(hold->CheckNetworkIsBusy());

  session->Logout();
  EXPECT_TRUE(Reaches(SessionState::Logout));
}

TEST_F(OnlinePlayTest, SuspendingClosesTheConnectionAndResumingTakesUpTheSession) {
  LogIn();
  Engine::Current().SetPaused(true);
  // Checked without a frame in between: pausing ends the session inside the call itself.
  EXPECT_EQ(session->CurrentState(), SessionState::Invalid);
  Engine::Current().SetPaused(false);
  ASSERT_TRUE(Reaches(SessionState::Login));

  EXPECT_THAT(events, ElementsAre("Disconnected", "Reconnected"));
  EXPECT_THAT(server->goodbyes, ElementsAre("Client Suspend"));
  NetBuffer request = server->Last(Request::Reconnect);
  // Resuming sends the token from the earlier login along with the device, so the server can take
  // up that session without a new Login request.
  const auto args = ReadField<std::shared_ptr<ReconnectArgs>>(request);
  EXPECT_EQ(args->loginToken, server->kLoginToken);
  EXPECT_EQ(args->deviceID, "headless-device");
  EXPECT_EQ(Toast(), "Reconnected");
}

TEST_F(OnlinePlayTest, AnOutsideAccountLogsInWhenItsCodeArrives) {
  session->SetCurrentLoginType(LoginType::QQ);
  connection->Connect();
  ASSERT_TRUE(Reaches(SessionState::Logout));
  session->Login();
  Pass(12);
  // Login() alone sends nothing for this login type, however long it waits; the request needs the
  // code from the outside account.
  EXPECT_THAT(server->requests, IsEmpty());

  const Value code = "c0";
  session->Self().SendMessage("OnReplyWechatAuthenticate", {&code, 1});
  ASSERT_TRUE(Reaches(SessionState::Login));
  // After the id come the login type as four bytes and the code as a text: length 02, then 6330
  // for "c0".
  EXPECT_EQ(Hex(server->Last(Request::AuthLogin)), Hex("d51e 01000000 026330"));

  // Leaves the logout without an answer. After nine seconds the session still waits, and after the
  // tenth it falls back to Login.
  server->On(Request::Logout, nullptr);
  session->Logout();
  Pass(9);
  EXPECT_EQ(session->CurrentState(), SessionState::LoggingOut);
  Pass(1);
  EXPECT_EQ(session->CurrentState(), SessionState::Login);
}

TEST_F(OnlinePlayTest, ALostServerIsTriedThreeTimesFiveSecondsApart) {
  LogIn();
  server->Stop();
  // Three tries of five seconds end at fifteen. The checks at 14 and 16 seconds lie on either
  // side, so a changed number of tries or a changed interval fails one of them.
  Pass(14);
  EXPECT_THAT(events, ElementsAre("Disconnected"));
  EXPECT_EQ(connection->CurrentState(), NetworkState::Reconnecting);
  Pass(2);
  EXPECT_THAT(events, ElementsAre("Disconnected", "Failed"));
  EXPECT_EQ(connection->CurrentState(), NetworkState::Disconnected);
}

TEST_F(OnlinePlayTest, AServerThatRefusesIsNotAskedForEver) {
  LogIn();
  server->Refuse();
  Pass(30);
  // The server is up and turns each try away, so its count of goodbyes gives the number of tries.
  EXPECT_EQ(std::ranges::count(server->goodbyes, "Wrong application identifier"), 3);
  EXPECT_EQ(events.back(), "Failed");

  events.clear();
  connection->Connect();
  Pass(30);
  // A first connection that cannot be made ends in "Timeout", whereas an established one that
  // cannot be restored ends in "Failed".
  EXPECT_THAT(events, ElementsAre("Disconnected", "Timeout"));
  EXPECT_EQ(connection->CurrentState(), NetworkState::Disconnected);
}

TEST_F(OnlinePlayTest, LosingTheInternetEndsTheSessionWithoutRetries) {
  LogIn();
  GetHost().SetInternetReachable(false);
  // Longer than the fifteen seconds that three tries would take, so a retry cycle would have added
  // "Failed" by now.
  Pass(20);
  EXPECT_THAT(events, ElementsAre("Disconnected"));
  EXPECT_EQ(session->CurrentState(), SessionState::Invalid);
  EXPECT_FALSE(connection->Connect());
}

TEST_F(OnlinePlayTest, AnExpiredHoldPausesTheLevelUntilTheSessionIsBack) {
  const auto level =
      Spawn(R"({"TimeController": {}, "LevelStateMachine": {}})")->GetComponent<shell::LevelStateMachine>();
  LogIn();
  // Leaves the reconnect request unanswered, which keeps the level paused until the test sends the
  // reply itself.
  server->On(Request::Reconnect, nullptr);
  int expiries = 0;
  int closings = 0;
  shell::MessageBoxManager::Instance()->RegisterStateEvent("NetworkMessageBox", {}, {this, [&] { ++closings; }});
  // Like the run's weapon offer, the screen ends the hold from its own time-out action.
  hold->OpenNetworkMessageBox({this, [&] {
                                 ++expiries;
                                 hold->CloseNetworkMessageBox();
                               }});
  Pass(11);
  // The action closes the box from within its own time-out, and that must not make the action or
  // the closing run a second time. The hold itself goes on: the level is paused and the network
  // still counts as busy.
  EXPECT_EQ(expiries, 1);
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(level->IsPaused());
  EXPECT_TRUE(hold->CheckNetworkIsBusy());
  EXPECT_EQ(server->CountOf(Request::Reconnect), 1);

  // AlreadyLogin counts as success here: the level resumes and the toast reports the reconnection.
  server->Send(Answer::ReplyReconnect, LoginResult::AlreadyLogin);
  Pass(12);
  EXPECT_FALSE(level->IsPaused());
  EXPECT_FALSE(hold->CheckNetworkIsBusy());
  EXPECT_THAT(Boxes(), IsEmpty());
  EXPECT_EQ(Toast(), "Reconnected");
  EXPECT_EQ(closings, 1);
}

TEST_F(OnlinePlayTest, AHoldThatExpiresWithoutAConnectionOpensOneAndLogsInAgain) {
  LogIn();
  hold->OpenNetworkMessageBox();
  // Disconnects while the hold is open. With no connection at its expiry, the hold has to connect
  // and log in by itself, since the test makes no further call.
  connection->Disconnect();
  Pass(25);
  EXPECT_EQ(session->CurrentState(), SessionState::Login);
  EXPECT_FALSE(hold->CheckNetworkIsBusy());
  EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(OnlinePlayTest, AServerThatVanishesEndsInTheBoxThatQuits) {
  LogIn();
  server->SetEnabled(false);
  hold->OpenNetworkMessageBox();
  // Two more seconds separate the waiting box from the final one, which puts the limit between 19
  // and 21 seconds. Closing the final box with true asks the engine to quit.
  Pass(19);
  EXPECT_THAT(Boxes(), ElementsAre("NetworkMessageBox"));
  Pass(2);
  ASSERT_THAT(Boxes(), ElementsAre("GeneralMessageBox"));
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

using OfflinePlayTest = GameTest;

TEST_F(OfflinePlayTest, OpensNoSocketAndAnExpiredHoldOnlyEnds) {
  const auto hold = NetworkHoldManager::Instance();
  hold->OpenNetworkMessageBox();
  // Without a game server, opening the waiting box does not mark the network as busy.
  EXPECT_FALSE(hold->CheckNetworkIsBusy());

  bool expired = false;
  // A pending hold does count as busy, even offline. When it expires, its action runs and the hold
  // ends, and the network client has not been started.
  hold->PendingNetworkHandle({this, [&] { expired = true; }});
  EXPECT_TRUE(hold->CheckNetworkIsBusy());
  Sleep(TimeSpan::FromSeconds(11));
  EXPECT_TRUE(expired);
  EXPECT_FALSE(hold->CheckNetworkIsBusy());
  EXPECT_FALSE(NetworkCore::Instance().Client()->IsRunning());
}

TEST_F(OfflinePlayTest, AWaitingBoxThatNeverOpenedIsNotClosedUnderADialog) {
  Instantiate(Templates::Load("Shell/Root"));
  const auto boxes = shell::MessageBoxManager::Instance();
  const auto hold = NetworkHoldManager::Instance();
  boxes->Open("GeneralMessageBox");
  Step();
  // Opened and closed with no frame between, while a dialog is showing. The waiting box never gets
  // its turn, so a close that simply removed the top box would take the dialog away.
  hold->OpenNetworkMessageBox();
  hold->CloseNetworkMessageBox();
  Step(2);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre("GeneralMessageBox"));
  EXPECT_EQ(boxes->CurrentOpenMSG(), "GeneralMessageBox");
}

}  // namespace
}  // namespace client
