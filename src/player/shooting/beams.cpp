/*
 * Two kinds of beam that find their targets by sweeping a box instead of flying. LightBullet does
 * all its harm inside Init: it sweeps once, cuts its lines to the length reached, and waits for a
 * timed Kill. ReflectionLineRenderer traces its path anew on each frame, but hurts only on frames
 * where its repeating timer has raised enableDamage.
 */
#include "player/shooting/beams.h"

#include "engine/render/renderers/ribbon.h"
#include "foundation/sensors/physics_utility.h"
#include "foundation/sensors/tag.h"
#include "player/player_controller.h"

namespace player {

REGISTER_TYPE(LightBullet, PlayerBullet);
REGISTER_TYPE(ReflectionLineRenderer, Component);

void LightBullet::Describe(Type<LightBullet>& type) {
  type.Fields<&LightBullet::damageSize, &LightBullet::targetLayer, &LightBullet::lineRenders>();
}

void LightBullet::Init(float damagePoint, float distance, float, float tenacity, const Ref<SceneObject>& owner,
                       combat::DamageCalculation) {
  // Stays set until Kill clears it, so one launch cannot strike twice.
  if (std::exchange(dying, true)) return;
  Arm(damagePoint, distance, tenacity, owner);
  // Arm has to come first, since Cast reads the range and copies the damage that it stores. The
  // range is then replaced by the length reached, until the next Arm.
  maxDistance = Cast();
  for (const Ref<LineRenderer>& line : lineRenders) line->SetPoint(1, kForward * maxDistance);
  Self().SetParent(owner);
  CallAfter(lifeTime, [this] { Kill(); });
}

// Relies on hits that come nearest first, since each one that counts overwrites the length. With a
// range of 10, an enemy at 4 and a wall at 7, the result is 4 if the roll stops the beam at the
// enemy, and 7 if not.
float LightBullet::Cast() const {
  const Vec3 origin = Self().Position();
  float length = maxDistance;
  for (const CastHit& hit :
       PhysicsUtility::SweepBox(origin, damageSize, Self().Rotation(), Self().Forward(), maxDistance, targetLayer)) {
    const bool solid = hit.collider->Self().HasTag(Tag::Ground) || hit.collider->Self().HasTag(Tag::Wall);
    if (!solid && !IsTarget(*hit.collider)) continue;
    length = std::min(glm::distance(origin, hit.point), maxDistance);
    if (solid) break;
    const Ref<combat::IDamageable> receiver = hit.collider->GetComponent<combat::IDamageable>();
    if (!receiver) continue;
    receiver->Damage(damage.Clone());
    ShowHit(*hit.collider, hit.point);
    if (RollPenetration()) break;
  }
  return length;
}

void LightBullet::Kill() {
  // Lets the object be launched again. Dropping the pending call matters when Kill comes early, as
  // the old timer would otherwise cut short the next launch.
  dying = false;
  CancelCalls();
  PlayerBullet::Kill();
}

void ReflectionLineRenderer::Describe(Type<ReflectionLineRenderer>& type) {
  using T = ReflectionLineRenderer;
  type.Fields<&T::lines, &T::maxDistance, &T::reflectLayer, &T::maxReflectCount, &T::damage, &T::damageBoxSize,
              &T::damageInterval, &T::targetLayer, &T::targetTag, &T::hitTemplate>();
}

void ReflectionLineRenderer::OnStart() {
  // The first wait is a full interval as well, so the beam does not hurt on its first frame by
  // itself.
  CallRepeatedly(damageInterval, damageInterval, [this] { ResetDamageFlag(); });
}

void ReflectionLineRenderer::OnFrame() {
  constexpr float kShortestSegment = 0.1f;
  Vec3 origin = Self().Position();
  Vec3 direction = Self().Forward();
  positions.assign(1, Vec3{});
  // The count includes the starting point: 5 allows four segments, so three bounces. With a range
  // of 10 and a mirror at 4, the segments are 4 and 6 long. A segment without a mirror uses up the
  // remainder and ends the loop.
  for (float remaining = maxDistance; remaining > kShortestSegment && std::ssize(positions) < maxReflectCount;) {
    const auto mirror = Physics::Raycast(origin, direction, remaining, reflectLayer, Triggers::Ignore);
    const float length = mirror ? mirror->distance : remaining;
    if (enableDamage) DamageAlong(origin, direction, length);
    origin += direction * length;
    remaining -= length;
    positions.push_back(Self().InverseTransformPoint(origin));
    if (mirror) direction = Normalized(glm::reflect(direction, mirror->normal));
  }
  for (const Ref<LineRenderer>& line : lines) line->SetPoints(positions);
  // Lowered after the whole path, so that all segments hurt in the same frame.
  enableDamage = false;
}

void ReflectionLineRenderer::DamageAlong(Vec3 start, Vec3 direction, float length) const {
  for (const CastHit& met :
       PhysicsUtility::SweepBox(start, damageBoxSize, LookRotation(direction), direction, length, targetLayer)) {
    const Ref<combat::IDamageable> receiver = combat::ReceiverOf(*met.collider);
    if (!receiver || !Tag::CheckTag(*met.collider, targetTag)) continue;
    // A copy for this receiver keeps the sender and contact point out of the configured damage.
    const combat::SharedDamage hit = damage.Clone();
    if (const Ref<PlayerController> hero = PlayerController::Existing()) hit->sender = hero->Self();
    hit->contactPosition = met.collider->ClosestPointOnBounds(start);
    if (receiver->Damage(hit) == combat::DamageFeedback::Success) combat::SpawnFx(hitTemplate, hit->contactPosition);
  }
}

}  // namespace player
