#include "combat/attacks/enemy_attack_component.h"
#include "combat/timeline/event_driven_controller.h"
#include "dungeon/exits/objective_action.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "enemies/robots/intelligent_robot.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "foundation/sensors/sensor_controller.h"
#include "foundation/sensors/tag.h"
#include "screens/run/npcs/dungeon_npc_view_model.h"

namespace enemies {
namespace {

/// A companion that fights: it notices enemies in its sensor, and each in turn is its target until it dies.
class FightingRobot : public IntelligentRobot {
 public:
  static void Describe(Type<FightingRobot>& type) {
    using T = FightingRobot;
    type.Fields<&T::sensor, &T::attackPreferDistance, &T::targetTags, &T::prepareDuration, &T::attackDuration,
                &T::attackCD, &T::effect>();
  }

 protected:
  class AttackState;
  class ChaseState;
  class DoAttackState;
  class AttackCoolDownState;

  /// One frame of the approach, which may begin the blow.
  virtual void Chase() = 0;
  /// Steers by its agent toward that point, and stands there when the agent is off.
  void SteerToward(Vec3 point) { UpdateNavMeshAgent(point); }
  std::optional<float> SquaredDistanceToTarget() const {
    if (!currentTarget) return std::nullopt;
    return SquaredLength(currentTarget->TargetPosition() - Self().Position());
  }

  Ref<SensorController> sensor;
  float attackPreferDistance = 2;
  std::vector<std::string> targetTags;
  float prepareDuration = 0;
  float attackDuration = 1;
  float attackCD = 1;
  combat::EventDrivenController effect;
  std::vector<Ref<combat::IEnemy>> targetList;
  Ref<combat::IEnemy> currentTarget;
  float lastAttackTime = 0;

 private:
  void PushStates(OwnedStates& states) override;
  void UpdateRobot() override;
  bool CheckIgnoreHurt() const override { return hsm.In("AttackState"); }
  bool DecideAttackState() override;
  void sensor_TriggerEnter(Collider& other);
  /// Its blows deal its own points, to health and tenacity alike.
  void CalculateDamage(combat::DamageArgs& args) const {
    args.damagePoint = attackPoint;
    args.tenacityDamage = attackPoint;
  }
};

/// Closes in on the target, or lets it go when there is none left.
class FightingRobot::AttackState : public CompositeState<FightingRobot> {
 public:
  AttackState(FightingRobot& owner, HierarchicalStateMachine& hsm) : CompositeState(owner, hsm, "AttackState") {}

  void OnUpdate() override {
    BranchState::OnUpdate();
    if (!owner->currentTarget) hsm->ChangeState("MoveState");
  }
};

class FightingRobot::ChaseState : public State<FightingRobot> {
 public:
  using State::State;

  void OnEnter() override {
    owner->SetEnableNavAgent(true);
    owner->ResetNavMeshAgent();
    owner->SetSpeed(1);
  }
  void OnUpdate() override {
    if (!owner->currentTarget) return hsm->ChangeState("MoveState");
    owner->Chase();
  }
  void OnExit() override {
    owner->SetEnableNavAgent(false);
    owner->SetSpeed(0);
  }
};

/// Aims for a moment, and plays the attack's timeline.
class FightingRobot::DoAttackState : public State<FightingRobot> {
 public:
  DoAttackState(FightingRobot& owner, HierarchicalStateMachine& hsm) : State(owner, hsm), timer(owner.attackDuration) {
    owner.effect.Initialize(owner, owner.Self(), {&owner, &FightingRobot::CalculateDamage});
  }

  void OnEnter() override {
    timer.Reset();
    owner->effect.ResetAction();
    owner->animator->Play("AttackA", 2, 0);
    owner->animator->SetFloat("AttackSpeed", 1);
  }
  void OnUpdate() override {
    timer.Update();
    const float elapsed = timer.Elapsed();
    if (elapsed < owner->prepareDuration && owner->currentTarget) {
      const Vec3 toTarget = Flat(owner->currentTarget->TargetPosition() - owner->Self().Position());
      owner->TurnToward(Normalized(toTarget), elapsed / owner->prepareDuration);
    }
    owner->effect.OnUpdate(elapsed);
    if (timer.IsEnd()) hsm->ChangeState("AttackCoolDownState");
  }
  void OnExit() override { owner->effect.ExitAction(); }

 private:
  Timer timer;
};

/// Stands facing its target until the next attack may begin.
class FightingRobot::AttackCoolDownState : public State<FightingRobot> {
 public:
  using State::State;

