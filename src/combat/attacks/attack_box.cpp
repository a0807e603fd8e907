/*
 * Turns a trigger entry into a delivered hit. An entering collider must pass the tag and wall
 * tests; Hit then fills in a copy of the box's damage, hands it to the receiver, and lets the
 * answer decide about the event, the buff and the effect. Derived boxes change when a hit happens
 * or who qualifies, and reuse Hit.
 */
#include "combat/attacks/attack_box.h"

#include "combat/buffs/buff_controller.h"
#include "combat/damage/spawned.h"
#include "engine/physics/physics.h"
#include "foundation/sensors/tag.h"
#include "player/customization/weapon_tangent.h"

namespace combat {

REGISTER_TYPE(AttackBox, Component);

void AttackBox::Describe(Type<AttackBox>& type) {
  type.Fields<&AttackBox::targetTags, &AttackBox::damage, &AttackBox::fxTemplate, &AttackBox::weapon,
              &AttackBox::wallLayer, &AttackBox::buff, &AttackBox::effectOnce, &AttackBox::enableDebug>();
}

// The sender is also where the wall test starts. The calculation runs in Hit on each copy, so the
// points it sets do not build up in the box's own damage.
void AttackBox::InitSenderAndCriticalFunc(const Ref<SceneObject>& sender, DamageCalculation calculation) {
  damage.sender = sender;
  DamageCalculateFunc = std::move(calculation);
}

Ref<Collider> AttackBox::GetCollider() const { return GetComponent<Collider>(); }

// The tag test comes first, so a line is cast only for colliders that could be hit at all.
bool AttackBox::CheckTargetValid(Collider& other) const { return IsArmedFor(other) && !IsBehindWall(other); }

bool AttackBox::IsArmedFor(const Collider& other) const {
  if (effectOnce && hasAttacked) return false;
  if (enableDebug) Log::Info("AttackBox collide with {0}", other.Self().Name());
  return Tag::CheckTag(other, targetTags);
}

// Both ends are raised by kUp, so the line runs above the two origins, which may lie at floor
// level.
bool AttackBox::IsBehindWall(const Collider& other) const {
  if (damage.Has(AdditionalEffect::IgnoreWall)) return false;
  // A box can outlive its sender.
  const Vec3 origin = damage.sender ? damage.sender->Position() : Self().Position();
  return Physics::Linecast(origin + kUp, other.Self().Position() + kUp, wallLayer).has_value();
}

void AttackBox::OnTriggerEnter(Collider& other) {
  if (CheckTargetValid(other)) Hit(other, Contact::Entry);
}

void AttackBox::Hit(Collider& other, Contact contact) {
  const Ref<IDamageable> receiver = ReceiverOf(other);
  const SharedDamage hit = damage.Clone();
  hit->target = other.Self();
  DamageCalculateFunc(*hit);
  if (!receiver) return;

  // A box's origin is usually at its owner's feet; the blow is where its volume is.
  hit->contactPosition = other.ClosestPointOnBounds(GetCollider()->WorldBounds().center);
  const DamageFeedback result = receiver->Damage(hit);
  // Set before DamageEvent is raised, so listeners find the answer in the hit.
  if (contact == Contact::Entry) hit->feedBack = result;
  if (result == DamageFeedback::Fail) return;

  DamageEvent.Raise(other.Self(), hit);
  if (contact == Contact::Entry) ApplyBuff(other.Self(), buff);
  if (result == DamageFeedback::IgnoreAttackFx) return;

  PlayHitFx(hit->contactPosition);
  // Reached only when the answer is neither Fail nor IgnoreAttackFx. A breakable gives one of
  // those two, so striking it does not use up an effectOnce box.
  hasAttacked = true;
}

void AttackBox::PlayHitFx(Vec3 position) const {
  const Ref<SceneObject> fx = SpawnFx(fxTemplate, position);
  // A zero tangent has no direction to normalise; the effect then keeps the rotation it was
  // spawned with.
  if (!fx || !weapon || IsZero(weapon->currentTangent)) return;
  fx->SetRotation(Quat(kUp, Normalized(weapon->currentTangent)));
}

void AttackBox::OnCheckContent() {
  const Ref<Collider> collider = GetCollider();
  // Hits start from trigger callbacks, which a solid collider would not raise.
  if (collider && !collider->IsTrigger()) Log::Error(this, "An attack box's collider must be a trigger");
  if (!GetComponent<Body>()) Log::Error(this, "An attack box needs a Body of its own");
}

}  // namespace combat
