/*
 * Carries a missile through four states of one state machine: a short wait, a curved flight, a
 * timed strike and removal. Init supplies the sender, the points and the starting place, and
 * InitTarget an enemy; the states read these fields through their owner. During the strike the
 * timeline calls back into DoAttack, which hurts the enemy and leaves the fire ring. Without a
 * target the flight heads for a point ahead, and touching a wall goes straight to removal.
 */
#include "combat/projectiles/missile.h"

#include "combat/projectiles/fire_ring.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/tag.h"
#include "foundation/time/timer.h"
#include "player/player_controller.h"

namespace combat {

using enemies::EnemyOn;

REGISTER_TYPE(MissileProjectile, Component, IProjectile);

void MissileProjectile::AttackConfig::Describe(Type<AttackConfig>& type) {
  type.Fields<&AttackConfig::attackScale, &AttackConfig::duration, &AttackConfig::effectDriven>();
}

void MissileProjectile::Describe(Type<MissileProjectile>& type) {
  using T = MissileProjectile;
  type.Fields<&T::prepareTime, &T::targetHint, &T::traceTime, &T::moveXOffset, &T::moveXCurve, &T::moveYCurve,
              &T::moveZOffset, &T::moveZCurve, &T::maxDistance, &T::fireProjectile, &T::enableDebug, &T::attackFx,
              &T::missileFx, &T::wallTag, &T::wallLayer, &T::attackConfig>();
  type.Methods<&T::DoAttack, &T::ClearFx, &T::Kill>();
}

class MissileProjectile::PrepareState : public State<MissileProjectile> {
 public:
  using State::State;
  void OnEnter() override {
    // The timer is set before the early return, so a missile without a target or a hint still
    // waits out prepareTime.
    timer = Timer(owner->prepareTime);
    if (!owner->target || !owner->targetHint) return;
    if (const Ref<SceneObject> hint = SpawnFx(owner->targetHint, owner->target->Position())) {
      hint->SetParent(owner->target);
    }
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) owner->hsm.ChangeState("TraceState");
  }

 private:
  Timer timer;
};

class MissileProjectile::TraceState : public State<MissileProjectile> {
 public:
  using State::State;
  void OnEnter() override {
    // With no enemy the end point is chosen once here and stays fixed; with one, OnUpdate keeps
    // refreshing it.
    point = owner->target ? owner->target->Position() : owner->RandomPoint();
    previous = owner->initPosation;
    timer = Timer(owner->traceTime);
    // Both swing widths are drawn once per flight. Drawing them again in OnUpdate would make the
    // path jump from frame to frame.
    xOffsetScale = Random::Range(owner->moveXOffset.x, owner->moveXOffset.y);
    zOffsetScale = Random::Range(owner->moveZOffset.x, owner->moveZOffset.y);
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) owner->hsm.ChangeState("AttackState");
    // ChangeState above does not end this method, so the last step still runs. Clamping t to 1
    // then stops the missile from overshooting its point when a frame runs past traceTime.
    const float t = Clamp01(timer.Elapsed() / owner->traceTime);
    if (owner->target) point = owner->target->Position();
    const Vec3 start = owner->initPosation;
    const Vec3 base = start + (point - start) * t;
    // The curves add a sideways swing to the straight line. With start.x 0, point.x 10, t 0.5, a
    // curve value of 1 and a scale of 2, x becomes 5 + 1 * 2 = 7. Height comes from start.y and
    // the Y curve alone, so the target's height plays no part.
    const Vec3 next{base.x + owner->moveXCurve.Evaluate(t) * xOffsetScale, start.y + owner->moveYCurve.Evaluate(t),
                    base.z + owner->moveZCurve.Evaluate(t) * zOffsetScale};
    // Two equal positions give a zero vector, which has no direction to face.
    if (next != previous) owner->Self().SetForward(next - previous);
    owner->Self().SetPosition(next);
    previous = next;
  }

 private:
  Timer timer;
  Vec3 point{};
  Vec3 previous{};
  float xOffsetScale = 0;
  float zOffsetScale = 0;
};

class MissileProjectile::AttackState : public State<MissileProjectile> {
 public:
  using State::State;
  void OnEnter() override {
    timer = Timer(owner->attackConfig.duration);
    owner->attackConfig.effectDriven.ResetAction();
  }
  void OnUpdate() override {
    timer.Update();
    owner->attackConfig.effectDriven.OnUpdate(timer.Elapsed());
    if (timer.IsEnd()) owner->hsm.ChangeState("OverState");
  }
  // Runs however the strike ends, including when a wall contact forces OverState before the timer
  // is done.
  void OnExit() override { owner->attackConfig.effectDriven.ExitAction(); }

