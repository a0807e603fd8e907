/*
 * Scans a sphere at intervals and remembers the tagged objects it can see. A routine waits, calls
 * FindTarget and repeats until that returns true; FindTarget filters through CanSee, lists
 * newcomers and raises the event while the list has entries. The list lasts from look to look
 * until StartTargetCheck clears it.
 */
#include "enemies/ai/field_of_view_controller.h"

#include "combat/runes/rune_container.h"
#include "engine/physics/collider.h"
#include "foundation/sensors/physics_utility.h"
#include "foundation/sensors/tag.h"

namespace enemies {
namespace {

float ChanceToOverlook() {
  const auto runes = combat::RuneContainer::Existing();
  return runes ? runes->GetRuneEffectValue(data::RuneEffect::MagicMirror) : 0;
}

}  // namespace

REGISTER_TYPE(FieldOfViewController, Component);

void FieldOfViewController::Describe(Type<FieldOfViewController>& type) {
  using T = FieldOfViewController;
  type.Fields<&T::viewRadius, &T::dangerRadius, &T::viewAngle, &T::checkInterval, &T::targetMask, &T::targetTag,
              &T::obstacleMask, &T::singleTarget, &T::ownerCollider>();
}

void FieldOfViewController::StartTargetCheck() {
  StopTargetCheck();
  targetList.clear();
  currentTask = StartRoutine(KeepLooking());
}

Routine FieldOfViewController::KeepLooking() {
  do {
    co_await Seconds(checkInterval);
  } while (!FindTarget());
}

bool FieldOfViewController::FindTarget() {
  auto colliders = PhysicsUtility::OverlapSphere(Self().Position(), viewRadius, targetMask);
  if (singleTarget && colliders.size() > 1) colliders.resize(1);
  for (const Ref<Collider>& collider : colliders) {
    if (!CanSee(*collider) || std::ranges::count(targetList, Ref(&collider->Self())) > 0) continue;
    // Rolled for each newcomer. Without a rune container the chance is 0, which no roll falls
    // below; a roll under the chance ends the routine until StartTargetCheck is called again.
    if (Random::Value() < ChanceToOverlook()) {
      StopTargetCheck();
      return false;
    }
    targetList.emplace_back(collider->Self());
  }
  if (targetList.empty()) return false;
  OnTargetInSight.Raise();
  return singleTarget;
}

bool FieldOfViewController::CanSee(const Collider& collider) const {
  if (ownerCollider == &collider || !Tag::CheckTag(collider, targetTag)) return false;
  const Vec3 eye = Self().Position();
  // Height is dropped, so the range, the angle and the wall test all run level with the eye. A
  // viewAngle of 90 sees 45 degrees to either side of forward.
  const Vec3 offset = Flat(collider.Self().Position() - eye);
  const bool isNear = SquaredLength(offset) <= dangerRadius * dangerRadius;
  return (isNear || Angle(Self().Forward(), offset) <= viewAngle / 2) &&
         !Physics::Linecast(eye, eye + offset, obstacleMask);
}

}  // namespace enemies
