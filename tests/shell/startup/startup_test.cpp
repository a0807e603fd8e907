#include <chrono>
#include <thread>

#include "client/client_service.h"
#include "client/remote_config/master_server.h"
#include "data/bodies/online_bodies.h"
#include "data/saves/documents.h"
#include "data/saves/game_storage_data.h"
#include "engine/assets/content.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "game_support/loopback_game_server.h"
#include "screens/meta/title/game_start_view_model.h"
#include "server/saves/save_helper.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/game_data_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/startup/scene_loading_task.h"
#include "shell/startup/startup_controller.h"
#include "shell/startup/verify_game_doc.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace shell {
namespace {

using client::LoopbackGameServer;
using Request = LoopbackGameServer::RequestType;
using Answer = LoopbackGameServer::AnswerType;

class StartupTest : public EngineTest {
 protected:
  StartupTest() {
    Preferences::SetInt(StartupController::PlayStartMovie, 1);
    Preferences::SetText("Fresco", "Fresco");
  }

  void Launch() {
    Scenes::Load("Start");
    Step();
  }
  static StartupController& Startup() { return *Scenes::FindComponent<StartupController>(); }
  /// Leaves sockets and downloads a little real time in each frame.
  bool Await(FunctionRef<bool()> condition) {
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        30);
  }
  bool AwaitTitle() {
    return Await([] { return Startup().ShowStartGameButton(); });
  }
  bool AwaitPanel(const std::string& name) {
    const bool opened = Await([&] { return ScreenManagerEx::Instance()->IsPanelOpened(name); });
    Step(2);
    return opened;
  }
  static std::string Message() { return Scenes::FindObject("Message")->GetComponent<Label>()->Text(); }
  static void Press(std::string_view name) { Scenes::FindObject(name)->GetComponent<Button>()->Clicked.Raise(); }

  Ref<LoopbackGameServer> LaunchOnline(int serverVersion = 1) {
    Launch();
    const Ref<LoopbackGameServer> server = LoopbackGameServer::Start();
    server->versionCode = serverVersion;
    server->Configure();
    return server;
  }
};

TEST_F(StartupTest, TheBarIsSharedByWeightAndTheButtonWaitsForTheHeldScene) {
  Content::Mount("scenes/Next.json", "{}");
  const auto startup = Spawn(R"({
    "StartupController": {"loadingTask": "Scene", "configs": ["Empty", {"worker": "Slow", "weight": 2}, "Scene"]},
    "/Empty": {}, "/Slow": {"DummyTask": {"stepNumber": 4, "duration": 2}},
    "/Scene": {"SceneLoadingTask": {"sceneName": "Next", "asyncLoad": true}}})")
                           ->GetComponent<StartupController>();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Invalid worker Empty"));
  RunFor(1.2f);
  EXPECT_EQ(startup->Progress(), 0.25f);
  startup->StartGame();
  RunFor(2);
  ASSERT_TRUE(startup);
  EXPECT_TRUE(startup->ShowStartGameButton());
  startup->StartGame();
  Step(2);
  EXPECT_EQ(Scenes::Main().Name(), "Next");
}

TEST_F(StartupTest, TheStartButtonLeadsThroughTheLoadingScreen) {
  Content::Mount("scenes/Next.json", "{}");
  Launch();
  ASSERT_TRUE(AwaitTitle());
  EXPECT_FALSE(Startup().ShowContinueGame());
  Scenes::FindComponent<SceneLoadingTask>()->nextSceneName = "Next";
  Time::SetScale(0);
  Press("StartGame");
  Step();
  EXPECT_EQ(Scenes::Main().Name(), "SceneLoader");
  EXPECT_TRUE(RunUntil([] { return Scenes::Main().Name() == "Next"; }));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartupTest, OnlyTheHeroSetsOffTheWayDown) {
  Content::Mount("scenes/WyrmvaleDungeon.json", "{}");
  Spawn(R"({"BoxCollider": {"isTrigger": true}, "StartGameTrigger": {}})");
  Spawn(R"({"CharacterController": {}})");
  Step(5);
  EXPECT_EQ(Scenes::Main().Name(), "");
  Spawn(R"({"tag": "Player", "CharacterController": {}})");
  EXPECT_TRUE(RunUntil([] { return Scenes::Main().Name() == "WyrmvaleDungeon"; }));
}

TEST_F(StartupTest, ARefusedContinueLeavesNoRunBehind) {
  Launch();
  ASSERT_TRUE(AwaitTitle());
  GameDataManager::GetInstance()->storageMessage = std::make_shared<data::GameStorageMessage>();
  client::Server().LoadDungeonData();
  Step(3);
  EXPECT_EQ(GameDataManager::GetInstance()->storageMessage, nullptr);
  EXPECT_EQ(Scenes::Main().Name(), "Start");
}

TEST(VerifyGameDocTest, VersionsCompareAsNumbers) {
  for (const char* newer : {"1.0.3", "1.0.10", "1.1", "10.0.0", "1.0.2.1", "1.0.x"}) {
    EXPECT_TRUE(VerifyGameDoc::IsNewer(newer, "1.0.2")) << newer;
  }
  for (const char* known : {"1.0.2", "1.0.1", "0.9.30", "1.0", ""}) {
    EXPECT_FALSE(VerifyGameDoc::IsNewer(known, "1.0.2")) << known;
  }
}

