/*
 * Deals contact damage for as long as a target stays in a trigger. The poison trail reuses that
 * handler for a box that it detaches from its owner and stretches from the starting place to
 * wherever the owner has got to. The detached box has to be put back or destroyed when the buff
 * goes.
 */
#include "combat/buffs/attack_buffs.h"

#include "engine/physics/collider.h"
#include "foundation/sensors/sensor_controller.h"
#include "foundation/sensors/tag.h"

namespace combat {
namespace {

// Must not be below `kShortestTrail`, or StretchTo would ignore the first stretch in OnAddBuff.
constexpr float kFirstTrailLength = 0.25f;
constexpr float kShortestTrail = 0.1f;

}  // namespace

REGISTER_TYPE(ContinousAttackBuff, BaseBuff);

void ContinousAttackBuff::Describe(Type<ContinousAttackBuff>& type) {
  type.Fields<&ContinousAttackBuff::targetTag, &ContinousAttackBuff::damage, &ContinousAttackBuff::fxTemplate>();
}

void ContinousAttackBuff::OnTriggerStay(Collider& other) {
  const Ref<IDamageable> receiver = Tag::CheckTag(other, targetTag) ? ReceiverOf(other) : nullptr;
  if (!receiver) return;
  // Each hit gets its own copy, so a receiver that changes the damage doesn't alter the next hit.
  const DamageFeedback result = receiver->Damage(damage.Clone());
  if (result == DamageFeedback::Fail || result == DamageFeedback::IgnoreAttackFx) return;
  SpawnFx(fxTemplate, other.ClosestPointOnBounds(Self().Position()));
}

REGISTER_TYPE(PoisonAttackBuff, ContinousAttackBuff);

void PoisonAttackBuff::Describe(Type<PoisonAttackBuff>& type) {
  type.Fields<&PoisonAttackBuff::attackCollider, &PoisonAttackBuff::sensor>();
}

void PoisonAttackBuff::OnAddBuff() {
  // Left below the owner, the box would move along with it and leave no trail behind.
  attackCollider->Self().SetParent(nullptr);
  startPosition = Self().Position();
  sensor->TriggerStay.Add(this, &PoisonAttackBuff::OnTriggerStay);
  StretchTo(startPosition + kForward * kFirstTrailLength);
}

void PoisonAttackBuff::OnRemoveBuff() {
  // Back under this object, the box goes with it when the base class destroys it.
  if (attackCollider) attackCollider->Self().SetParent(Self());
  ContinousAttackBuff::OnRemoveBuff();
}

// The trail lies apart, and would stay for ever after an owner that is taken away.
void PoisonAttackBuff::OnDisable() {
  if (attackCollider) Destroy(attackCollider->Self());
}

void PoisonAttackBuff::StretchTo(Vec3 point) {
  const float length = glm::distance(point, startPosition);
  if (!attackCollider || length < kShortestTrail) return;
  attackCollider->Self().SetForward(point - startPosition);
  attackCollider->SetSize({Vec2(attackCollider->Size()), length});
  // The centre lies half way along, so a length of 4 gives a centre of 2 and the box reaches from
  // 0 to 4 on its forward axis. Width and height stay as they were.
  attackCollider->SetCenter({Vec2(attackCollider->Center()), length / 2});
}

}  // namespace combat
