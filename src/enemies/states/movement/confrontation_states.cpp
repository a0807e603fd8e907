#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"

namespace enemies {
namespace {

/// Bides a random time between attacks.
class StaticConfrontationStateController : public StateController {
 public:
  FIXED_STATE_NAME("ConfrontationState");

  static void Describe(Type<StaticConfrontationStateController>& type) {
    type.Fields<&StaticConfrontationStateController::durationRange>();
  }

 protected:
  void OnEnter() override {
    StateController::OnEnter();
    duration = Random::Range(durationRange.x, durationRange.y);
  }

 private:
  Vec2 durationRange{};
};
REGISTER_TYPE(StaticConfrontationStateController, StateController);

/// Spends that time circling its target, neither too near nor too far.
class ConfrontationStateController : public StaticConfrontationStateController {
 public:
  static void Describe(Type<ConfrontationStateController>& type) {
    using T = ConfrontationStateController;
    type.Fields<&T::distanceRange, &T::moveSpeed, &T::circleMoveSpeed, &T::rotateSpeed, &T::resetAnimationLayer>();
  }

 private:
  enum class State { CloseTarget, KeepAwayTarget, CircleMove };

  void OnEnter() override {
    StaticConfrontationStateController::OnEnter();
    if (CorrectDistance(glm::distance(owner->AimPoint(), owner->Self().Position()))) {
      currentDistance = Random::Range(distanceRange.x, distanceRange.y);
    } else {
      StartCircling();
    }
    if (resetAnimationLayer != 0) owner->Animator().Play("Null", resetAnimationLayer, 0);
    owner->SetAcceptSlowDown(true);
  }

  void OnUpdate() override {
    StateController::OnUpdate();
    const float distance = glm::length(Flat(owner->AimPoint() - owner->Self().Position()));
    const Vec3 direction = owner->DirectionToTarget();
    const float stride = owner->GaitFactor() * Time::Delta();
    switch (state) {
      case State::CircleMove:
        owner->Controller().Move(WithY(currentRotation * direction, owner->FallSpeed()) * circleMoveSpeed *
                                 owner->SpeedFactor() * stride);
        CorrectDistance(distance);
        break;
      case State::KeepAwayTarget:
        owner->Walk(-direction * moveSpeed * stride);
        if (distance > currentDistance) state = State::CircleMove;
        break;
      case State::CloseTarget:
        owner->Walk(direction * moveSpeed * owner->SpeedFactor() * stride);
        if (distance < currentDistance) state = State::CircleMove;
        break;
    }
    owner->TurnToward(direction, Time::Delta() * rotateSpeed);
  }

  void OnExit() override {
    owner->Animator().SetTrigger("ExitAroundMove");
    owner->SetAcceptSlowDown(false);
  }

  /// False when the distance is right as it is.
  bool CorrectDistance(float distance) {
    const bool isTooNear = distance <= distanceRange.x;
    if (!isTooNear && distance < distanceRange.y) return false;
    state = isTooNear ? State::KeepAwayTarget : State::CloseTarget;
    owner->Animator().SetInteger("Speed", isTooNear ? -1 : 1);
    return true;
  }

  void StartCircling() {
    const bool goesRight = Random::Value() < 0.5f;
    state = State::CircleMove;
    currentRotation = Yaw(goesRight ? 90 : -90);
    // An enemy that has only ever circled has drawn no distance, and would close in to none at all.
    if (currentDistance == 0) currentDistance = (distanceRange.x + distanceRange.y) / 2;
    owner->Animator().SetInteger("Speed", 1);
    owner->Animator().SetTrigger(goesRight ? "RightMove" : "LeftMove");
  }

  /// Too near, and too far.
  Vec2 distanceRange{};
  float moveSpeed = 0;
  float circleMoveSpeed = 0;
  float rotateSpeed = 0;
  int resetAnimationLayer = 0;
  State state = State::CloseTarget;
  float currentDistance = 0;
  Quat currentRotation = Yaw(90);
};
REGISTER_TYPE(ConfrontationStateController, StaticConfrontationStateController);

/// Catches its breath.
class RelaxStateController : public StateController {
  FIXED_STATE_NAME("RelaxState");

  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().Play("Relax", kActionLayer, 0);
  }
  void OnExit() override { owner->Animator().SetTrigger("ExitRelax"); }
};
REGISTER_TYPE(RelaxStateController, StateController);

/// Keeps a part of an enemy turned to the target during certain states.
class LookAtTagetStateController : public Component {
 public:
  static void Describe(Type<LookAtTagetStateController>& type) {
    type.Fields<&LookAtTagetStateController::owner, &LookAtTagetStateController::state>();
  }

 private:
  void OnLateFrame() override {
    if (owner->CurrentTarget() && std::ranges::count(state, owner->Hsm().CurrentStateName()) > 0) {
      Self().SetForward(Flat(owner->CurrentTarget()->TargetTransform().Position() - Self().Position()));
    }
  }

  Ref<PluggableEnemy> owner;
  std::vector<std::string> state;
};
REGISTER_TYPE(LookAtTagetStateController, Component);

}  // namespace
}  // namespace enemies
