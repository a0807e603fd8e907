/*
 * Keeps lists of targets inside trigger volumes and picks one from them on request. Trigger events
 * fill and empty a list, OnFrame prunes it, and the two indicators then choose by different
 * measures: the character by angle with a memory of its last choice, the firearm by distance with
 * a wall check. The combat controller is separate and fills its list from the events of a sensor.
 */
#include "player/targeting/target_indicators.h"

#include "engine/physics/physics.h"
#include "foundation/sensors/sensor_controller.h"
#include "foundation/sensors/tag.h"

namespace player {

using combat::IEnemy;
using combat::IFirearmTarget;

template <class Target>
void TargetIndicator<Target>::Describe(Type<TargetIndicator>& type) {
  type.template Fields<&TargetIndicator::maxDetectAngle, &TargetIndicator::targetTag>();
}

template <class Target>
Ref<Target> TargetIndicator<Target>::TargetOf(const Collider& other) const {
  return Tag::CheckTag(other, targetTag) ? other.Owner().GetComponent<Target>() : nullptr;
}

template <class Target>
void TargetIndicator<Target>::OnTriggerEnter(Collider& other) {
  const Ref<Target> target = TargetOf(other);
  // An object may enter with several colliders, but it is listed once.
  if (target && std::ranges::count(targetList, target) == 0) targetList.push_back(target);
}

template <class Target>
void TargetIndicator<Target>::OnTriggerExit(Collider& other) {
  std::erase(targetList, TargetOf(other));
}

// What is switched off or pooled leaves without a notice, and would be aimed at wherever it is used next.
template <class Target>
void TargetIndicator<Target>::OnFrame() {
  std::erase_if(targetList, [](const Ref<Target>& target) {
    return !target || target->IsDead() || !target.template As<Component>()->Self().IsActiveInHierarchy();
  });
}

// The member bodies are in this source file, so each Target in use needs an instantiation here, or
// other files that use it would not link.
template class TargetIndicator<IEnemy>;
template class TargetIndicator<IFirearmTarget>;

REGISTER_TYPE(TargetIndicator<IEnemy>, Component);
REGISTER_TYPE(TargetIndicator<IFirearmTarget>, Component);
REGISTER_TYPE(CharacterTargetIndicator, TargetIndicator<IEnemy>);
REGISTER_TYPE(FirearmTargetIndicator, TargetIndicator<IFirearmTarget>);
REGISTER_TYPE(CombatTargetController, Component);

Ref<IEnemy> CharacterTargetIndicator::GetClosedValidTarget() {
  // The earlier choice is kept while it passes, even if another enemy is now closer to straight
  // ahead, so the aim does not jump between enemies.
  if (IsValidTarget(previousTarget)) return previousTarget;
  previousTarget = nullptr;
  float smallest = INFINITY;
  for (const Ref<IEnemy>& target : targetList) {
    if (!IsAliveAhead(target)) continue;
    const float angle = Angle(Self().Forward(), target->TargetPosition() - Self().Position());
    // An angle equal to the limit passes, and a tie keeps the earlier entry. With a limit of 60
    // and angles of 70, 25 and 25, the second target wins.
    if (angle > maxDetectAngle || angle >= smallest) continue;
    smallest = angle;
    previousTarget = target;
  }
  return previousTarget;
}

bool CharacterTargetIndicator::IsValidTarget(const Ref<IEnemy>& target) const {
  // The target's forward is negated, so one that looks straight back along the player's view gives
  // 0 degrees. The null check in IsAliveAhead must come first.
  return IsAliveAhead(target) && Angle(Self().Forward(), -target->TargetForward()) < maxDetectAngle;
}

bool CharacterTargetIndicator::IsAliveAhead(const Ref<IEnemy>& target) const {
  // A dot product of 0 or more means at most 90 degrees off, so a target exactly to the side still
  // counts.
  return target && !target->IsDead() && glm::dot(Self().Forward(), target->TargetPosition() - Self().Position()) >= 0;
}

void FirearmTargetIndicator::Describe(Type<FirearmTargetIndicator>& type) {
  type.Fields<&FirearmTargetIndicator::wallLayer>();
}

Ref<IFirearmTarget> FirearmTargetIndicator::GetClosedValidTarget(Vec3 targetDirection) const {
  const Vec3 origin = Self().Position();
  Ref<IFirearmTarget> nearest;
  float smallest = INFINITY;
  for (const Ref<IFirearmTarget>& target : targetList) {
    if (!IsValidTarget(target, targetDirection)) continue;
    const float distance = SquaredLength(target->TargetPosition() - origin);
    // The line is cast only for a target nearer than the best so far, which spares physics
    // queries. A walled-off target leaves `smallest` alone and cannot shut out a farther one in
    // sight.
    if (distance >= smallest || Physics::Linecast(origin + kUp, target->TargetPosition() + kUp, wallLayer)) continue;
    smallest = distance;
    nearest = target;
  }
  return nearest;
}

bool FirearmTargetIndicator::IsValidTarget(const Ref<IFirearmTarget>& target, Vec3 currentDirection) const {
  if (!target || !target->ValidLockState()) return false;
  // From 180 degrees on the direction is not read, so it may be zero. Below that the dot product
  // also caps the cone: a limit of 120 still accepts no more than 90 to either side.
  if (maxDetectAngle >= 180) return true;
  const Vec3 toTarget = target->TargetPosition() - Self().Position();
  return glm::dot(currentDirection, toTarget) >= 0 && Angle(currentDirection, toTarget) <= maxDetectAngle;
}

void CombatTargetController::Describe(Type<CombatTargetController>& type) {
  type.Fields<&CombatTargetController::targetSensor>();
}

void CombatTargetController::OnStart() {
  targetSensor->TriggerEnter.Add(this, [this](Collider& other) {
    if (const Ref<IEnemy> enemy = other.Owner().GetComponent<IEnemy>()) validTargetList.push_back(enemy);
  });
  targetSensor->TriggerExit.Add(
      this, [this](Collider& other) { std::erase(validTargetList, other.Owner().GetComponent<IEnemy>()); });
}

}  // namespace player
