/*
 * Keeps a mark on one enemy until its time runs out or DoAttack sets off one of two attack
 * timelines. InitSkill arms it, and OnFrame then drives the state machine, the lifetime timer and
 * the watch for the target's death. Either timeline, or the timer, leads to OverState, which
 * reports the end and gives the object back for reuse. Because the object is reused, whatever one
 * marking changes must be set again by InitSkill.
 */
#include "combat/projectiles/pirate_mark.h"

#include "combat/damage/spawned.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "foundation/sensors/physics_utility.h"

namespace combat {

using enemies::EnemyOn;

REGISTER_TYPE(PirateSkillProjectile, Component);

void PirateSkillProjectile::AttackConfig::Describe(Type<AttackConfig>& type) {
  type.Fields<&AttackConfig::duration, &AttackConfig::effectDriven>();
}

void PirateSkillProjectile::FxModelConfig::Describe(Type<FxModelConfig>& type) {
  type.Fields<&FxModelConfig::fx, &FxModelConfig::xOffset>();
}

void PirateSkillProjectile::Describe(Type<PirateSkillProjectile>& type) {
  using T = PirateSkillProjectile;
  type.Fields<&T::flagDuration, &T::damage, &T::singleAttack, &T::areaAttack, &T::detectRange, &T::targetLayer,
              &T::leftHandFx, &T::rightHandFx, &T::attackFx>();
  type.Methods<&T::DoSingleAttack, &T::DoAreaAttack, &T::Kill>();
}

class PirateSkillProjectile::IdleState : public State<PirateSkillProjectile> {
 public:
  using State::State;
};

/// Plays one of the two attack timelines to its end.
class AttackTimelineState : public LeafState {
 public:
  // The config is held by reference, so the state drives the very timeline that OnWake and
  // InitSkill set up on the component. It must not outlive that component.
  AttackTimelineState(HierarchicalStateMachine& hsm, PirateSkillProjectile::AttackConfig& config, std::string name)
      : LeafState(hsm, std::move(name)), config(config) {}

  void OnEnter() override {
    timer = Timer(config.duration);
    config.effectDriven.ResetAction();
  }
  void OnUpdate() override {
    timer.Update();
    config.effectDriven.OnUpdate(timer.Elapsed());
    if (timer.IsEnd()) hsm->ChangeState("OverState");
  }
  void OnExit() override { config.effectDriven.ExitAction(); }

 private:
  PirateSkillProjectile::AttackConfig& config;
  Timer timer;
};

class PirateSkillProjectile::SingleAttackState : public AttackTimelineState {
 public:
  SingleAttackState(PirateSkillProjectile& owner, HierarchicalStateMachine& hsm)
      : AttackTimelineState(hsm, owner.singleAttack, "SingleAttackState"), owner(owner) {}
  void OnEnter() override {
    AttackTimelineState::OnEnter();
    // The hands are placed at every single strike, since a reused mark may now sit on an enemy of
    // another width.
    owner->PlaceHands();
  }

