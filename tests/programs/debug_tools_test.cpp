// The developer tools' windows in a real window, pressed by the X server as a developer's hands would. Needs a display
// of its own: CTest runs it under Xvfb.
#include <gmock/gmock.h>

#include "client/session/connection_controller.h"
#include "client/session/session_controller.h"
#include "dungeon/debug/dungeon_unit_test.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"
#include "engine/system/window_host.h"
#include "engine/ui/debug/debug_gui.h"
#include "game_support/loopback_game_server.h"
#include "platform/social/social_controller.h"
#include "shell/debug/menu_debug.h"
#include "shell/debug/system_utility_debug.h"
#include "shell/menus/screen_manager_ex.h"

namespace shell {
namespace {

/// Where the scene's network window looks for its game server.
constexpr uint16_t kToolsServerPort = 47613;

class DebugToolsTest : public testing::Test, public Object {
 protected:
  DebugToolsTest() {
    server = client::LoopbackGameServer::Start(kToolsServerPort);
    Scenes::Load("DebugTools");
    EXPECT_TRUE(Causes("windowmove 0 0 windowfocus --sync", [] { return Scenes::Main().Name() == "DebugTools"; }));
  }
  ~DebugToolsTest() override { Files::Remove(folder); }

  /// Has the X server act on the window, in the background so that frames go on meanwhile, and runs until `effect`
  /// shows.
  bool Causes(std::string_view action, FunctionRef<bool()> effect) {
    constexpr double kPatience = 40;
    const std::string command = fmt::format("xdotool search --name DebugToolsTest {} &", action);
    if (std::system(command.c_str()) != 0) return false;
    for (const double deadline = Time::Real() + kPatience; Time::Real() < deadline;) {
      engine.RunFrame();
      if (effect()) return true;
    }
    return false;
  }

  /// Clicks the middle of the control of that label, which must have been drawn, once the pointer is over it.
  bool Press(std::string_view label, FunctionRef<bool()> effect) {
    const std::optional<Rect> rect = DebugGui::ItemRect(label);
    if (!rect) return false;
    const Vec2 middle = rect->Center();
    const bool over = Causes(fmt::format("mousemove --window %1 {:.0f} {:.0f}", middle.x, middle.y), [&] {
      const std::optional<Vec2> pointer = Input::MousePosition();
      const float height = Engine::Current().GetHost().ScreenSize().y;
      return pointer && glm::distance(*pointer, Vec2(middle.x, height - middle.y)) < 2;
    });
    return over && Causes("click 1", effect);
  }

  /// The windows all begin in the top left corner: the one on top is dragged by its title to a place of its own, and
  /// then the next.
  void SpreadWindows() {
    const auto spread = [] {
      return std::ranges::count_if(std::array{"Pop", "Copy", "Authenticate", "Connect"}, [](const char* label) {
        const std::optional<Rect> rect = DebugGui::ItemRect(label);
        return rect && (rect->x > 400 || rect->y > 400);
      });
    };
    const std::pair<int, int> places[] = {{520, 20}, {20, 520}, {520, 520}};
    for (int moved = 0; moved < 3; ++moved) {
      // The pointer reaches the title first, so that the press cannot land where the last drag ended.
      ASSERT_TRUE(Causes("mousemove --window %1 120 20", [] {
        const std::optional<Vec2> pointer = Input::MousePosition();
        return pointer && pointer->y > Engine::Current().GetHost().ScreenSize().y - 30;
      }));
      const auto [x, y] = places[moved];
      ASSERT_TRUE(
          Causes(fmt::format("mousedown 1 sleep 1 mousemove --window %1 {} {} sleep 1 mouseup 1", x + 110, y + 10),
                 [&] { return spread() == moved + 1 && Input::Touches().empty(); }));
    }
  }

  void Shot(std::string_view name) { Drawing::SaveScreenshot(fmt::format("debug_tools_{}.png", name)); }

