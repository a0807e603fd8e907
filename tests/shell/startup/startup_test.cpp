/*
 * Launches the game at its start scene and follows it to the title, to the box that stops it or to
 * the next scene. StartupTest runs frames until a panel or the start button appears, then presses
 * buttons by name and reads the text of the box. A local web server plays the content server and a
 * loopback server the game server; their addresses have to be in place before the start-up asks
 * for them. Tests that care about the save compare the files of the data directory before and
 * after a launch, with a restart of the engine in between.
 */
#include <chrono>
#include <thread>

#include "client/client_service.h"
#include "client/remote_config/master_server.h"
#include "data/bodies/online_bodies.h"
#include "data/saves/documents.h"
#include "data/saves/game_storage_data.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "game_support/loopback_game_server.h"
#include "server/game/offline_game.h"
#include "server/local_server_service.h"
#include "server/saves/save_helper.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/game_data_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/scenes/scene_loader_manager.h"
#include "shell/startup/game_start_view_model.h"
#include "shell/startup/scene_loading_task.h"
#include "shell/startup/startup_controller.h"
#include "shell/startup/verify_game_doc.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace shell {
namespace {

using client::LoopbackGameServer;
using testing::HasSubstr;
using Request = LoopbackGameServer::RequestType;
using Answer = LoopbackGameServer::AnswerType;

class StartupTest : public EngineTest {
 protected:
  // Marks the story as seen before the first launch, so that the start-up goes on to the title.
  // Relaunch writes the same two preferences after its restart.
  StartupTest() {
    Preferences::SetInt(StartupController::PlayStartMovie, 1);
    Preferences::SetText("Fresco", "Fresco");
  }

  // Runs a single frame, which leaves the start-up at its beginning. Tests count on that: they
  // still write a save file or configure a game server after this call and find that the start-up
  // takes notice.
  void Launch() {
    Scenes::Load("Start");
    Step();
  }
  /// Quits, and launches the engine again on the same save with the story already seen.
  void Relaunch() {
    // Loads no scene, so the caller has to follow with Launch. In between, the files can be read
    // with no game at work on them, and servers and mounted content can be set up.
    Restart();
    Preferences::SetInt(StartupController::PlayStartMovie, 1);
    Preferences::SetText("Fresco", "Fresco");
  }
  // Usable only while a scene with a StartupController is loaded, for the result of the search is
  // dereferenced unchecked.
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
    // Keeps the answer from the moment the panel opened. The two frames after it let the panel
    // fill its labels before a test reads Message or presses a button.
    const bool opened = Await([&] { return ScreenManagerEx::Instance()->IsPanelOpened(name); });
    Step(2);
    return opened;
  }
  static std::string Message() { return Scenes::FindObject("Message")->GetComponent<Label>()->Text(); }
  // Raises the event of the button directly. No pointer is involved, so a panel lying over the
  // button does not stop the press.
  static void Press(std::string_view name) { Scenes::FindObject(name)->GetComponent<Button>()->Clicked.Raise(); }

  /// Every file of the data directory, by name.
  std::map<std::string, std::string> SaveFiles() const {
    // Folders are left out, and their content with them. Comparing two of these maps shows a
    // changed file, a new one and a missing one alike.
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(settings.dataDirectory)) {
      const std::string path = settings.dataDirectory + "/" + name;
      if (!Files::IsDirectory(path)) files[name] = *Files::Read(path);
    }
    return files;
  }

  // Launches first, then starts the server and points the client to it. The version is set before
  // Configure; 1 is the one the game accepts, and 2 leads to the box that asks for an update.
  Ref<LoopbackGameServer> LaunchOnline(int serverVersion = 1) {
    Launch();
    const Ref<LoopbackGameServer> server = LoopbackGameServer::Start();
    server->versionCode = serverVersion;
    server->Configure();
    return server;
  }
};