TEST_F(StartupTest, ANewerSaveStopsAtItsBoxAndIsLeftUntouched) {
  Launch();
  const std::string path = settings.dataDirectory + "/Version.json";
  server::SaveHelper::Save(data::Version{"1.0.10"}, path);
  const auto before = Files::Read(path);

  ASSERT_TRUE(AwaitPanel("OkMessageBox"));
  RunFor(1);
  EXPECT_EQ(Message(), "This save comes from a newer version of the game. Update the game to go on playing it.");
  EXPECT_FALSE(Startup().ShowStartGameButton());
  Press("Yes");
  EXPECT_TRUE(Engine::Current().QuitRequested());
  Restart();
  EXPECT_EQ(Files::Read(path), before);
  EXPECT_FALSE(Files::Exists(settings.dataDirectory + "/Player.json"));
}

TEST_F(StartupTest, AMissingPatchFallsBackOnTheShippedBundlesAndTheNoticeIsFetched) {
  const WebServer web({{"/config/serverConfig.json", R"({"enablePatchServer": true, "patchVersions": [100]})"},
                       {"/config/notice.json", R"({"title": "News", "content": "The gaol is open."})"}});
  GetHost().SetInternetReachable(true);
  Scenes::Loaded().Add(this, [&] { client::MasterServer::Instance()->cdnUrl = web.Url(); });
  Launch();
  ASSERT_TRUE(AwaitTitle());
  EXPECT_TRUE(client::MasterServer::Instance()->currentConfig.enablePatchServer);

  screens::GameStartViewModel& title = *screens::GameStartViewModel::Instance();
  title.OpenNoticePanel();
  ASSERT_TRUE(Await([&] { return !title.NoticeText().empty(); }));
  EXPECT_EQ(title.NoticeText(), "The gaol is open.");
  ScreenManagerEx::Instance()->OnExecutePhysicExit();
  EXPECT_FALSE(title.enterNotice);
}

TEST_F(StartupTest, WithoutAContentServerTheNoticeFetchesNothing) {
  Launch();
  ASSERT_TRUE(AwaitTitle());
  screens::GameStartViewModel& title = *screens::GameStartViewModel::Instance();
  title.OpenNoticePanel();
  EXPECT_TRUE(AwaitPanel("NoticeMessageBox"));
  for (int frame = 0; frame < 100; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Step();
  }
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  EXPECT_EQ(title.NoticeText(), "");
}

TEST_F(StartupTest, AnUnknownDeviceGetsAnAccountAndLogsInAgain) {
  const auto server = LaunchOnline();
  server->On(Request::CreateAccount, [&](NetBuffer&) {
    server->Send(Answer::ReplyCreateAccount, server::AccountResult::Success, std::string("account-1"));
  });
  server->On(Request::Login, [&](NetBuffer&) {
    const bool isKnown = server->CountOf(Request::CreateAccount) > 0;
    server->Send(Answer::ReplyLogin, isKnown ? server::LoginResult::Success : server::LoginResult::InvalidUsername,
                 std::make_shared<data::LoginReplyMessage>());
  });
  ASSERT_TRUE(AwaitPanel("LoginMenu"));
  Press("DeviceLogin");
  ASSERT_TRUE(AwaitTitle());
  EXPECT_EQ(server->CountOf(Request::Login), 2);
  EXPECT_EQ(server->CountOf(Request::SetPlatformInfo), 1);
  NetBuffer account = server->Last(Request::CreateAccount);
  EXPECT_EQ(account.Read<std::string>(), GetHost().DeviceId());
  EXPECT_EQ(account.Read<std::string>(), GetHost().DeviceId());
}

TEST_F(StartupTest, ARefusedLoginCanBeTriedAgainAndNoTimeOutFollows) {
  const auto server = LaunchOnline();
  server->On(Request::Login, [&](NetBuffer&) {
    server->Send(Answer::ReplyLogin, server::LoginResult::PasswordNotMatch,
                 std::make_shared<data::LoginReplyMessage>());
  });
  ASSERT_TRUE(AwaitPanel("LoginMenu"));
  Press("DeviceLogin");
  ASSERT_TRUE(AwaitPanel("MessageBoxYesNoPanel"));
  EXPECT_EQ(Message(), "Please log in again.");
  Press("Yes");
  GetHost().Sleep(11);
  Step(3);
  EXPECT_EQ(ScreenManagerEx::Instance()->GetPeekStateName(), "LoginMenu");
  EXPECT_THAT(MessageBoxManager::Instance()->MsgboxNameStack(), testing::IsEmpty());
}

TEST_F(StartupTest, AServerOfAnotherVersionLeavesOnlyQuitting) {
  LaunchOnline(2);
  ASSERT_TRUE(AwaitPanel("OkMessageBox"));
  EXPECT_EQ(Message(), "Please update the game to its latest version.");
  Press("Yes");
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST_F(StartupTest, WithoutInternetAConfiguredServerIsNotPassedOver) {
  LaunchOnline();
  GetHost().SetInternetReachable(false);
  ASSERT_TRUE(AwaitPanel("MessageBoxYesNoPanel"));
  EXPECT_EQ(Message(), "Check your connection, or allow the game to use the network in the device's settings.");
  EXPECT_FALSE(Startup().ShowStartGameButton());
}

}  // namespace
}  // namespace shell
