/*
 * A thrown bomb moves through Air, Ground and Dead. Init solves the throw, OnFrame flies it while
 * in Air and runs the clock in each state, and contact with walls or ground changes just its
 * motion. When the clock passes maxLifeTime, Explosion deals the damage, hands out the debuff and
 * ends the bomb.
 */
#include "combat/projectiles/cobweb_bomb.h"

#include "combat/buffs/attribute_buffs.h"
#include "combat/buffs/buff_controller.h"
#include "combat/damage/area.h"
#include "combat/projectiles/ballistics.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"

namespace combat {

REGISTER_TYPE(CobwebBomb, Component, IDynamicGroupElement);

void CobwebBomb::Describe(Type<CobwebBomb>& type) {
  using T = CobwebBomb;
  type.Fields<&T::damage, &T::hitFx, &T::bombFx, &T::debuff, &T::maxLifeTime, &T::targetLayer, &T::damageRadius,
              &T::animSpeedCurve, &T::animator, &T::damageTag, &T::slowSpeedDuration, &T::slowSpeedValue>();
}

void CobwebBomb::Init(Vec3 start, Vec3 target, float fallAcceleration, float angle, float damagePoint,
                      const Ref<SceneObject>& sender) {
  currentState = State::Air;
  timeElapsed = 0;
  velocity = LaunchVelocity(start, target, fallAcceleration, angle);
  // The value goes in with its sign, so it must be negative for the bomb to fall, although
  // LaunchVelocity takes its magnitude.
  acceleration = {0, fallAcceleration, 0};
  damage.sender = sender;
  damage.damagePoint = damagePoint;
}

void CobwebBomb::OnFrame() {
  const float delta = Time::Delta();
  if (currentState == State::Air) FlyAlongArc(Self(), velocity, acceleration, delta);
  timeElapsed += delta;
  // The curve is read over the share of life spent: 2 seconds of 5 reads it at 0.4.
  if (animator) animator->SetFloat("Speed", animSpeedCurve.Evaluate(Clamp01(timeElapsed / maxLifeTime)));
  if (timeElapsed > maxLifeTime && currentState != State::Dead) Explosion();
}

void CobwebBomb::OnTriggerEnter(Collider& other) {
  // A wall takes the sideways speed and leaves the fall, so the bomb drops along it.
  if (other.Self().HasTag(Tag::Wall)) velocity = {0, velocity.y, 0};
  if (other.Self().HasTag(Tag::Ground) && currentState == State::Air) currentState = State::Ground;
}

void CobwebBomb::Explosion() {
  // Set before any damage goes out, so that OnFrame cannot start a second burst.
  currentState = State::Dead;
  for (const Ref<Collider>& target : TargetsAround(Self().Position(), damageRadius, targetLayer, damageTag)) {
    const Ref<IDamageable> receiver = target->Self().GetComponent<IDamageable>();
    // A target whose damage did not succeed gets neither the hit effect nor the debuff.
    if (!receiver || receiver->Damage(damage.Clone()) != DamageFeedback::Success) continue;
    SpawnFx(hitFx, target->Self().Position());
    if (const Ref<BuffController> buffs = target->Self().GetComponent<BuffController>()) {
      buffs->AddBuff(debuff, [this](IBuff& buff) { InitDebuff(buff); });
    }
  }
  SpawnFx(bombFx, Self().Position());
  Kill();
}

void CobwebBomb::InitDebuff(IBuff& buff) const {
  buff.SetDuration(slowSpeedDuration);
  // Other kinds of buff take the duration alone.
  if (auto* slow = dynamic_cast<ModifierBuff*>(&buff)) slow->value = slowSpeedValue;
}

// Called from elsewhere, this ends the bomb without a burst.
void CobwebBomb::Kill() {
  currentState = State::Dead;
  Destroy(Self());
}

}  // namespace combat
