/*
 * Groundwork that the bullets share: a launch stores its hit and range through Arm, and contacts
 * then go through IsTarget, ShowHit and RollPenetration.
 */
#include "player/shooting/bullet.h"

#include "engine/core/random.h"
#include "foundation/sensors/tag.h"

namespace player {

REGISTER_TYPE(PlayerBullet, Component, ICharacterBullet, IDynamicGroupElement);

void PlayerBullet::Describe(Type<PlayerBullet>& type) {
  using T = PlayerBullet;
  type.Fields<&T::damage, &T::lifeTime, &T::maxDistance, &T::penetrationRate, &T::hitFx, &T::targetTag, &T::bloodTag,
              &T::bloodFx>();
}

void PlayerBullet::GetFxTemplates(std::vector<Ref<SceneObject>>& templates) const {
  templates.insert(templates.end(), {hitFx, bloodFx});
}

void PlayerBullet::Arm(float damagePoint, float distance, float tenacity, const Ref<SceneObject>& owner) {
  damage.sender = owner;
  damage.damagePoint = damagePoint;
  damage.tenacityDamage = tenacity;
  maxDistance = distance;
}

bool PlayerBullet::IsTarget(const Collider& other) const { return Tag::CheckTag(other, targetTag); }

void PlayerBullet::ShowHit(const Collider& other, Vec3 position) const {
  combat::SpawnFx(Tag::CheckTag(other, bloodTag) ? bloodFx : hitFx, position);
}

// A rate of 1 or more succeeds whatever the draw, and 0.25 succeeds about one time in four. Flying
// bullets carry on after a success, while LightBullet stops at one.
bool PlayerBullet::RollPenetration() const { return Random::Value() < penetrationRate || penetrationRate >= 1; }

}  // namespace player
