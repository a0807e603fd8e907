/*
 * Turns an enemy's attack into shots: one straight, one bouncing, a fan, or a lobbed volley. Each
 * Attack creates its shots at or near the shoot point and passes on the damage points before they
 * fly. The first three ignore the target and follow the shoot point's heading, while the volley
 * needs a target to throw at. The attacks write nothing to their own fields, so one asset keeps no
 * trace of earlier shots.
 */
#include "combat/projectiles/projectile_attacks.h"

#include "combat/projectiles/bouncing_shots.h"
#include "combat/projectiles/turn_back_shots.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"

namespace combat {
namespace {

Quat LevelAim(const SceneObject& shootPoint) { return LookRotation(Flat(shootPoint.Forward())); }

// A value of 10 with a spread of 2 lands between 8 and 12; a spread of 0 leaves it unchanged.
float Stray(float value, float spread) { return value + Random::Range(-spread, spread); }

}  // namespace

REGISTER_TYPE(EnemyAttackComponent, Asset);
REGISTER_TYPE(LinearProjectileAttack, EnemyAttackComponent);

void LinearProjectileAttack::Describe(Type<LinearProjectileAttack>& type) {
  type.Fields<&LinearProjectileAttack::bullet>();
}

void LinearProjectileAttack::Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>&,
                                    float damagePoint) {
  // The template has to carry an IProjectile, because Init is called directly on what GetComponent
  // returns.
  Instantiate(bullet, shootPoint.Position(), LevelAim(shootPoint))
      ->GetComponent<IProjectile>()
      ->Init(owner, damagePoint);
}

REGISTER_TYPE(BouncyProjectileAttack, EnemyAttackComponent);

void BouncyProjectileAttack::Describe(Type<BouncyProjectileAttack>& type) {
  type.Fields<&BouncyProjectileAttack::bullet>();
}

void BouncyProjectileAttack::Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>&,
                                    float damagePoint) {
  const auto shot = Instantiate(bullet->GetComponent<BouncyBullet>(), shootPoint.Position(), LevelAim(shootPoint));
  // The damage fields are filled in directly here, where the linear shot goes through Init.
  shot->damage.damagePoint = damagePoint;
  shot->damage.sender = owner;
}

REGISTER_TYPE(BarrageAttack, EnemyAttackComponent);

void BarrageAttack::Describe(Type<BarrageAttack>& type) {
  type.Fields<&BarrageAttack::bulletTemplate, &BarrageAttack::bulletCount, &BarrageAttack::angle,
              &BarrageAttack::shootPointDistance>();
}

void BarrageAttack::Attack(SceneObject& owner, SceneObject& shootPoint, const Ref<SceneObject>&, float damagePoint) {
  for (int i = 0; i < bulletCount; ++i) {
    // The integer division puts shot number bulletCount / 2 on the straight line. At an angle of
    // 15, five shots fly at -30, -15, 0, 15 and 30 degrees, while four fly at -30, -15, 0 and 15,
    // one more on the negative side.
    const Quat aim = Yaw(static_cast<float>(i - bulletCount / 2) * angle) * LevelAim(shootPoint);
    // Each start is pushed out along the shot's own aim, so the fan begins on an arc around the
    // shoot point and not all in one spot.
    const Vec3 start = shootPoint.Position() + aim * kForward * shootPointDistance;
    SpawnElement(bulletTemplate, start, aim)->GetComponent<IProjectile>()->Init(owner, damagePoint);
  }
}

REGISTER_TYPE(BallisticAttack, EnemyAttackComponent);

void BallisticAttack::AttackData::Describe(Type<AttackData>& type) {
  type.Fields<&AttackData::bulletTemplate, &AttackData::bulletCount, &AttackData::aimOffset,
              &AttackData::aimOffsetRandom, &AttackData::fallAcceleration, &AttackData::fallAccelerationRandom,
              &AttackData::throwAngle, &AttackData::throwAngleRandom>();
}

void BallisticAttack::Describe(Type<BallisticAttack>& type) { type.Fields<&BallisticAttack::attackData>(); }

void BallisticAttack::Attack(SceneObject&, SceneObject& shootPoint, const Ref<SceneObject>& target, float damagePoint) {
  if (!target) return;
  const Ref<BallisticProjectile> original = attackData.bulletTemplate->GetComponent<BallisticProjectile>();
  for (int i = 0; i < attackData.bulletCount; ++i) {
    const Ref<BallisticProjectile> shot = Instantiate(original, shootPoint.Position(), shootPoint.Rotation());
    shot->damage.damagePoint = damagePoint;
    // Fall, angle and offset are drawn anew for each shot, which spreads the volley out. With
    // every random spread at 0 all the shots would follow the same arc.
    const float fall = Stray(attackData.fallAcceleration, attackData.fallAccelerationRandom);
    const float angle = Stray(attackData.throwAngle, attackData.throwAngleRandom);
    const float offset = Stray(attackData.aimOffset, attackData.aimOffsetRandom);
    shot->Launch(shootPoint.Position(), target->Position() + kRight * offset, fall, angle);
  }
}

}  // namespace combat
