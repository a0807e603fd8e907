/*
 * Places puddles and lets an electric hit electrify them for a while. Damage hands the hit's
 * points to the attack box and starts Electrify, whose flag makes OnFrame drive the effect.
 */
#include "combat/hazards/ponding.h"

#include "combat/attacks/attack_box.h"
#include "engine/scene/templates.h"

namespace combat {

REGISTER_TYPE(PondingArea, Component, IDamageable, IDynamicGroupElement, IProjectile);
REGISTER_TYPE(PondingGenerator, Component);

void PondingArea::Describe(Type<PondingArea>& type) {
  using T = PondingArea;
  type.Fields<&T::attackBox, &T::damageDuration, &T::lifeTime, &T::effect>();
  type.Getters<&T::Electrified>();
}

// The points passed here are ignored, as Damage takes them from the electric hit.
void PondingArea::Init(const Ref<SceneObject>& owner, float) { effect.Initialize(*this, owner); }

void PondingArea::OnFrame() {
  timer += Time::Delta();
  effectTimer += Time::Delta();
  // Life runs on during a spark, so a puddle may vanish in the middle of one.
  if (timer > lifeTime) return Destroy(Self());
  if (attackFlag) effect.OnUpdate(effectTimer);
}

DamageFeedback PondingArea::Damage(const SharedDamage& args) {
  // Refusing hits while the routine runs keeps the box's points unchanged for the whole spark.
  if (task.IsRunning() || args->attackType != GenericAttackType::Electric) return DamageFeedback::Fail;
  if (attackBox) attackBox->damage.damagePoint = args->damagePoint;
  task = StartRoutine(Electrify());
  return DamageFeedback::IgnoreAttackFx;
}

Routine PondingArea::Electrify() {
  // The effect has its own clock, restarted here, because timer counts the puddle's whole life.
  effectTimer = 0;
  attackFlag = true;
  effect.ResetAction();
  if (attackBox) attackBox->SetEnable(true);
  co_await Seconds(damageDuration);
  if (attackBox) attackBox->SetEnable(false);
  attackFlag = false;
}

void PondingGenerator::Describe(Type<PondingGenerator>& type) {
  type.Fields<&PondingGenerator::preferPos, &PondingGenerator::pondingTemplate, &PondingGenerator::owner>();
  type.Methods<&PondingGenerator::GeneraterPonding>();
}

void PondingGenerator::GeneraterPonding() {
  if (!pondingTemplate) return;
  const Ref<SceneObject> puddle = Instantiate(pondingTemplate, Self().TransformPoint(preferPos), Self().Rotation());
  if (const auto projectile = puddle->GetComponent<IProjectile>()) projectile->Init(owner, 0);
}

}  // namespace combat