 private:
  const Ref<PirateSkillProjectile> owner;
};

class PirateSkillProjectile::AreaAttackState : public AttackTimelineState {
 public:
  AreaAttackState(PirateSkillProjectile& owner, HierarchicalStateMachine& hsm)
      : AttackTimelineState(hsm, owner.areaAttack, "AreaAttackState") {}
};

class PirateSkillProjectile::OverState : public State<PirateSkillProjectile> {
 public:
  using State::State;
  // endAction runs while startFlag is still true and the target is still set, so the callback sees
  // a live mark. Freeing comes last, after the flag has stopped OnFrame from doing more work.
  void OnEnter() override {
    if (owner->endAction) owner->endAction(owner->target);
    owner->startFlag = false;
    FreeElement(owner->Self());
  }
};

void PirateSkillProjectile::OnWake() {
  hsm.Init({std::make_shared<IdleState>(*this, hsm), std::make_shared<SingleAttackState>(*this, hsm),
            std::make_shared<AreaAttackState>(*this, hsm), std::make_shared<OverState>(*this, hsm)},
           "IdleState");
  for (AttackConfig* config : {&singleAttack, &areaAttack}) {
    config->effectDriven.Initialize(*this, sender, {this, &PirateSkillProjectile::CalculateDamage});
  }
}

void PirateSkillProjectile::InitSkill(const Ref<SceneObject>& owner, const Ref<SceneObject>& newTarget, float points,
                                      float bombProb, TargetAction end, TargetAction kill) {
  target = newTarget;
  sender = owner;
  damagePoint = points;
  damage.damagePoint = points;
  endAction = std::move(end);
  killEnemyAction = std::move(kill);
  createBombProb = bombProb;
  timer.Reset();
  startFlag = true;
  // A reused mark was left in OverState; it has to wait in IdleState until DoAttack picks an
  // attack.
  hsm.ChangeState("IdleState");
  targetDeadFlag = false;
  for (AttackConfig* config : {&singleAttack, &areaAttack}) {
    // OnWake wired the timelines before this owner was known, so both attack boxes are given the
    // new sender here.
    config->effectDriven.InitAttackBox(sender, {this, &PirateSkillProjectile::CalculateDamage});
  }
}

void PirateSkillProjectile::OnFrame() {
  // A mark that is not armed, or has already ended, does nothing until the next InitSkill.
  if (!startFlag) return;
  hsm.Update();
  timer.Update();
  // The lifetime also runs during an attack, so a timeline started shortly before the end is cut
  // off by OverState, and its OnExit closes it.
  if (timer.IsEnd()) hsm.ChangeState("OverState");
  const Ref<enemies::PluggableEnemy> enemy = EnemyOn(target);
  if (enemy && !targetDeadFlag && enemy->IsDead()) {
    // The flag limits this report to one per marking. The mark itself lives on, and OverState
    // calls endAction as well when it ends.
    targetDeadFlag = true;
    if (endAction) endAction(target);
  }
}

void PirateSkillProjectile::DoAttack() {
  // One draw decides the attack: with createBombProb 0.3, a draw of 0.2 bursts around the mark and
  // a draw of 0.5 strikes the target alone.
  hsm.ChangeState(Random::Value() < createBombProb ? "AreaAttackState" : "SingleAttackState");
}

void PirateSkillProjectile::CalculateDamage(DamageArgs& args) const {
  args.damagePoint = damagePoint;
  args.tenacityDamage = damagePoint;
}

void PirateSkillProjectile::Strike(SceneObject& object) {
  const Ref<enemies::PluggableEnemy> enemy = object.GetComponent<enemies::PluggableEnemy>();
  if (!enemy) return;
  // A copy for each enemy, from this mark: a shared message would take the sender and points of the first one hit.
  const SharedDamage hit = damage.Clone();
  hit->sender = sender;
  hit->damagePoint = damagePoint;
  // killEnemyAction needs both a successful hit and a dead enemy, so a hit that is refused reports
  // no kill. The effect below plays whatever the outcome.
  if (enemy->Damage(hit) == DamageFeedback::Success && enemy->IsDead() && killEnemyAction) killEnemyAction(object);
  SpawnFx(attackFx, object.Position());
}

void PirateSkillProjectile::DoSingleAttack() {
  if (EnemyOn(target)) Strike(*target);
}

void PirateSkillProjectile::DoAreaAttack() {
  // The sphere is centred on the mark, not on the target, and objects on targetLayer without an
  // enemy are skipped.
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(Self().Position(), detectRange, targetLayer)) {
    if (EnemyOn(collider->Self())) Strike(collider->Self());
  }
}

void PirateSkillProjectile::Kill() { Destroy(Self()); }

// Moves each hand effect to the edge of the enemy's body, changing local x only. With a radius of
// 0.5 and an xOffset of 0.2 the left hand goes to -0.7 and the right to 0.7. A target without a
// CharacterController leaves the hands where they were.
void PirateSkillProjectile::PlaceHands() const {
  const Ref<CharacterController> body = target ? target->GetComponent<CharacterController>() : nullptr;
  if (!body) return;
  const auto place = [&](const FxModelConfig& hand, float x) {
    if (!hand.fx) return;
    const Vec3 local = hand.fx->LocalPosition();
    hand.fx->SetLocalPosition({x, local.y, local.z});
  };
  place(leftHandFx, -(body->Radius() + leftHandFx.xOffset));
  place(rightHandFx, body->Radius() + rightHandFx.xOffset);
}

}  // namespace combat
