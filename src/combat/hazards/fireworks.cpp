/*
 * Fires volleys of arcing shells and moves bullets along a closed course. A triggered emitter
 * picks landing points around itself, shows a hint at each and gives each shell its start and
 * landing; the shell then flies by itself until it touches a tagged collider or its time runs out.
 * The curve bullet has no collision code here: it needs SetCurve for its path, repeats it, and
 * ends by age alone.
 */
#include "combat/hazards/fireworks.h"

#include "combat/hazards/point_patterns.h"
#include "combat/projectiles/ballistics.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/tag.h"
#include "foundation/values/bezier_curvy.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(FireworkEmitter, Component, dungeon::IDungeonItem, IDynamicGroupElement);
REGISTER_TYPE(FireworkBullet, Component, IDynamicGroupElement);
REGISTER_TYPE(BezierMoveBullet, Component, IDynamicGroupElement);

void FireworkEmitter::Describe(Type<FireworkEmitter>& type) {
  using T = FireworkEmitter;
  type.Fields<&T::fireworkTemplate, &T::hintTemplate, &T::duration, &T::bulletCount, &T::minAngle, &T::distanceRange,
              &T::shootPoint, &T::bulletAngle, &T::gravity, &T::fireFx, &T::fireAudio>();
  type.Getters<&T::Triggered>();
}

void FireworkEmitter::Kill() {
  // Cleared first, so that OnFrame opens no more fire even if the object lasts a little longer.
  triggered = false;
  Destroy(Self());
}

void FireworkEmitter::OnFrame() {
  if (!triggered) return;
  timer += Time::Delta();
  if (timer <= duration) return;
  OpenFire();
  // The overshoot is dropped, so volleys lie slightly more than `duration` apart.
  timer = 0;
}

void FireworkEmitter::OpenFire() {
  // A random turn of the whole pattern keeps volleys from landing in the same directions.
  const Vec3 base = Yaw(static_cast<float>(Random::Range(0, 360))) * Self().Forward();
  directionContainer = BossPointTest::CalculateDirection(bulletCount, base, minAngle);
  const Vec3 start = Self().TransformPoint(shootPoint);
  const Vec3 origin = Self().Position();
  // The second bound guards against a pattern with fewer directions than bulletCount.
  for (int i = 0; i < bulletCount && i < static_cast<int>(directionContainer.size()); ++i) {
    const Vec3 direction = directionContainer[static_cast<size_t>(i)];
    // Distance is measured from the emitter's origin, not from the muzzle where shells start. The
    // hint and the shell get the same point, so the warning shows where the shell is aimed.
    const Vec3 landing = origin + direction * Random::Range(distanceRange.x, distanceRange.y);
    SpawnFx(hintTemplate, landing);
    const Ref<SceneObject> firework = Instantiate(fireworkTemplate, start, LookRotation(direction));
    if (const auto shot = firework ? firework->GetComponent<FireworkBullet>() : nullptr)
      shot->Init(start, landing, gravity, bulletAngle);
  }
  presentation::PlaySound(fireAudio);
  presentation::ParticlePlayer::PlayFx(fireFx);
}

void FireworkBullet::Describe(Type<FireworkBullet>& type) {
  using T = FireworkBullet;
  type.Fields<&T::damage, &T::hitFx, &T::groundHitFx, &T::maxLifeTime, &T::targetTags, &T::enableDebug>();
  type.Getters<&T::Velocity>();
}

void FireworkBullet::Init(Vec3 start, Vec3 target, float g, float angle) {
  velocity = LaunchVelocity(start, target, g, angle);
  // The same signed g must serve the launch velocity and the flight, or the shell would miss its
  // landing point. It becomes the y acceleration unchanged, so a pull towards negative y needs a
  // negative g.
  acceleration = {0, g, 0};
  startPosition = start;
  targetPosition = target;
  escapedTime = 0;
  if (enableDebug) Log::Info("velocity = ({0}, {1}, {2})", velocity.x, velocity.y, velocity.z);
}

void FireworkBullet::OnFrame() {
  const float delta = Time::Delta();
  FlyAlongArc(Self(), velocity, acceleration, delta);
  escapedTime += delta;
  if (escapedTime > maxLifeTime) Kill();
}

void FireworkBullet::OnTriggerEnter(Collider& other) {
  // Colliders without a target tag are passed through and do not end the shell. A tagged one ends
  // it even when nothing there takes damage.
  if (!Tag::CheckTag(other, targetTags)) return;
  if (enableDebug) Log::Info("{0} collides with {1}", Self().Name(), other.Self().Name());
  if (const Ref<IDamageable> receiver = ReceiverOf(other)) receiver->Damage(damage.Clone());
  SpawnFx(other.Self().HasTag("Ground") ? groundHitFx : hitFx, Self().Position());
  Kill();
}

void BezierHandle::Describe(Type<BezierHandle>& type) { type.Fields<&BezierHandle::position, &BezierHandle::handle>(); }

// Nearness is not transitive: positions 0, 0.000008 and 0.000016 along one axis match as
// neighbours, but the first and last differ. Do not use this equality for hashing or grouping.
bool BezierHandle::operator==(const BezierHandle& other) const {
  constexpr float kSame = 0.00001f;
  return glm::length(position - other.position) < kSame && glm::length(handle - other.handle) < kSame;
}

void BezierMoveBullet::Describe(Type<BezierMoveBullet>& type) {
  using T = BezierMoveBullet;
  type.Fields<&T::moveSpeed, &T::movePeriod, &T::maxLifeTime, &T::currentTarget, &T::devideCount, &T::handleIn,
              &T::handleOut, &T::bezierStartPosition, &T::bezierEndPosition>();
}

void BezierMoveBullet::Init(const Ref<SceneObject>& target, Vec3 position, Quat rotation) {
  Self().SetPosition(position);
  Self().SetRotation(rotation);
  currentTarget = target;
  timeEscaped = 0;
  bezierHandles.clear();
}

// Both handles are offsets from their own end of the curve; OnFrame adds the ends back.
void BezierMoveBullet::SetCurve(Vec3 start, Vec3 startHandle, Vec3 end, Vec3 endHandle) {
  bezierStartPosition = start;
  handleIn = startHandle;
  bezierEndPosition = end;
  handleOut = endHandle;
}

void BezierMoveBullet::OnFrame() {
  timeEscaped += Time::Delta();
  timer.Update();
  // Starting the timer over sends the bullet round again, so a lap's end does not finish it;
  // maxLifeTime does.
  if (timer.IsEnd()) timer.Reset();
  const Vec3 position =
      foundation::BezierCurvy::Bezier(bezierStartPosition + handleIn, bezierStartPosition, bezierEndPosition,
                                      bezierEndPosition + handleOut, timer.NormalizedTime());
  Self().SetPosition(position);
  if (timeEscaped > maxLifeTime) Kill();
}

}  // namespace combat
