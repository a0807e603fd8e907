/*
 * A ball flies straight, plans each rebound in the physics step and carries it out on touching the
 * planned wall. Trigger contacts also deal damage, which either ends the ball or lets it fly on
 * and split once. InternalKill is where its own endings meet: time up, bounces spent or a hit. It
 * decides on the blast before giving the ball back.
 */
#include "combat/projectiles/energy_ball.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/sensors/tag.h"
#include "foundation/values/math_utility.h"
#include "player/player_controller.h"

namespace combat {

using player::HeroAttribute;

namespace {

constexpr float kEndless = 0.001f;
constexpr float kLookAhead = 10;
constexpr float kLookHeight = 1;

}  // namespace

REGISTER_TYPE(BounceBallProjectile, Component, IProjectile, IDynamicGroupElement);

void BounceBallProjectile::Describe(Type<BounceBallProjectile>& type) {
  using T = BounceBallProjectile;
  type.Fields<&T::moveSpeed, &T::lifeTime, &T::bounceCount, &T::ignoreTarget, &T::targetTag, &T::bounceLayer, &T::hitFx,
              &T::damage, &T::splitTemplate, &T::blastTemplate, &T::shootPointDistance, &T::prepareTime>();
}

// Must run before the first frame, since bounceTimes starts at 0 and OnFrame ends a ball with no
// bounces left. It also clears what the last flight of a pooled ball left behind.
void BounceBallProjectile::Init(const Ref<SceneObject>& owner, float damagePoint) {
  damage.damagePoint = damagePoint;
  damage.sender = owner;
  // The cast drops the fraction, so a draw of 4.7 gives 4 bounces.
  bounceTimes = static_cast<int>(Random::Range(bounceCount.x, bounceCount.y));
  UpdateTalentAttribute();
  timeElapsed = 0;
  directionDirty = true;
  reflectCollider = nullptr;
  ballLifeTime = lifeTime;
  singleSplit = true;
  splitFlag = false;
}

void BounceBallProjectile::UpdateTalentAttribute() {
  splitCount = HeroAttribute("EnergyBallsShootSkillLV3") > 0 ? 2 : 0;
  if (HeroAttribute("EnergyBallsShootSkillLV4") > 0) deadBoom = true;
}

void BounceBallProjectile::OnFrame() {
  timeElapsed += Time::Delta();
  const bool timeUp = ballLifeTime < timeElapsed && !MathUtility::Approximately(ballLifeTime, 0, kEndless);
  // A ball that has spent its bounces ends on its next frame, and InternalKill then gives no
  // blast.
  if (timeUp || bounceTimes <= 0) return InternalKill();
  Self().SetPosition(Self().Position() + Self().Forward() * (moveSpeed * Time::Delta()));
}

void BounceBallProjectile::OnPhysicsStep() {
  // The ray runs at a fixed height, whatever the height of the ball.
  const auto wall = Physics::Raycast(WithY(Self().Position(), kLookHeight), Self().Forward(), kLookAhead, bounceLayer);
  if (!wall || wall->collider == reflectCollider || !directionDirty) return;
  // Zero height keeps the flight level even off a sloping wall.
  reflectDirection = WithY(glm::reflect(Self().Forward(), wall->normal), 0);
  reflectCollider = wall->collider;
  directionDirty = false;
}

void BounceBallProjectile::Rebound() {
  Self().SetForward(reflectDirection);
  directionDirty = true;
  --bounceTimes;
}

void BounceBallProjectile::OnTriggerEnter(Collider& other) {
  if (reflectCollider == &other) Rebound();
  // Without a splitTemplate the ball hurts nothing until prepareTime has passed, though the
  // rebound above already works.
  if (!splitTemplate && timeElapsed < prepareTime) return;
  if (!Tag::CheckTag(other, targetTag)) return;
  SpawnFx(hitFx, Self().Position());

  // A collider that belongs to a body passes the hit to the object holding that body, so a part
  // counts for the whole.
  const Ref<Body> body = other.AttachedBody();
  const Ref<IDamageable> receiver =
      body ? body->Self().GetComponent<IDamageable>() : other.Self().GetComponent<IDamageable>();
  const SharedDamage hit = damage.Clone();
  hit->target = other.Self();
  if (receiver) {
    hit->contactPosition = other.ClosestPointOnBounds(Self().Position());
    // Any answer but Fail ends the ball here, before it can split. With ignoreTarget it flies
    // through instead, and splitFlag stays false.
    if (receiver->Damage(hit) != DamageFeedback::Fail && !ignoreTarget) {
      splitFlag = true;
      return InternalKill();
    }
  }
  if (singleSplit && splitCount > 0 && splitTemplate) {
    singleSplit = false;
    FillShootAngles();
    SplitChildBall();
  }
}

void BounceBallProjectile::OnTriggerStay(Collider& other) {
  // Covers a ball already inside the wall when the plan is made, for which no new Enter comes.
  // Once Rebound has set directionDirty, further Stay calls do nothing.
  if (reflectCollider == &other && !directionDirty) Rebound();
}

void BounceBallProjectile::FillShootAngles() {
  shootAngles.clear();
  do {
    const auto yaw = static_cast<float>(Random::Range(0, 360));
    // A yaw already drawn is drawn again, so two children never share a direction. splitCount must
    // stay well below 360 for the loop to end.
    if (std::ranges::find(shootAngles, yaw) == shootAngles.end()) shootAngles.push_back(yaw);
  } while (static_cast<int>(shootAngles.size()) < splitCount);
}

void BounceBallProjectile::SplitChildBall() {
  for (int index = 0; index < splitCount; ++index) {
    const Quat rotation = Yaw(shootAngles.at(static_cast<size_t>(index)));
    const Vec3 position = Self().Position() + rotation * kForward * shootPointDistance;
    const Ref<SceneObject> child = SpawnElement(splitTemplate, position, rotation);
    if (!child) continue;
    if (const Ref<IProjectile> projectile = child->GetComponent<IProjectile>()) {
      // Children carry the full damage of the parent, not a share of it.
      projectile->Init(damage.sender, damage.damagePoint);
    }
  }
}

void BounceBallProjectile::InternalKill() {
  // A blast needs bounces left and an end that was not a hit, unless the ball ignores targets.
  // Running out of time with 2 bounces left gives one.
  if (deadBoom && blastTemplate && bounceTimes > 0 && (ignoreTarget || !splitFlag)) {
    splitFlag = false;
    SpawnElement(blastTemplate, Self().Position(), kNoRotation);
  }
  FreeElement(Self());
}

}  // namespace combat