TEST_F(StartupTest, TheBarIsSharedByWeightAndTheButtonWaitsForTheHeldScene) {
  // An empty scene is enough: the test needs a file that can be loaded and a name to check for.
  Content::Mount("scenes/Next.json", "{}");
  const auto startup = Spawn(R"({
    "StartupController": {"loadingTask": "Scene", "configs": ["Empty", {"worker": "Slow", "weight": 2}, "Scene"]},
    "/Empty": {}, "/Slow": {"DummyTask": {"stepNumber": 4, "duration": 2}},
    "/Scene": {"SceneLoadingTask": {"sceneName": "Next", "asyncLoad": true}}})")
                           ->GetComponent<StartupController>();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Invalid worker Empty"));
  RunFor(1.2f);
  // Slow takes four steps in 2 seconds, at 0.5, 1.0, 1.5 and 2.0. After 1.2 seconds two are done,
  // half of its work. The bar stands at a quarter, so the weight of 2 is half of the total.
  EXPECT_EQ(startup->Progress(), 0.25f);
  // Too early, since Slow is still at work. The call must neither start the scene now nor be
  // remembered: 2 seconds later the controller still exists and the button waits for a press.
  startup->StartGame();
  RunFor(2);
  ASSERT_TRUE(startup);
  EXPECT_TRUE(startup->ShowStartGameButton());
  // Now the scene is loaded and held, and this call lets it in within two frames.
  startup->StartGame();
  Step(2);
  EXPECT_EQ(Scenes::Main().Name(), "Next");
}

TEST_F(StartupTest, TheStartButtonLeadsThroughTheLoadingScreen) {
  Content::Mount("scenes/Next.json", "{}");
  Launch();
  ASSERT_TRUE(AwaitTitle());
  EXPECT_FALSE(Startup().ShowContinueGame());
  // Sends the button to the empty scene mounted above in place of the one that the start scene
  // names.
  Scenes::FindComponent<SceneLoadingTask>()->nextSceneName = "Next";
  // The loading screen has to work while the game is paused, and to set the scale back to 1 by the
  // time the next scene is in.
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
  // The first body has no tag. None of the objects is given a position, so it overlaps the
  // trigger, and five frames pass without a scene being loaded. The same body tagged Player sets
  // off the load.
  Step(5);
  EXPECT_EQ(Scenes::Main().Name(), "");
  Spawn(R"({"tag": "Player", "CharacterController": {}})");
  EXPECT_TRUE(RunUntil([] { return Scenes::Main().Name() == "WyrmvaleDungeon"; }));
}

TEST_F(StartupTest, ARefusedContinueLeavesNoRunBehind) {
  Launch();
  ASSERT_TRUE(AwaitTitle());
  // Plants the data of a run by hand. A new save has no run to continue, so the request is
  // refused, and the refusal has to clear this message and stay in the start scene.
  GameDataManager::GetInstance()->storageMessage = std::make_shared<data::GameStorageMessage>();
  client::Server().LoadDungeonData();
  Step(3);
  EXPECT_EQ(GameDataManager::GetInstance()->storageMessage, nullptr);
  EXPECT_EQ(Scenes::Main().Name(), "Start");
}

/// One careless edit of a shipped file, and what the box that stops the start must name.
struct Breakage {
  // The path is the one that Content uses, for both reading the sound text and mounting the broken
  // one.
  const char* file;
  // A plain function pointer, so the lambdas in the list below cannot capture anything.
  std::string (*change)(std::string text);
  // A part of the message in the box, not all of it.
  const char* told;
};

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  // Without this, an edit that no longer fits the shipped file would leave it sound, and the case
  // would fail far from its cause, while waiting for a box that does not come.
  if (at == text.npos) throw std::logic_error(fmt::format("\"{0}\" is not there to change", from));
  return text.replace(at, from.size(), to);
}

constexpr char kWeapons[] = "tables/Data/Common/WeaponItemData.json";
constexpr char kLevels[] = "tables/Data/Common/LevelData.json";
constexpr char kRunes[] = "tables/Data/Common/RuneData.json";

