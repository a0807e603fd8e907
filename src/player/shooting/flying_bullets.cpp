/*
 * Moves bullets frame by frame and delivers their hits when their triggers touch a target.
 * FlyingBullet owns the clock, the range and the motion, and leaves steering, the end of the range
 * and contacts to its two subclasses. Their Init calls Arm and StartFlight before the flight, and
 * each contact then builds its own hit with HitOn and delivers it through Strike.
 */
#include "player/shooting/flying_bullets.h"

#include "foundation/sensors/physics_utility.h"
#include "player/control/player_strikes.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"

namespace player {
namespace {

/// A shot that slays is felt like a blow that does.
void Strike(combat::IDamageable& receiver, const Collider& other, const combat::SharedDamage& hit) {
  // The damage is delivered before the sender is looked at, so a shot without one still hurts and
  // merely skips MarkKill.
  if (receiver.Damage(hit) == combat::DamageFeedback::Fail || !hit->sender) return;
  if (const auto hero = hit->sender->GetComponent<PlayerController>()) hero->Strikes().MarkKill(other.Self(), *hit);
}

}  // namespace

REGISTER_TYPE(FlyingBullet, PlayerBullet);
REGISTER_TYPE(CharacterBullet, FlyingBullet);
REGISTER_TYPE(BoomBullet, FlyingBullet);

void FlyingBullet::Describe(Type<FlyingBullet>& type) { type.Fields<&FlyingBullet::moveSpeed>(); }

// Measures from where the bullet is now, so it must be placed before Init. Resetting both values
// lets a used bullet fly again.
void FlyingBullet::StartFlight() {
  escapedTime = 0;
  startPosition = Self().Position();
}

combat::SharedDamage FlyingBullet::HitOn(const Collider& other) const {
  const combat::SharedDamage hit = damage.Clone();
  hit->target = other.Self();
  hit->contactPosition = other.ClosestPointOnBounds(Self().Position());
  return hit;
}

void FlyingBullet::OnFrame() {
  escapedTime += Time::Delta();
  // Running out of time ends the bullet without OnRangeSpent, so a BoomBullet that times out does
  // not explode.
  if (escapedTime > lifeTime) return Kill();
  // Squares spare a root: a range of 5 ends beyond 25. This is the straight distance from the
  // start, not the path flown, which differs once a bullet steers.
  if (SquaredLength(Self().Position() - startPosition) > maxDistance * maxDistance) {
    OnRangeSpent();
    return Kill();
  }
  Steer();
  Self().Translate(Self().Forward() * moveSpeed * Time::Delta());
}

void CharacterBullet::Describe(Type<CharacterBullet>& type) { type.Fields<&CharacterBullet::colldier>(); }

void CharacterBullet::Init(float damagePoint, float distance, float penetration, float tenacity,
                           const Ref<SceneObject>& owner, combat::DamageCalculation CalculateFunc) {
  Arm(damagePoint, distance, tenacity, owner);
  penetrationRate = penetration;
  DamageCalculateFunc = std::move(CalculateFunc);
  StartFlight();
}

void CharacterBullet::Init(const Ref<SceneObject>& owner, float damagePoint) {
  // The damage also serves as the tenacity damage.
  Init(damagePoint, maxDistance, penetrationRate, damagePoint, owner, DamageCalculateFunc);
}

void CharacterBullet::Kill() { RecycleAction ? RecycleAction(*this) : FlyingBullet::Kill(); }

void CharacterBullet::OnRangeSpent() { combat::SpawnFx(hitFx, Self().Position()); }

void CharacterBullet::Steer() {
  if (!target) return;
  const Vec3 toTarget = Flat(target->TargetPosition() - Self().Position());
  // Turns fully toward the target in one frame. With forward (0, 0, 1), an offset of (3, 0, 1)
  // gives 1 and is followed, while (3, 0, -1) gives -1 and the bullet flies straight on.
  if (glm::dot(Self().Forward(), toTarget) >= 0) Self().SetForward(toTarget);
}

void CharacterBullet::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other)) return;
  ShowHit(other, Self().Position());
  if (const Ref<combat::IDamageable> receiver = combat::ReceiverOf(other)) {
    const combat::SharedDamage hit = HitOn(other);
    // Works on this target's copy, so a change does not carry over to the next one that the bullet
    // passes through.
    DamageCalculateFunc(*hit);
    Strike(*receiver, other, hit);
    if (RollPenetration()) return;
  }
  Kill();
}

void BoomBullet::Describe(Type<BoomBullet>& type) {
  type.Fields<&BoomBullet::boomFx, &BoomBullet::boomAudioName, &BoomBullet::targetLayer, &BoomBullet::damageRadius>();
}

void BoomBullet::Init(float damagePoint, float distance, float, float tenacity, const Ref<SceneObject>& owner,
                      combat::DamageCalculation) {
  Arm(damagePoint, distance, tenacity, owner);
  StartFlight();
  // Without this a reused bullet would ignore its contacts.
  boom = false;
}

void BoomBullet::GetFxTemplates(std::vector<Ref<SceneObject>>& templates) const {
  FlyingBullet::GetFxTemplates(templates);
  templates.push_back(boomFx);
}

void BoomBullet::OnTriggerEnter(Collider& other) {
  if (boom || !IsTarget(other)) return;
  ShowHit(other, Self().Position());
  const Ref<combat::IDamageable> receiver = combat::ReceiverOf(other);
  if (receiver) {
    Strike(*receiver, other, HitOn(other));
    if (RollPenetration()) return;
  }
  // The target struck directly has had its hit, so the blast spares it. With no receiver, nobody
  // is spared.
  Explode(receiver);
  Kill();
}

void BoomBullet::Explode(const Ref<combat::IDamageable>& spared) {
  // Set before any damage goes out, so that further contacts are ignored from here on.
  boom = true;
  combat::SpawnFx(boomFx, Self().Position());
  presentation::PlaySound(boomAudioName);
  for (const Ref<Collider>& other : PhysicsUtility::OverlapSphere(Self().Position(), damageRadius, targetLayer)) {
    const Ref<combat::IDamageable> receiver = IsTarget(*other) ? combat::ReceiverOf(*other) : nullptr;
    // Compares receivers rather than colliders, so another collider that leads to the spared
    // receiver is passed over too.
    if (!receiver || receiver == spared) continue;
    const combat::SharedDamage hit = HitOn(*other);
    ShowHit(*other, hit->contactPosition);
    Strike(*receiver, *other, hit);
  }
}

}  // namespace player