  const std::string folder = Files::CreateTemporaryDirectory();
  Engine engine{std::make_unique<WindowHost>(WindowHost::Settings{"DebugToolsTest", folder, {1280, 1000}})};
  Ref<client::LoopbackGameServer> server;
};

TEST_F(DebugToolsTest, TheKeyShowsTheWindowsAndTheirButtonsReachWhatTheyDrive) {
  ASSERT_TRUE(Causes("key --window %1 F1", [] { return DebugGui::IsShown() && DebugGui::ItemRect("Pop"); }));
  SpreadWindows();
  Shot("windows");

  // The menu window: panels, states and the way back.
  const Ref<ScreenManagerEx> menus = ScreenManagerEx::Instance();
  EXPECT_TRUE(Press("Second##toggle", [&] { return menus->IsPanelOpened("Second"); }));
  EXPECT_TRUE(Press("Push Both", [&] { return menus->StateStackCount() == 2 && menus->GetPeekStateName() == "Both"; }));
  EXPECT_TRUE(Press("Save", [] { return DebugGui::ItemRect("Load 0").has_value(); }));
  EXPECT_TRUE(Press("Pop", [&] { return menus->StateStackCount() == 1; }));
  EXPECT_TRUE(Press("Load 0", [&] { return menus->GetPeekStateName() == "Both"; }));

  // The clipboard, through the device's own.
  const Ref<SystemUtilityDebug> utility = Scenes::FindComponent<SystemUtilityDebug>();
  EXPECT_TRUE(Press("Content", [] { return true; }));
  EXPECT_TRUE(Causes("type --window %1 wyrm", [&] { return utility->Content() == "wyrm"; }));
  EXPECT_TRUE(Press("Copy", [&] { return engine.GetHost().Clipboard() == "wyrm"; }));
  engine.GetHost().SetClipboard("vale");
  EXPECT_TRUE(Press("Paste", [&] { return utility->Content() == "vale"; }));

  // The game services: the press reaches them, and they answer.
  std::optional<bool> signedIn;
  platform::SocialController::Instance()->AuthenticateComplete.Add(this, [&](bool result) { signedIn = result; });
  EXPECT_TRUE(Press("Authenticate", [&] { return signedIn.has_value(); }));

  // The game server on this machine.
  const Ref<client::ConnectionController> connection = client::ConnectionController::Instance();
  EXPECT_TRUE(Press("Connect", [&] { return connection->CurrentState() == client::NetworkState::Connected; }));
  const Ref<client::SessionController> session = client::SessionController::Instance();
  EXPECT_TRUE(Press("Login", [&] { return session->CurrentState() == client::SessionState::Login; }));
  EXPECT_EQ(server->hails.size(), 1u);
  Shot("after");

  EXPECT_TRUE(Causes("key --window %1 F1", [] { return !DebugGui::IsShown(); }));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// The goblin walks its patrol, driven by the state tester alone, and the soak builds whole runs of the scene's level.
TEST_F(DebugToolsTest, TheSceneHarnessesDriveAnEnemysStateAndBuildFloors) {
  const Ref<enemies::PluggableEnemy> goblin = Scenes::FindComponent<enemies::PluggableEnemy>();
  ASSERT_TRUE(goblin);
  const Vec3 start = goblin->Self().Position();
  // Four seconds of its time, however fast the window's frames come.
  for (const float end = Time::Game() + 4; Time::Game() < end;) engine.RunFrame();
  EXPECT_GT(glm::distance(goblin->Self().Position(), start), 0.5f);
  EXPECT_TRUE(goblin->Hsm().In("PendingState"));

  const Ref<dungeon::DungeonUnitTest> soak = Scenes::FindComponent<dungeon::DungeonUnitTest>();
  ASSERT_TRUE(soak);
  soak->maxCount = 2;
  EXPECT_EQ(soak->DoUnitTest(), dungeon::DungeonUnitTest::BuildResult::Success);
  EXPECT_EQ(soak->StartSeed(), 3);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace shell