 private:
  Timer timer;
};

class MissileProjectile::OverState : public State<MissileProjectile> {
 public:
  using State::State;
  void OnEnter() override { owner->Kill(); }
};

void MissileProjectile::OnWake() {
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(MakeStates<PrepareState, TraceState, AttackState, OverState>(*this, hsm), "PrepareState");
  // The sender is not known until Init, which hands it to the timeline again. The damage callback
  // reads damagePoint when it is called, so it picks up points set later.
  attackConfig.effectDriven.Initialize(*this, sender, {this, &MissileProjectile::CalculateDamage});
}

void MissileProjectile::OnEnable() { hsm.ChangeState("PrepareState"); }

void MissileProjectile::OnStart() {
  const auto hero = player::PlayerController::Existing();
  if (hero && hero->Attribute("MissileSkillLV1") > 0) recoverHp = 20;
}

void MissileProjectile::Init(const Ref<SceneObject>& owner, float points) {
  sender = owner;
  damagePoint = points;
  // The flight is measured from here, so the missile must already stand at its launch place when
  // Init is called, and Init must come before TraceState begins.
  initPosation = Self().Position();
  attackConfig.effectDriven.InitAttackBox(sender, {this, &MissileProjectile::CalculateDamage});
}

void MissileProjectile::InitTarget(const Ref<SceneObject>& newTarget) {
  // An object that carries no enemy leaves the current target as it was.
  if (EnemyOn(newTarget)) target = newTarget;
}

void MissileProjectile::OnTriggerEnter(Collider& other) {
  // A missile with a target passes through walls. The OverState test keeps a second wall contact
  // from playing the effect again.
  if (target || !Tag::CheckTag(other, wallTag) || hsm.In("OverState")) return;
  SpawnFx(attackFx, Self().Position());
  hsm.ChangeState("OverState");
}

Vec3 MissileProjectile::RandomPoint() const {
  const float distance = Random::Range(maxDistance.x, maxDistance.y);
  // The point where the ray meets the wall: the wall's own origin may lie anywhere along it.
  const auto wall = Physics::Raycast(initPosation, Self().Forward(), distance, wallLayer);
  return wall ? wall->point : initPosation + Self().Forward() * distance;
}

void MissileProjectile::CalculateDamage(DamageArgs& args) const {
  args.damagePoint = damagePoint * attackConfig.attackScale;
  args.tenacityDamage = damagePoint * attackConfig.attackScale;
}

void MissileProjectile::DoAttack() {
  if (const Ref<enemies::PluggableEnemy> enemy = EnemyOn(target)) {
    // With 50 points and an attackScale of 1.5 the enemy loses 75. The hero is healed only if this
    // very hit succeeds and leaves the enemy without HP, and only once OnStart has found the skill
    // and set recoverHp.
    const auto feedback = enemy->DecreaseHP(damagePoint * attackConfig.attackScale,
                                            GenericAttackType::AllAreaAndIgnoreTenacity, AttackTypeFlag::Skill);
    const auto hero = player::PlayerController::Existing();
    if (feedback == DamageFeedback::Success && enemy->HP() <= 0 && recoverHp != 0 && hero) hero->RecoverHP(recoverHp);
  }
  SpawnFx(attackFx, Self().Position());
  ProjectFireCircle();
}

void MissileProjectile::ProjectFireCircle() {
  if (!target || !fireProjectile) return;
  const Ref<SceneObject> ring = SpawnElement(fireProjectile, target->Position(), kNoRotation);
  if (!ring) return;
  ring->SetParent(target);
  // The ring may answer to IProjectile, to FireProjectile or to both, and each one found is set
  // up. It receives the unscaled damagePoint, without attackScale.
  if (const Ref<IProjectile> projectile = ring->GetComponent<IProjectile>()) projectile->Init(sender, damagePoint);
  if (const Ref<FireProjectile> fire = ring->GetComponent<FireProjectile>()) {
    fire->InitFireProjectile(target, sender, damagePoint);
  }
}

void MissileProjectile::ClearFx() {
  if (missileFx) missileFx->Clear();
}

void MissileProjectile::Kill() { Destroy(Self()); }

}  // namespace combat
