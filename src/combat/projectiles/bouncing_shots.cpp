/*
 * A shot flies forward each frame and turns at walls in two steps: a ray ahead stores the wall and
 * the mirrored direction, and touching that same wall applies it. The flag directionDirty ties the
 * steps together, since planning stops once a wall is found and starts again after the turn.
 */
#include "combat/projectiles/bouncing_shots.h"

#include "engine/physics/physics.h"
#include "foundation/sensors/tag.h"
#include "foundation/values/math_utility.h"

namespace combat {
namespace {

constexpr float kEndless = 0.001f;
constexpr float kLookAhead = 2;
constexpr float kLookHeight = 1;

}  // namespace

REGISTER_TYPE(BouncyBullet, Component);
REGISTER_TYPE(BouncyBall, BouncyBullet, IEnemy, dungeon::IDungeonItem);

void BouncyBullet::Describe(Type<BouncyBullet>& type) {
  type.Fields<&BouncyBullet::moveSpeed, &BouncyBullet::lifeTime, &BouncyBullet::targetTag, &BouncyBullet::wallLayer,
              &BouncyBullet::hitTemplate, &BouncyBullet::damage, &BouncyBullet::targetY>();
}

void BouncyBullet::BeginLife() {
  MoveTo(Self().Position());
  timeElapsed = 0;
  directionDirty = true;
}

void BouncyBullet::OnFrame() {
  timeElapsed += Time::Delta();
  // A lifeTime within kEndless of zero never runs out.
  if (timeElapsed > lifeTime && !MathUtility::Approximately(lifeTime, 0, kEndless)) return Kill();
  MoveTo(Self().Position() + Self().Forward() * (moveSpeed * Time::Delta()));
  if (directionDirty) PlanRebound();
}

void BouncyBullet::MoveTo(Vec3 position) { Self().SetPosition(WithY(position, std::max(position.y, targetY))); }

void BouncyBullet::PlanRebound() {
  const auto wall = Physics::Raycast(WithY(Self().Position(), kLookHeight), Self().Forward(), kLookAhead, wallLayer);
  // The wall of the last plan is passed over, so the shot cannot plan on the same collider twice
  // running.
  if (!wall || wall->collider == reflectCollider) return;
  reflectDirection = glm::reflect(Self().Forward(), wall->normal);
  reflectCollider = wall->collider;
  directionDirty = false;
}

void BouncyBullet::OnTriggerEnter(Collider& other) {
  // Walls need a tag from targetTag too, or the shot never reaches the rebound below.
  if (!Tag::CheckTag(other, targetTag)) return;
  if (other.Self().HasTag(Tag::Player)) {
    const Ref<IDamageable> receiver = other.GetComponent<IDamageable>();
    const bool hasHurt = receiver && receiver->Damage(damage.Clone()) == DamageFeedback::Success;
    // The effect marks a hit that went through, and the shot flies on either way.
    if (hasHurt) SpawnFx(hitTemplate, Self().Position());
  } else if (reflectCollider == &other) {
    Self().SetForward(reflectDirection);
    directionDirty = true;
  }
}

}  // namespace combat
