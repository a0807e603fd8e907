/*
 * Lists the fields of a hit that the type description exposes, and finds the receiver behind a
 * collider; target, feedback and effect function stay out of the description.
 */
#include "combat/damage/damage_args.h"

#include "engine/physics/collider.h"

namespace combat {

void DamageArgs::Describe(Type<DamageArgs>& type) {
  type.Fields<&DamageArgs::damagePoint, &DamageArgs::tenacityDamage, &DamageArgs::sender, &DamageArgs::attackType,
              &DamageArgs::additionalEffect, &DamageArgs::attackTypeFlag, &DamageArgs::knockDistance,
              &DamageArgs::extraDamagePoint>();
  type.MainField<&DamageArgs::damagePoint>();
}

Ref<IDamageable> ReceiverOf(const Collider& collider) { return collider.Owner().GetComponent<IDamageable>(); }

}  // namespace combat
