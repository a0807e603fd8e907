#include "bosses/nodens/thunder_state.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core/curve.h"

namespace bosses {
namespace {

/// Picks Nodens's next move: the great channel whenever its stage rises, else a storm half of the time while none is
/// raging, else a blow when the hero is near and a leap when it is not, each stronger while the boss is charged.
class BossCAttackDecideStateController : public enemies::StateController {
 public:
  static void Describe(Type<BossCAttackDecideStateController>& type) {
    using T = BossCAttackDecideStateController;
    type.Fields<&T::thunderFalling, &T::normalJumpAttack, &T::normalAttack, &T::enhanceJumpAttack,
                &T::enhanceNormalAttack, &T::thunderAttack, &T::minJumpAttackDistance, &T::enhanceCotroller,
                &T::thunderFallingState, &T::stateName, &T::debugState, &T::debugStateName>();
  }

  const std::string& Name() const override { return stateName; }

  void OnUpdate() override {
    StateController::OnUpdate();
    if (lastStage != owner->AttackStage()) {
      ChangeState(thunderAttack);
      lastStage = owner->AttackStage();
      return;
    }
    const bool storm = Random::Value() < 0.5f && !thunderFallingState->IsDoingThunderFalling();
    const std::string& choice = storm ? thunderFalling : Strike();
    ChangeState(debugState ? debugStateName : choice);
  }

 private:
  const std::string& Strike() const {
    const Vec3 offset = Flat(owner->AimPoint() - owner->Self().Position());
    const bool near = SquaredLength(offset) < minJumpAttackDistance * minJumpAttackDistance;
    if (enhanceCotroller->EnhancedState()) return near ? enhanceNormalAttack : enhanceJumpAttack;
    return near ? normalAttack : normalJumpAttack;
  }

  std::string thunderFalling;
  std::string normalJumpAttack;
  std::string normalAttack;
  std::string enhanceJumpAttack;
  std::string enhanceNormalAttack;
  std::string thunderAttack;
  float minJumpAttackDistance = 0;
  Ref<BossCThunderStateController> enhanceCotroller;
  Ref<ThunderFallingStateController> thunderFallingState;
  std::string stateName;
  bool debugState = false;
  std::string debugStateName;
  /// The boss begins at stage 0, so the first channel comes with the first rise.
  int lastStage = 0;
};
REGISTER_TYPE(BossCAttackDecideStateController, enemies::StateController);

/// Aims at the hero for a moment, then leaps to land where the hero stood. Walls stop the leap.
class BossCJumpAttackStateController : public enemies::StateController {
 public:
  enum class AttackState { Prepare, Attack };

  static void Describe(Type<BossCJumpAttackStateController>& type) {
    using T = BossCJumpAttackStateController;
    type.Fields<&T::animationName, &T::animationLayer, &T::moveCurve, &T::attackStateName, &T::targetOffset,
                &T::prepareTime, &T::rotateSpeed, &T::normalEffect, &T::landingMark>();
  }

  const std::string& Name() const override { return attackStateName; }

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    normalEffect.Initialize(*this, enemy.Self(), PlainDamage());
  }
  void OnEnter() override {
    StateController::OnEnter();
    normalEffect.ResetAction();
    owner->Animator().Play(animationName, animationLayer);
    state = AttackState::Prepare;
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    normalEffect.OnUpdate(stateTimeElapsed);
    state == AttackState::Prepare ? Aim() : Leap();
  }
  void OnExit() override { normalEffect.ExitAction(); }

 private:
  void Aim() {
    const Vec3 wanted = owner->DirectionToTarget();
    if (stateTimeElapsed <= prepareTime) return owner->TurnToward(wanted, rotateSpeed * Time::Delta());
    state = AttackState::Attack;
    startPosition = owner->Self().Position();
    targetPosition = owner->AimPoint() + targetOffset * wanted;
    previousPosition = startPosition;
    // The landing is marked where the boss will come down, so that the hero can read it in time.
    if (landingMark) landingMark->SetPosition(WithY(targetPosition, landingMark->Position().y));
  }
  void Leap() {
    if (!owner->CurrentTarget()) return;
    const float progress = Clamp01((stateTimeElapsed - prepareTime) / (duration - prepareTime));
    const Vec3 place = Lerp(startPosition, targetPosition, moveCurve.Evaluate(progress));
    owner->Walk(place - previousPosition);
    previousPosition = place;
  }

  std::string animationName;
  int animationLayer = 0;
  Curve moveCurve;
  std::string attackStateName;
  /// How far past the hero it lands; less than nothing lands short.
  float targetOffset = 0;
  float prepareTime = 0;
  float rotateSpeed = 0;
  combat::EventDrivenController normalEffect;
  /// Put where the leap will land as it begins, for the warnings that the timeline leaves there.
  Ref<SceneObject> landingMark;
  AttackState state = AttackState::Prepare;
  Vec3 previousPosition{};
  Vec3 startPosition{};
  Vec3 targetPosition{};
};
REGISTER_TYPE(BossCJumpAttackStateController, enemies::StateController);

/// Springs backwards, out of the hero's reach.
class BossCJumpBackStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("JumpBackState");

  static void Describe(Type<BossCJumpBackStateController>& type) {
    using T = BossCJumpBackStateController;
    type.Fields<&T::backAnimation, &T::speedCurve, &T::speedScale, &T::currentEvent>();
  }

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    currentEvent.Initialize(*this, Self());
  }
  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().Play(backAnimation, 1);
    currentEvent.ResetAction();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    currentEvent.OnUpdate(stateTimeElapsed);
    const float speed = speedCurve.Evaluate(GetNormalizedTime(duration)) * speedScale;
    owner->Walk(-Self().Forward() * speed * Time::Delta());
  }
  void OnExit() override { currentEvent.ExitAction(); }

 private:
  std::string backAnimation;
  Curve speedCurve;
  /// Metres a second where the curve is 1.
  float speedScale = 0;
  combat::EventDrivenController currentEvent;
};
REGISTER_TYPE(BossCJumpBackStateController, enemies::StateController);

/// Lets the channel's last charge go in one shock wave about the boss.
class BossCThunderEndStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("ThunderEndState");

  static void Describe(Type<BossCThunderEndStateController>& type) {
    using T = BossCThunderEndStateController;
    type.Fields<&T::thunderState, &T::maxDistance, &T::effect>();
    type.Methods<&T::DoRangeAttack>();
  }

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effect.Initialize(*this, Self());
  }
  void OnEnter() override {
    StateController::OnEnter();
    effect.ResetAction();
    owner->Animator().Play("Skill_4", 1);
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    effect.OnUpdate(stateTimeElapsed);
  }
  void OnExit() override { effect.ExitAction(); }

  void DoRangeAttack() { thunderState->StrikeAround(owner->Self().Position(), 0, maxDistance); }

 private:
  /// Lends the shock wave its layers, tags and damage.
  Ref<BossCThunderStateController> thunderState;
  float maxDistance = 13;
  combat::EventDrivenController effect;
};
REGISTER_TYPE(BossCThunderEndStateController, enemies::StateController);

}  // namespace
}  // namespace bosses