// Each entry breaks the content in another way, such as a text for a number, a lost last brace, an
// unknown grade, a null, an empty file or half a scene. Rows count from 0: renaming Rune_Might in
// row 0 to Rune_Wrath makes row 1 the second of that name, so row 1 is the one told. Where Sword_A
// is renamed, the box names the old ID, which is still referred to and no longer found.
const Breakage kBreakages[] = {
    {kWeapons, [](std::string text) { return ReplaceFirst(text, R"("MaxLevel": 6)", R"("MaxLevel": "six")"); },
     "Common/WeaponItemData: WeaponItems[0].MaxLevel"},
    {kLevels, [](std::string text) { return text.erase(text.rfind('}')); }, "Common/LevelData"},
    {kRunes,
     [](std::string text) { return ReplaceFirst(text, R"("ItemID": "Rune_Might")", R"("ItemID": "Rune_Wrath")"); },
     "Common/RuneData: row 1: ItemID Rune_Wrath is there twice"},
    {kWeapons, [](std::string text) { return ReplaceFirst(text, R"("Grade": "C")", R"("Grade": "Z")"); },
     "Common/WeaponItemData: WeaponItems[0].Grade"},
    {kLevels, [](std::string text) { return ReplaceFirst(text, R"("HPAddition": 0.6)", R"("HPAddition": null)"); },
     "Common/LevelData.json: LevelDifficultyItems[1].HPAddition"},
    {kRunes, [](std::string text) { return ReplaceFirst(text, R"("ItemID": "Rune_Might", )", ""); },
     "Common/RuneData: row 0: ItemID is missing"},
    {"tables/Data/Common/CharacterData.json", [](std::string) { return std::string(); }, "Common/CharacterData"},
    {kWeapons,
     [](std::string text) { return ReplaceFirst(text, R"("ItemID": "Sword_A")", R"("ItemID": "Sword_Gone")"); },
     R"(Common/WeaponItemData: ItemID: there is no Weapon "Sword_A")"},
    {"scenes/MainMenu.json", [](std::string text) { return text.substr(0, text.size() / 2); }, "scenes/MainMenu.json"},
};

/// The content server of a patch that holds every table, as the start-up asks for them.
std::map<std::string, std::string> PatchPages(const Breakage& breakage, const std::string& broken) {
  // The 100 in this path has to match patchVersions in the configuration below.
  constexpr char kPatch[] = "/bundles/v100/";
  std::map<std::string, std::string> pages{
      {"/config/serverConfig.json", R"({"enablePatchServer": true, "patchVersions": [100]})"},
      {fmt::format("{0}Version.json", kPatch), *Files::Read(Content::BakedDirectory() + "/AssetBundles/Version.json")}};
  for (const std::string& table : Content::List("tables/Data")) {
    const std::string file = fmt::format("tables/Data/{0}.json", table);
    const size_t slash = table.rfind('/');
    // Only the folder is put in lower case: the table Common/WeaponItemData is served as
    // /bundles/v100/data/common/WeaponItemData.json.
    const std::string page =
        fmt::format("{0}data/{1}/{2}.json", kPatch, Text::ToLower(table.substr(0, slash)), table.substr(slash + 1));
    // A broken scene is not among the tables, so for that entry each page here is sound and the
    // fault comes from the mounted file alone.
    pages[page] = file == breakage.file ? broken : *Content::Read(file);
  }
  return pages;
}

// Each broken copy of the content stops the start at its box, before the login reads the save against it: the
// documents stay as they were to the byte, and the next sound start finds every weapon at its level.
TEST_F(StartupTest, ABrokenTableOrSceneStopsTheStartAndLeavesTheSaveAlone) {
  Launch();
  ASSERT_TRUE(AwaitTitle());
  server::OfflineGame& game = server::LocalServerService::Instance().Game();
  std::map<int, std::pair<std::string, int>> weapons;
  for (const auto& [instanceID, weapon] : game.inventory->WeaponItems()) {
    // The size is read before the weapon is added, so the levels run 2, 3, 4 and so on. As they
    // all differ, a level that was reset or given to another weapon would show at the end.
    weapon->SetLevel(static_cast<int>(weapons.size()) + 2);
    weapons[instanceID] = {weapon->ItemID(), weapon->Level()};
  }
  ASSERT_GE(weapons.size(), 3);
  // Writes the inventory to disk. The levels set above live only in memory until then.
  game.Commit({server::Doc::Inventory});
  Relaunch();
  const std::map<std::string, std::string> before = SaveFiles();
  ASSERT_TRUE(before.contains("Inventory.json"));

  for (const Breakage& breakage : kBreakages) {
    SCOPED_TRACE(breakage.told);
    const std::string broken = breakage.change(*Content::Read(breakage.file));
    // Lives to the end of the round, so it still answers while the launch below downloads from it.
    const WebServer web(PatchPages(breakage, broken));
    // Breaks the shipped copy as well as the patched one, so that neither can stand in for the
    // other with a sound text.
    Content::Mount(breakage.file, broken);
    GetHost().SetInternetReachable(true);
    // Set when a scene is loaded, and so registered before Launch: the address is there when the
    // start-up asks for its configuration.
    Scenes::Loaded().Add(this, [&] { client::MasterServer::Instance()->cdnUrl = web.Url(); });
    Launch();
    ASSERT_TRUE(AwaitPanel("OkMessageBox"));
    EXPECT_THAT(Message(), HasSubstr(breakage.told));
    // Gives the start another second, to show that it is held by the box and not merely slow to
    // reach the title.
    RunFor(1);
    EXPECT_FALSE(Startup().ShowStartGameButton());
    // The login creates the game, so having none shows that the save was not read against the
    // broken content.
    EXPECT_FALSE(server::LocalServerService::Instance().HasGame());
    TakeErrors();
    // Also drops the mounted file. The next round reads the content afresh to break it, and the
    // last launch needs all of it sound.
    Relaunch();
    EXPECT_EQ(SaveFiles(), before);
  }

  Launch();
  ASSERT_TRUE(AwaitTitle());
  std::map<int, std::pair<std::string, int>> kept;
  for (const auto& [instanceID, weapon] : server::LocalServerService::Instance().Game().inventory->WeaponItems()) {
    kept[instanceID] = {weapon->ItemID(), weapon->Level()};
  }
  EXPECT_EQ(kept, weapons);
}

