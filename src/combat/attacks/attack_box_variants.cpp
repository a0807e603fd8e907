/*
 * Varies when an attack box hits and whom. The continuous boxes act on colliders that stay inside,
 * the interval box limits repeated entries, and the sector box narrows the target test; all of
 * these deliver through AttackBox::Hit. CreatedAttackBox is a pooled projectile instead, and
 * damages receivers directly, without wall test, buff or hit effect.
 */
#include "combat/attacks/attack_box_variants.h"

#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"

namespace combat {

REGISTER_TYPE(ContinousAttackBox, AttackBox);

void ContinousAttackBox::OnTriggerStay(Collider& other) {
  // IsDue moves the timer, so it is asked last: colliders without a target tag do not wind it
  // down.
  if (IsArmedFor(other) && IsDue()) Hit(other, Contact::Stay);
}

REGISTER_TYPE(ContinousIntervalAttackBox, ContinousAttackBox);

void ContinousIntervalAttackBox::Describe(Type<ContinousIntervalAttackBox>& type) {
  type.Fields<&ContinousIntervalAttackBox::interval>();
}

void ContinousIntervalAttackBox::OnEnable() {
  AttackBox::OnEnable();
  // Makes the first target found after switching on due at once.
  intervalTimer = 0;
}

// Called once per target and step. With an interval of 0.33 and a delta of 0.02, call 1 hits,
// calls 2 to 18 count down to -0.01, and call 19 hits again. Two targets inside make those calls
// in half the steps.
bool ContinousIntervalAttackBox::IsDue() {
  const bool due = intervalTimer <= 0;
  intervalTimer = due ? interval : intervalTimer - Time::Delta();
  return due;
}

REGISTER_TYPE(AttackBoxIntervalDamage, AttackBox);

void AttackBoxIntervalDamage::Describe(Type<AttackBoxIntervalDamage>& type) {
  type.Fields<&AttackBoxIntervalDamage::mode, &AttackBoxIntervalDamage::interval>();
}

// Ages both kinds of cool-down. With an interval of 1 and frames of 0.3, the shared timer reads
// 0.3, 0.6, 0.9 and then 0 instead of 1.2; an entry of the same age is dropped in that frame.
void AttackBoxIntervalDamage::OnFrame() {
  timer += Time::Delta();
  if (timer > interval) timer = 0;
  for (DamageObject& entry : damageObjects) entry.timer += Time::Delta();
  std::erase_if(damageObjects, [this](const DamageObject& entry) { return entry.timer > interval; });
}

void AttackBoxIntervalDamage::OnTriggerEnter(Collider& other) {
  // The cool-down starts only for a valid target, so one behind a wall does not use it up. It
  // starts before the hit, so a refused hit counts too.
  if (CheckTargetValid(other) && TryStartCoolDown(ReceiverOf(other))) Hit(other, Contact::Entry);
}

bool AttackBoxIntervalDamage::TryStartCoolDown(const Ref<IDamageable>& receiver) {
  if (mode == IntervalMode::Globla) return timer == 0;
  // Compares receivers, not colliders: two colliders with the same receiver share one cool-down.
  const auto isReceiver = [&](const DamageObject& entry) { return entry.damageObject == receiver; };
  if (std::ranges::any_of(damageObjects, isReceiver)) return false;
  damageObjects.push_back({receiver});
  return true;
}

REGISTER_TYPE(SectorAttackBox, AttackBox);

void SectorAttackBox::Describe(Type<SectorAttackBox>& type) {
  type.Fields<&SectorAttackBox::maxAngle, &SectorAttackBox::minDistance, &SectorAttackBox::maxDistance>();
}

bool SectorAttackBox::CheckTargetValid(Collider& other) const {
  if (!AttackBox::CheckTargetValid(other)) return false;
  // Measured to the target's origin, not to the nearest point of its collider. With distances of 2
  // and 5, an offset of (3, 0, 4) gives 25 and still counts; a maxAngle of 45 covers a slice of
  // 90.
  const Vec3 offset = other.Self().Position() - Self().Position();
  const float squared = SquaredLength(offset);
  return squared >= minDistance * minDistance && squared <= maxDistance * maxDistance &&
         Angle(Self().Forward(), offset) <= maxAngle;
}

REGISTER_TYPE(CreatedAttackBox, PooledProjectile);

void CreatedAttackBox::Describe(Type<CreatedAttackBox>& type) {
  type.Fields<&CreatedAttackBox::during, &CreatedAttackBox::attackDuring, &CreatedAttackBox::box,
              &CreatedAttackBox::targetTag, &CreatedAttackBox::damage>();
}

void CreatedAttackBox::Init(const Ref<SceneObject>& owner, float damagePoint) {
  damage.sender = owner;
  damage.damagePoint = damage.tenacityDamage = damagePoint;
}

void CreatedAttackBox::InitInstance() {
  timer = 0;
  // Its last life may have been cut short while it was live.
  box->SetEnabled(false);
}

void CreatedAttackBox::OnWake() { box->SetEnabled(false); }

void CreatedAttackBox::OnFrame() {
  if (timer > during) Kill();
  // With attackDuring (0.15, 0.35) and frames of 0.1, the box is off at 0 and 0.1, on at 0.2 and
  // 0.3, and off from 0.4.
  box->SetEnabled(timer > attackDuring.x && timer <= attackDuring.y);
  timer += Time::Delta();
}

void CreatedAttackBox::OnTriggerEnter(Collider& other) {
  if (!Tag::CheckTag(other, targetTag)) return;
  if (const Ref<IDamageable> receiver = ReceiverOf(other)) receiver->Damage(damage.Clone());
}

}  // namespace combat
