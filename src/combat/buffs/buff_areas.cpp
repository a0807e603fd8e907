/*
 * Hands out buffs by area in two ways. The box reacts to enter and exit events and remembers its
 * targets, so that it can take the buff back from them. The cone remembers nobody: it searches its
 * surroundings each frame and gives its buffs anew to those inside, which run out by themselves
 * after a target leaves.
 */
#include "combat/buffs/buff_areas.h"

#include "combat/buffs/buff_controller.h"
#include "combat/damage/area.h"
#include "foundation/sensors/tag.h"

namespace combat {

REGISTER_TYPE(BuffModifyBox, Component);

void BuffModifyBox::Describe(Type<BuffModifyBox>& type) {
  type.Fields<&BuffModifyBox::during, &BuffModifyBox::targetTag, &BuffModifyBox::debuff,
              &BuffModifyBox::removeOnTriggerExit, &BuffModifyBox::isRoot>();
}

void BuffModifyBox::OnFrame() {
  if (timer >= during) {
    // The list is emptied first, so an exit raised meanwhile finds nothing to take a second time.
    for (const Ref<Collider>& target : std::exchange(targets, {})) TakeBuffFrom(target);
    if (isRoot) FreeElement(Self());
    timer = 0;
  }
  timer += Time::Delta();
}

void BuffModifyBox::OnTriggerEnter(Collider& other) {
  if (!Tag::CheckTag(other, targetTag)) return;
  ApplyBuff(other.Self(), debuff);
  // Coming back in applies the buff again, but the target is listed once.
  if (std::ranges::count(targets, Ref(&other)) == 0) targets.push_back(other);
}

void BuffModifyBox::OnTriggerExit(Collider& other) {
  // Without `removeOnTriggerExit` a target that leaves stays listed, and loses the buff when the
  // zone ends.
  if (removeOnTriggerExit && std::erase(targets, Ref(&other)) > 0) TakeBuffFrom(other);
}

void BuffModifyBox::TakeBuffFrom(const Ref<Collider>& target) const {
  const Ref<BuffController> buffs = target ? target->GetComponent<BuffController>() : nullptr;
  // Removal goes by name, so it also takes a buff of that name that came from elsewhere.
  if (buffs) buffs->RemoveBuff(debuff->GetComponent<IBuff>()->BuffName());
}

REGISTER_TYPE(DurationBuffCreat, PooledProjectile);

void DurationBuffCreat::Describe(Type<DurationBuffCreat>& type) {
  type.Fields<&DurationBuffCreat::debuffs, &DurationBuffCreat::during, &DurationBuffCreat::damageRadius,
              &DurationBuffCreat::angle, &DurationBuffCreat::targetLayer, &DurationBuffCreat::targetTag>();
}

void DurationBuffCreat::OnFrame() {
  const Vec3 center = Self().Position();
  for (const Ref<Collider>& target : TargetsAround(center, damageRadius, targetLayer, targetTag)) {
    // An `angle` of 90 takes in targets up to 45 degrees to either side of forward.
    if (Angle(Self().Forward(), target->Self().Position() - center) > angle / 2) continue;
    for (const Ref<SceneObject>& debuff : debuffs) InflictBuff(target->Self(), debuff, sender ? sender : Self());
  }
  if (timer >= during) Kill();
  timer += Time::Delta();
}

}  // namespace combat
