/*
 * Runs two floor traps that share one box query, Attack, and differ in when they call it.
 * Spikeweed alternates between rest and attack by the clock alone, whoever is near. FrozenGround
 * waits for the player to step on it, strikes after a delay, then rests before counting again.
 * EnterRoom must run first in both, as it gives the shared timer its interval.
 */
#include "combat/hazards/spike_traps.h"

#include "combat/damage/spawned.h"
#include "engine/animation/animator.h"
#include "foundation/sensors/physics_utility.h"

namespace combat {
namespace {

constexpr char kPlayerTag[] = "Player";

bool IsPlayer(const Collider& other) { return other.Self().HasTag(kPlayerTag); }

}  // namespace

REGISTER_TYPE(FloorTrap, Component, dungeon::IDungeonItem);
REGISTER_TYPE(Spikeweed, FloorTrap);
REGISTER_TYPE(FrozenGround, FloorTrap);

void FloorTrap::Describe(Type<FloorTrap>& type) {
  using T = FloorTrap;
  type.Fields<&T::damageInverval, &T::damage, &T::targetLayer, &T::damageBoxSize, &T::hitTemplate>();
}

void FloorTrap::Attack(Triggers triggers) const {
  const Vec3 center = Self().Position();
  for (const Ref<Collider>& collider :
       PhysicsUtility::OverlapBox(center, damageBoxSize, Self().Rotation(), targetLayer, triggers)) {
    // The layer mask alone does not decide who is hurt; the collider must also carry the player
    // tag.
    if (!IsPlayer(*collider)) continue;
    const Ref<IDamageable> receiver = ReceiverOf(*collider);
    if (!receiver) continue;
    // Each receiver gets its own copy, so the target and contact point written below do not alter
    // the trap's authored damage.
    const SharedDamage copy = damage.Clone();
    copy->target = collider->Self();
    copy->contactPosition = collider->ClosestPointOnBounds(center);
    const DamageFeedback answer = receiver->Damage(copy);
    if (answer != DamageFeedback::Fail && answer != DamageFeedback::IgnoreAttackFx)
      SpawnFx(hitTemplate, copy->contactPosition);
  }
}

void Spikeweed::Describe(Type<Spikeweed>& type) {
  using T = Spikeweed;
  type.Fields<&T::damageTime, &T::animator, &T::idleTime, &T::sleepTime, &T::AttackStart>();
  type.Getters<&T::CurrentState>();
}

void Spikeweed::EnterRoom() {
  timer = Timer(damageInverval);
  currentState = AttackStart ? State::Attack : State::Sleep;
  currentStateTime = 0;
  Open(AttackStart);
}

void Spikeweed::Open(bool flag) {
  if (animator) animator->SetBool("Open", flag);
}

// The spikes bite also in the frame in which they close; the hero's invincibility after a hit spaces the damage.
void Spikeweed::OnFrame() {
  if (currentState == State::Sleep) {
    if (currentStateTime > sleepTime) {
      // This frame still returns below without a blow, so the spikes first bite on the next one.
      currentState = State::Attack;
      currentStateTime = 0;
      Open(true);
    }
    currentStateTime += Time::Delta();
    return;
  }
  if (currentStateTime > idleTime) {
    currentState = State::Sleep;
    currentStateTime = 0;
    Open(false);
  }
  currentStateTime += Time::Delta();
  Attack(Triggers::Ignore);
  timer.Update();
  if (!timer.IsEnd()) return;
  timer.Reset();
  Attack(Triggers::Ignore);
}

void FrozenGround::Describe(Type<FrozenGround>& type) {
  type.Fields<&FrozenGround::damageTime>();
  type.Getters<&FrozenGround::CurrentState>();
}

void FrozenGround::EnterRoom() { timer = Timer(damageInverval); }

void FrozenGround::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  currentState = State::TargetOn;
  targetOnTime = 0;
}

void FrozenGround::OnTriggerExit(Collider& other) {
  // Leaving cancels the count or the rest alike, and coming back starts the full damageTime again.
  if (IsPlayer(other)) currentState = State::Idle;
}

void FrozenGround::OnFrame() {
  if (currentState == State::TargetOn) {
    targetOnTime += Time::Delta();
    if (targetOnTime <= damageTime) return;
    Attack(Triggers::Include);
    // The timer advances only in the Attack state, so a rest cut short by leaving would otherwise
    // shorten this one.
    timer.Reset();
    currentState = State::Attack;
  } else if (currentState == State::Attack) {
    timer.Update();
    if (!timer.IsEnd()) return;
    timer.Reset();
    currentState = State::TargetOn;
    // Standing still earns a new count after each rest: with both times at 1 second, blows fall
    // about 2 seconds apart.
    targetOnTime = 0;
  }
}

}  // namespace combat
