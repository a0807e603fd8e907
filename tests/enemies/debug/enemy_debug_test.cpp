#include "enemies/debug/enemy_debug.h"

#include "engine/input/input.h"
#include "engine/ui/debug/debug_gui.h"
#include "game_support/enemy_test.h"

namespace enemies {
namespace {

class EnemyDebugTest : public EnemyTest {
 protected:
  /// Clicks the button of that label as a mouse would, once the window has drawn it.
  void Press(std::string_view label) {
    const std::optional<Rect> rect = DebugGui::ItemRect(label);
    ASSERT_TRUE(rect) << label << " is not drawn";
    const Vec2 at(rect->Center().x, GetHost().ScreenSize().y - rect->Center().y);
    Input::PostMousePosition(at);
    Step();
    Input::PostTouch(Input::kMouseFingerId, TouchPhase::Began, at);
    Step(2);
    Input::PostTouch(Input::kMouseFingerId, TouchPhase::Ended, at);
    Step(2);
  }
};

// The window takes the enemy nearest the hero; "Next" moves on to the other one.
TEST_F(EnemyDebugTest, TheWindowsButtonsBringOnTheChosenEnemysReactions) {
  const Ref<PluggableEnemy> near = AddEnemy(R"({"base": "Enemy/Goblin"})", {0, 0, 3}, {});
  const Ref<PluggableEnemy> far = AddEnemy(R"({"base": "Enemy/Goblin"})", {8, 0, 0}, {});
  const Ref<EnemyDebug> window =
      Spawn(R"({"base": "UI/GameCanvas", "DebugGuiLayer": {}, "EnemyDebug": {"windowID": 5}})")
          ->GetComponent<EnemyDebug>();
  DebugGui::SetShown(true);
  Step(2);
  EXPECT_EQ(window->Chosen(), near);

  Press("FearState");
  EXPECT_TRUE(near->Hsm().In("FearState"));
  EXPECT_FALSE(far->Hsm().In("FearState"));

  Press("Next");
  EXPECT_EQ(window->Chosen(), far);
  Press("FrozenState");
  EXPECT_TRUE(far->Hsm().In("FrozenState"));
  // A stun that no blow has sized lasts the body's own length, rather than ending at once.
  Press("DizzyState");
  RunFor(0.5f);
  EXPECT_TRUE(far->Hsm().In("DizzyState"));
}

// The goblin was never spawned, so its own machine waits; the tester alone drives the chase.
TEST_F(EnemyDebugTest, TheStateTesterRunsOneStateOfAnEnemyThatIsNotRunningItself) {
  const Ref<SceneObject> rig = Spawn(R"({
    "/Goblin": {"base": "Enemy/Goblin", "/ChaseState": {"ChaseStateController": {"transitions": []}}},
    "/Tester": {"AIStateControllerTester": {"enemy": "../Goblin", "state": "../Goblin/ChaseState"}}})");
  const Ref<PluggableEnemy> goblin = rig->Find("Goblin")->GetComponent<PluggableEnemy>();
  goblin->Self().SetPosition(hero->TargetPosition() + Vec3(6, 0, 0));
  goblin->Self().SetForward({-1, 0, 0});
  goblin->SetCurrentTarget(hero->Self().GetComponent<combat::IAITarget>());
  const auto distance = [&] { return glm::distance(Flat(goblin->TargetPosition()), Flat(hero->TargetPosition())); };
  Step();
  const float before = distance();
  RunFor(1);
  EXPECT_LT(distance(), before - 1.5f) << "It chases the hero";
  EXPECT_TRUE(goblin->CurrentTarget());
  EXPECT_TRUE(goblin->Hsm().In("PendingState"));
}

}  // namespace
}  // namespace enemies
