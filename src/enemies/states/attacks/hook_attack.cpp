#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/states/attacks/hook_item.h"
#include "engine/animation/animator.h"

namespace enemies {
namespace {

/// Aims the enemy and its hook while it prepares; once its time is up, goes on as the throw has gone.
class HookAttackStateController : public StateController {
 public:
  static void Describe(Type<HookAttackStateController>& type) {
    using T = HookAttackStateController;
    type.Fields<&T::animationLayer, &T::animationName, &T::prepareTime, &T::prepareRotateSpeed, &T::hookItem,
                &T::successState, &T::failState, &T::effect>();
  }

 private:
  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effect.Initialize(*this, Self(), CriticalDamage());
  }
  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().Play(animationName, animationLayer);
    effect.ResetAction();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    effect.OnUpdate(stateTimeElapsed);
    if (prepareRotateSpeed <= 0 || stateTimeElapsed >= prepareTime) return;
    owner->FaceTarget();
    hookItem->targetPosition = owner->AimPoint();
  }
  void OnExit() override { effect.ResetAction(); }
  void CheckTimeOverTransitions(StateController&) override {
    ChangeState(hookItem->CurrentResult() == HookItem::HookResult::Success ? successState : failState);
  }

  int animationLayer = kActionLayer;
  std::string animationName;
  /// How long the aim follows the target.
  float prepareTime = 0;
  /// Above 0 it aims at all.
  float prepareRotateSpeed = 0;
  Ref<HookItem> hookItem;
  std::string successState;
  std::string failState;
  combat::EventDrivenController effect;
};
REGISTER_TYPE(HookAttackStateController, StateController);

}  // namespace
}  // namespace enemies