  void OnUpdate() override {
    if (!owner->currentTarget) return hsm->ChangeState("MoveState");
    owner->SteerToward(owner->currentTarget->TargetPosition());
    owner->DecideAttackState();
  }
};

void FightingRobot::PushStates(OwnedStates& states) {
  sensor->TriggerEnter.Add(this, &FightingRobot::sensor_TriggerEnter);
  targetList.clear();
  auto attack = std::make_shared<AttackState>(*this, hsm);
  attack->Init({std::make_shared<ChaseState>(*this, hsm), std::make_shared<DoAttackState>(*this, hsm)}, "ChaseState");
  states.push_back(attack);
  states.push_back(std::make_shared<AttackCoolDownState>(*this, hsm));
}

void FightingRobot::sensor_TriggerEnter(Collider& other) {
  if (!Tag::CheckTag(other, targetTags)) return;
  const auto enemy = other.GetComponent<combat::IEnemy>();
  if (!enemy || enemy->IsDead() || std::ranges::count(targetList, enemy) > 0) return;
  targetList.push_back(enemy);
  if (!currentTarget) currentTarget = targetList.front();
}

void FightingRobot::UpdateRobot() {
  std::erase_if(targetList, [this](const Ref<combat::IEnemy>& enemy) {
    const bool gone = !enemy || enemy->IsDead();
    if (gone && enemy == currentTarget) currentTarget = nullptr;
    return gone;
  });
  if (currentTarget && currentTarget->IsDead()) currentTarget = nullptr;
  if (!targetList.empty() && !currentTarget) currentTarget = targetList.front();
}

// The cool-down runs from the start of the approach.
bool FightingRobot::DecideAttackState() {
  if (isDead || Time::Game() - lastAttackTime < attackCD || !currentTarget) return false;
  if (!Navigation::HasPath(Self().Position(), currentTarget->TargetPosition())) return false;
  hsm.ChangeState("AttackState");
  lastAttackTime = Time::Game();
  return true;
}

/// Walks up to its target and strikes with the boxes of its timeline.
class CloseAttackRobot : public FightingRobot {
  void Chase() override {
    SteerToward(currentTarget->TargetPosition());
    if (SquaredDistanceToTarget() < attackPreferDistance * attackPreferDistance) {
      hsm.ChangeState("AttackState::DoAttackState");
    }
  }
};
REGISTER_TYPE(FightingRobot, IntelligentRobot);
REGISTER_TYPE(CloseAttackRobot, FightingRobot);

/// Keeps to the hero, and shoots at a target in its range when no wall is in the way. Its timeline calls
/// DoLongRangeAttack.
class LongRangeAttackRobot : public FightingRobot {
 public:
  static void Describe(Type<LongRangeAttackRobot>& type) {
    using T = LongRangeAttackRobot;
    type.Fields<&T::attackMaxDistance, &T::attackConponent, &T::shootPoint, &T::wallLayer>();
    type.Methods<&T::DoLongRangeAttack>();
  }

 private:
  void Chase() override {
    const float distance2 = SquaredDistanceToTarget().value_or(0);
    if (distance2 > attackMaxDistance * attackMaxDistance) return SteerToward(currentTarget->TargetPosition());
    SteerToward(FollowedPosition());
    if (distance2 < attackPreferDistance * attackPreferDistance) return;
    const Vec3 from = WithY(Self().Position(), shootPoint->Position().y);
    const Vec3 direction = Normalized(currentTarget->TargetPosition() - Self().Position());
    if (Physics::Raycast(from, direction, attackMaxDistance, wallLayer)) return;
    hsm.ChangeState("AttackState::DoAttackState");
  }

  void DoLongRangeAttack() {
    if (!currentTarget || !attackConponent) return;
    attackConponent->Attack(Self(), *shootPoint, &currentTarget->TargetSceneObject(), attackPoint);
  }

  float attackMaxDistance = 8;
  std::shared_ptr<combat::EnemyAttackComponent> attackConponent;
  Ref<SceneObject> shootPoint;
  LayerMask wallLayer;
};
REGISTER_TYPE(LongRangeAttackRobot, FightingRobot);

/// An escort: it only follows, and at the level's teleporter it hands over its reward and fades away.
class ObjectiveRobot : public IntelligentRobot, public dungeon::IObjectiveAction {
 public:
  static void Describe(Type<ObjectiveRobot>& type) { type.Fields<&ObjectiveRobot::effect>(); }

  // It is no longer the run's companion as it fades, so a run stored meanwhile does not bring it back to pay again.
  void ExcuteAction() override {
    if (isDead) return;
    if (const auto dialog = screens::DungeonNpcViewModel::Existing()) dialog->CompleteNPCDelegate(complateReward);
    if (const auto run = dungeon::DungeonRoomManager::Existing()) run->robotInstitante = nullptr;
    isDead = true;
    hsm.ChangeState("DisappearState");
  }

 private:
  class DisappearState : public State<ObjectiveRobot> {
   public:
    using State::State;

    void OnEnter() override {
      timer.Start(owner->deadConfig);
      owner->effect.ResetAction();
    }
    void OnUpdate() override {
      timer.Update(owner->deadConfig, *owner->animator);
      owner->effect.OnUpdate(timer.Elapsed());
      if (timer.IsEnd()) hsm->ChangeState("OverState");
    }
    void OnExit() override { owner->effect.ExitAction(); }

   private:
    DeadTimer timer;
  };

  void PushStates(OwnedStates& states) override {
    effect.Initialize(*this, Self());
    states.push_back(std::make_shared<DisappearState>(*this, hsm));
  }

  combat::EventDrivenController effect;
};
REGISTER_TYPE(ObjectiveRobot, IntelligentRobot, dungeon::IObjectiveAction);

}  // namespace
}  // namespace enemies
