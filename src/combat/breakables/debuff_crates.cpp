/*
 * Spreads a debuff to the targets around a crate, either when it is struck or when the player
 * touches it. Both ways go through Boom, which picks the targets and leaves to the virtual Afflict
 * what each one gets.
 */
#include "combat/breakables/debuff_crates.h"

#include "combat/buffs/buff_controller.h"
#include "combat/damage/area.h"
#include "engine/scene/templates.h"
#include "presentation/flights/view_fly_item.h"

namespace combat {

REGISTER_TYPE(DebuffCrate, BreakableElement);

void DebuffCrate::Describe(Type<DebuffCrate>& type) {
  type.Fields<&DebuffCrate::debuff, &DebuffCrate::damageRadius, &DebuffCrate::targetLayer, &DebuffCrate::targetTag>();
}

DamageFeedback DebuffCrate::Damage(const SharedDamage& args) {
  if (isDead) return DamageFeedback::Fail;
  // Read before the base takes the blow, because that may break the crate and Boom still needs the
  // old place.
  const Vec3 origin = Self().Position();
  const DamageFeedback result = BreakableElement::Damage(args);
  Boom(origin);
  return result;
}

void DebuffCrate::OnTriggerEnter(Collider& other) {
  if (isDead || !other.Self().HasTag(Tag::Player)) return;
  PlayAtOffset(brokenFx);
  Boom(Self().Position());
  Kill();
}

void DebuffCrate::Boom(Vec3 origin) {
  for (const Ref<Collider>& target : TargetsAround(origin, damageRadius, targetLayer, targetTag)) {
    Afflict(target->Self(), origin);
  }
}

void DebuffCrate::Afflict(SceneObject& victim, Vec3) { InflictBuff(victim, debuff, Self()); }

REGISTER_TYPE(CurseDebuffCrate, DebuffCrate);

void CurseDebuffCrate::Describe(Type<CurseDebuffCrate>& type) { type.Fields<&CurseDebuffCrate::curseTrail>(); }

void CurseDebuffCrate::Afflict(SceneObject& victim, Vec3 origin) {
  // Unlike InflictBuff in the base class, this names no sender to the buff.
  ApplyBuff(victim, debuff);
  // The trail is given the place where the victim stands at this moment.
  if (curseTrail)
    Instantiate(curseTrail, origin, kNoRotation)->StartFlying(nullptr, origin, victim.Position(), nullptr);
}

}  // namespace combat
