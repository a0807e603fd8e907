/*
 * Shows an enemy's blast and deals its damage to each tagged receiver within the radius.
 */
#include "enemies/body/explosion.h"

#include "enemies/body/pluggable_enemy.h"
#include "foundation/sensors/physics_utility.h"
#include "foundation/sensors/tag.h"

namespace enemies {

void EnemyExplosionPara::Describe(Type<EnemyExplosionPara>& type) {
  using T = EnemyExplosionPara;
  type.Fields<&T::radius, &T::damage, &T::explosionFx, &T::targetLayer, &T::targetTag, &T::sender>();
}

void EnemyExplosionPara::Detonate(const PluggableEnemy& enemy) const {
  combat::SpawnFx(explosionFx, enemy.Center());
  const combat::DamageArgs blast{.damagePoint = damage, .sender = sender};
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(enemy.TargetPosition(), radius, targetLayer)) {
    const auto victim = Tag::CheckTag(*collider, targetTag) ? combat::ReceiverOf(*collider) : nullptr;
    // Each victim gets its own copy, because resolving a hit writes to it: HitResolver, for one,
    // lowers damagePoint to the health actually taken.
    if (victim) victim->Damage(blast.Clone());
  }
}

}  // namespace enemies
