/*
 * Ages a buff by frame time and asks its owner to remove it once its duration is over.
 */
#include "combat/buffs/buff.h"

#include "combat/buffs/buff_controller.h"

namespace combat {

REGISTER_TYPE(BaseBuff, Component, IBuff);

void BaseBuff::Describe(Type<BaseBuff>& type) {
  type.Fields<&BaseBuff::duration, &BaseBuff::buffIconName, &BaseBuff::buffTag>();
}

void BaseBuff::Refresh(const IBuff& other) {
  timer = 0;
  duration = other.Duration();
}

void BaseBuff::OnFrame() {
  timer += Time::Delta();
  // Without an owner it doesn't run out. OnUpdate still follows in the frame of the removal.
  if (timer > duration && owner) owner->RemoveBuff(*this);
  OnUpdate();
}

}  // namespace combat
