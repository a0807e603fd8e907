#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace enemies {
namespace {

/// Leaps to the middle of the room, forwards or backwards as it happens to face, and over the player if need be.
class CenterMoveStateController : public StateController {
 public:
  FIXED_STATE_NAME("CenterMoveState");

  static void Describe(Type<CenterMoveStateController>& type) {
    using T = CenterMoveStateController;
    type.Fields<&T::forwardAnimation, &T::backAnimation, &T::forwardDuration, &T::backDuration, &T::prepareTime,
                &T::moveCurve, &T::forwardEvent, &T::backEvent>();
  }

 private:
  static void PassThroughPlayer(bool pass) {
    Physics::IgnoreLayerCollision(Layers::Find("Player"), Layers::Find("Enemy"), pass);
  }

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    forwardEvent.Initialize(*this, Self());
    backEvent.Initialize(*this, Self());
  }

  void OnEnter() override {
    StateController::OnEnter();
    hasLeapt = false;
    targetPosition = RoomCenter(*owner);
    forwardMove = glm::dot(targetPosition - owner->Self().Position(), Self().Forward()) > 0;
    duration = forwardMove ? forwardDuration : backDuration;
    owner->Animator().Play(forwardMove ? forwardAnimation : backAnimation, 1);
    CurrentEvent().ResetAction();
    PassThroughPlayer(true);
  }

  void OnUpdate() override {
    StateController::OnUpdate();
    CurrentEvent().OnUpdate(stateTimeElapsed);
    if (!hasLeapt) return Prepare();
    if (!owner->CurrentTarget()) return;
    const float share = moveCurve.Evaluate(InverseLerp(prepareTime, duration, stateTimeElapsed));
    const Vec3 position = Lerp(startPosition, targetPosition, share);
    owner->Controller().Move(position - std::exchange(previousPosition, position));
  }

  void OnExit() override {
    CurrentEvent().ExitAction();
    PassThroughPlayer(false);
  }

  void Prepare() {
    startPosition = previousPosition = owner->Self().Position();
    const Vec3 facing = Normalized(Flat(targetPosition - startPosition)) * (forwardMove ? 1.0f : -1.0f);
    owner->TurnToward(facing, GetNormalizedTime(prepareTime));
    hasLeapt = stateTimeElapsed > prepareTime;
  }

  combat::EventDrivenController& CurrentEvent() { return forwardMove ? forwardEvent : backEvent; }

  std::string forwardAnimation;
  std::string backAnimation;
  float forwardDuration = 0;
  float backDuration = 0;
  float prepareTime = 0;
  Curve moveCurve;
  combat::EventDrivenController forwardEvent;
  combat::EventDrivenController backEvent;
  bool forwardMove = false;
  bool hasLeapt = false;
  Vec3 startPosition{};
  Vec3 targetPosition{};
  Vec3 previousPosition{};
};
REGISTER_TYPE(CenterMoveStateController, StateController);

}  // namespace
}  // namespace enemies
