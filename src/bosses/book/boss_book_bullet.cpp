/*
 * Flies a homing blade from its launch to its burning away. InitBookBullet sets target, damage and
 * summoner; OnFrame then moves and steers it, while trigger contacts make it hurt, bounce or do
 * nothing. Old age and a hit on a victim both lead to Dissolve, and isDissolving keeps either from
 * starting it twice. DissolvingWeapon supplies the burning effect.
 */
#include "bosses/book/boss_book_bullet.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "foundation/sensors/tag.h"

namespace bosses {

REGISTER_TYPE(BossBookBullet, DissolvingWeapon);

void DissolvingWeapon::Describe(Type<DissolvingWeapon>& type) {
  using T = DissolvingWeapon;
  type.Base<Component>();
  type.Fields<&T::dissolveTime, &T::dissolveAnimator, &T::dissolveMaterial>();
}

void DissolvingWeapon::HoldDissolve() const { dissolveAnimator->SetEnabled(false); }

void DissolvingWeapon::PlayDissolve(Renderer& renderer) const {
  dissolveAnimator->SetEnabled(true);
  dissolveAnimator->Play("BookDissolve", 0, 0);
  if (dissolveMaterial) renderer.SetSharedMaterial(dissolveMaterial);
}

void BossBookBullet::Describe(Type<BossBookBullet>& type) {
  using T = BossBookBullet;
  type.Fields<&T::moveSpeed, &T::lifeTime, &T::lockSpeed, &T::targetTag, &T::damageTag, &T::wallLayer, &T::hitTemplate,
              &T::damage, &T::targetY, &T::bookRenderer, &T::disableTarget>();
}

void BossBookBullet::InitBookBullet(const Ref<SceneObject>& newTarget, SceneObject& sender, float damagePoint) {
  target = newTarget;
  timeElapsed = 0;
  damage.sender = sender;
  damage.damagePoint = damagePoint;
  JoinSummoner(sender);
  HoldDissolve();
  for (const Ref<SceneObject>& part : disableTarget) part->SetActive(true);
}

void BossBookBullet::OnFrame() {
  timeElapsed += Time::Delta();
  // A dissolving blade passes this test and goes on flying until it is removed.
  if (timeElapsed > lifeTime && !isDissolving) return Dissolve();

  const Vec3 position = Self().Position();
  // Without a target it steers towards the world's forward direction.
  const Vec3 wanted = target ? Normalized(WithY(target->Position(), targetY) - position) : kForward;
  const Vec3 next = position + Self().Forward() * moveSpeed * Time::Delta();
  // targetY is a floor: with targetY 1, a height of 0.8 becomes 1, but 3 stays 3 and sinks only as
  // the blade steers down.
  Self().SetPosition(WithY(next, std::max(next.y, targetY)));
  // Turns part of the way each frame: a lockSpeed of 2 over 0.02 seconds covers 4%.
  Self().SetForward(Lerp(Self().Forward(), wanted, lockSpeed * Time::Delta()));
}

void BossBookBullet::OnTriggerEnter(Collider& other) {
  if (!Tag::CheckTag(other, targetTag)) return;
  // What is in targetTag but not in damageTag counts as a wall.
  if (!Tag::CheckTag(other, damageTag)) return Bounce();
  const Ref<combat::IDamageable> victim = combat::ReceiverOf(other);
  if (!victim || isDissolving) return;
  victim->Damage(damage.Clone());
  combat::SpawnFx(hitTemplate, Self().Position());
  Dissolve();
}

// The ray starts well behind the blade, whose tip is inside the wall by now.
void BossBookBullet::Bounce() {
  constexpr float kRunUp = 3;
  // From 3 behind the blade's position, this reaches 2 ahead of it.
  constexpr float kRayLength = 5;
  const Vec3 forward = Self().Forward();
  const auto hit =
      Physics::Raycast(Self().Position() - forward * kRunUp, forward, kRayLength, wallLayer, Triggers::Ignore);
  // Without a hit the blade keeps its course.
  if (hit) Self().SetForward(glm::reflect(forward, hit->normal));
}

void BossBookBullet::Dissolve() {
  isDissolving = true;
  PlayDissolve(*bookRenderer);
  for (const Ref<SceneObject>& part : disableTarget) part->SetActive(false);
  CallAfter(dissolveTime, [this] { InternalKill(); });
}

}  // namespace bosses