TEST_F(StartupTest, AWeaponThatTheTablesDoNotKnowStopsTheLoginAndIsKept) {
  Launch();
  ASSERT_TRUE(AwaitTitle());
  server::OfflineGame& game = server::LocalServerService::Instance().Game();
  // Here the tables are sound and the save is at odds with them. Both calls change the same
  // weapon, the first in the inventory.
  game.inventory->WeaponItems().Values().front()->SetItemID("Sword_Retired");
  game.inventory->WeaponItems().Values().front()->SetLevel(5);
  game.Commit({server::Doc::Inventory});
  Relaunch();
  const std::map<std::string, std::string> before = SaveFiles();

  Launch();
  ASSERT_TRUE(AwaitPanel("OkMessageBox"));
  EXPECT_THAT(Message(), HasSubstr(R"(ItemID: "Sword_Retired" has no row in Common/WeaponItemData)"));
  EXPECT_FALSE(server::LocalServerService::Instance().HasGame());
  TakeErrors();
  Relaunch();
  // The unknown weapon must neither be removed nor replaced, so the files are compared whole.
  EXPECT_EQ(SaveFiles(), before);
}

// A new player's documents come from a table: one that cannot be read is told, rather than leaving the bar at its end.
TEST_F(StartupTest, ANewPlayerWhoseFirstDocumentsCannotBeReadIsToldAndNothingIsWritten) {
  Content::Mount("tables/Data/Local/NewUserData.json", R"({"player": {)");
  Launch();
  ASSERT_TRUE(AwaitPanel("OkMessageBox"));
  EXPECT_THAT(Message(), HasSubstr("tables/Data/Local/NewUserData.json"));
  EXPECT_FALSE(Startup().ShowStartGameButton());
  // The documents of a new player must not be written in part when their table is cut short.
  EXPECT_FALSE(Files::Exists(settings.dataDirectory + "/Player.json"));
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("NewUserData.json")));
  // The box offers no way on, and its button asks the engine to quit.
  Press("Yes");
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST_F(StartupTest, TheLoadingScreenTellsOfASceneThatCannotBeRead) {
  Content::Mount("scenes/Cut.json", R"({"/Half": {)");
  SceneLoaderManager::LoadScene("Cut");
  Step(2);
  ASSERT_TRUE(AwaitPanel("OkMessageBox"));
  // The loading screen stays the main scene, because the scene that should replace it could not be
  // read.
  EXPECT_EQ(Scenes::Main().Name(), "SceneLoader");
  EXPECT_THAT(Message(), HasSubstr("scenes/Cut.json"));
  EXPECT_THAT(TakeErrors(), testing::Contains(R"(Scene "Cut" cannot be loaded)"));
  Press("Yes");
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST(VerifyGameDocTest, VersionsCompareAsNumbers) {
  for (const char* newer : {"1.0.3", "1.0.10", "1.1", "10.0.0", "1.0.2.1", "1.0.x"}) {
    EXPECT_TRUE(VerifyGameDoc::IsNewer(newer, "1.0.2")) << newer;
  }
  // The same version is not newer, and neither is a shorter one with equal parts or an empty text.
  for (const char* known : {"1.0.2", "1.0.1", "0.9.30", "1.0", ""}) {
    EXPECT_FALSE(VerifyGameDoc::IsNewer(known, "1.0.2")) << known;
  }
}

TEST_F(StartupTest, ANewerSaveStopsAtItsBoxAndIsLeftUntouched) {
  Launch();
  const std::string path = settings.dataDirectory + "/Version.json";
  // Written after Launch, in the moment before the start-up reads it.
  server::SaveHelper::Save(data::Version{"1.0.10"}, path);
  const auto before = Files::Read(path);

  ASSERT_TRUE(AwaitPanel("OkMessageBox"));
  RunFor(1);
  EXPECT_EQ(Message(), "This save comes from a newer version of the game. Update the game to go on playing it.");
  EXPECT_FALSE(Startup().ShowStartGameButton());
  Press("Yes");
  EXPECT_TRUE(Engine::Current().QuitRequested());
  // Restart is enough here, since nothing is launched again and only the files are looked at.
  Restart();
  EXPECT_EQ(Files::Read(path), before);
  EXPECT_FALSE(Files::Exists(settings.dataDirectory + "/Player.json"));
}

TEST_F(StartupTest, AMissingPatchFallsBackOnTheShippedBundlesAndTheNoticeIsFetched) {
  // The configuration promises patch 100, but the server has no page for it. The start-up has to
  // go on with the shipped bundles and still reach the title.
  const WebServer web({{"/config/serverConfig.json", R"({"enablePatchServer": true, "patchVersions": [100]})"},
                       {"/config/notice.json", R"({"title": "News", "content": "The gaol is open."})"}});
  GetHost().SetInternetReachable(true);
  Scenes::Loaded().Add(this, [&] { client::MasterServer::Instance()->cdnUrl = web.Url(); });
  Launch();
  ASSERT_TRUE(AwaitTitle());
  EXPECT_TRUE(client::MasterServer::Instance()->currentConfig.enablePatchServer);

  GameStartViewModel& title = *GameStartViewModel::Instance();
  title.OpenNoticePanel();
  ASSERT_TRUE(Await([&] { return !title.NoticeText().empty(); }));
  EXPECT_EQ(title.NoticeText(), "The gaol is open.");
  // Leaves the notice by the way of the device's back key, which must also clear enterNotice.
  ScreenManagerEx::Instance()->OnExecutePhysicExit();
  EXPECT_FALSE(title.enterNotice);
}

// The start-up opens a notice that the remote configuration pushes, and goes on once the player has left it.
TEST_F(StartupTest, APushedNoticeHoldsTheStartUpUntilThePlayerLeavesIt) {
  // The push type asks for the notice on entering the game, so it opens without a press.
  const WebServer web({{"/config/serverConfig.json", R"({"noticePushType": "EnterGame", "noticeVersion": 1})"},
                       {"/config/notice.json", R"({"title": "News", "content": "The gaol is open."})"}});
  GetHost().SetInternetReachable(true);
  Scenes::Loaded().Add(this, [&] { client::MasterServer::Instance()->cdnUrl = web.Url(); });
  Launch();
  ASSERT_TRUE(AwaitPanel("NoticeMessageBox"));
  const GameStartViewModel& title = *GameStartViewModel::Instance();
  EXPECT_TRUE(title.enterNotice);
  // Time alone must not carry the start-up past the notice; the button appears only after the exit
  // below.
  RunFor(2);
  EXPECT_FALSE(Startup().ShowStartGameButton());
  ScreenManagerEx::Instance()->OnExecutePhysicExit();
  EXPECT_TRUE(AwaitTitle());
}

TEST_F(StartupTest, WithoutAContentServerTheNoticeFetchesNothing) {
  Launch();
  ASSERT_TRUE(AwaitTitle());
  GameStartViewModel& title = *GameStartViewModel::Instance();
  title.OpenNoticePanel();
  EXPECT_TRUE(AwaitPanel("NoticeMessageBox"));
  // Half a second of real time, so that a request sent by mistake could fail and leave a warning.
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
    // The first login comes before an account exists and is refused as unknown. The client then
    // asks for an account and logs in again, which makes two logins and one account.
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
  // The request carries the device's ID twice, one after the other, and each read takes the next
  // value.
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
  // Moves the clock on beyond the time a login may take. The refusal was an answer too, so the
  // wait must have ended with it and no box may open now.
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
  // Set after the server is configured. Without a server the start-up goes on to the title by
  // itself, but with one it has to tell the player about the connection and hold the button back.
  GetHost().SetInternetReachable(false);
  ASSERT_TRUE(AwaitPanel("MessageBoxYesNoPanel"));
  EXPECT_EQ(Message(), "Check your connection, or allow the game to use the network in the device's settings.");
  EXPECT_FALSE(Startup().ShowStartGameButton());
}

}  // namespace
}  // namespace shell
