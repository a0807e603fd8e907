/*
 * Switches a damage box and its effect on and off together through Strike. TrapColumn does so as
 * tagged colliders enter and leave, while TrapColumnEx follows a clock: one setup wait, then
 * attack and relax in turn. Its three times can come from the element's record, which
 * SetElementOwner reads when it holds any data.
 */
#include "combat/hazards/trap_columns.h"

#include "combat/attacks/attack_box.h"
#include "dungeon/elements/element.h"
#include "foundation/sensors/tag.h"
#include "foundation/serialization/json_extension.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(TrapColumnBase, Component, IDynamicGroupElement, dungeon::IDungeonItem);
REGISTER_TYPE(TrapColumn, TrapColumnBase);
REGISTER_TYPE(TrapColumnEx, TrapColumnBase, dungeon::IExtendElement);

void TrapColumnBase::Describe(Type<TrapColumnBase>& type) {
  type.Fields<&TrapColumnBase::attackBox, &TrapColumnBase::fx>();
  type.Getters<&TrapColumnBase::Striking>();
}

void TrapColumnBase::Kill() { Destroy(Self()); }

// Read from the box's object, not from a stored flag, so a column without a box reports false even
// while its effect plays.
bool TrapColumnBase::Striking() const { return attackBox && attackBox->Self().IsActiveInHierarchy(); }

void TrapColumnBase::Strike(bool flag) const {
  if (attackBox) attackBox->SetEnable(flag);
  if (flag) {
    presentation::ParticlePlayer::PlayFx(fx);
  } else {
    presentation::ParticlePlayer::StopFx(fx);
  }
}

void TrapColumn::Describe(Type<TrapColumn>& type) { type.Fields<&TrapColumn::targetTag>(); }

void TrapColumn::OnTriggerEnter(Collider& other) {
  if (Tag::CheckTag(other, targetTag)) Strike(true);
}

void TrapColumn::OnTriggerExit(Collider& other) {
  if (Tag::CheckTag(other, targetTag)) Strike(false);
}

void TrapColumnEx::Describe(Type<TrapColumnEx>& type) {
  using T = TrapColumnEx;
  type.Fields<&T::setupTime, &T::relaxTime, &T::attackTime>();
  type.Getters<&T::CurrentState>();
}

void TrapColumnEx::EnterRoom() {
  // Arms the setup wait again but leaves the timer as it stands. With a setupTime of 2 and the
  // timer already at 3, the next frame strikes.
  isInit = false;
  triggered = true;
  currentState = State::Relax;
}

void TrapColumnEx::Kill() {
  // The effect is stopped first, while the column that holds it still exists.
  presentation::ParticlePlayer::StopFx(fx);
  triggered = false;
  TrapColumnBase::Kill();
}

void TrapColumnEx::SetElementOwner(const std::shared_ptr<dungeon::Element>& element) {
  TrapColumnBase::SetElementOwner(element);
  if (element && !element->jsonExData.empty()) PreviewElementData(*element);
}

std::shared_ptr<dungeon::Element> TrapColumnEx::CreateElement() {
  auto element = std::make_shared<dungeon::Element>();
  element->jsonExData = foundation::JsonExtension::ToJson(
      dungeon::TrapElementEx{.setupDuration = setupTime, .relaxTime = relaxTime, .attackTime = attackTime});
  return element;
}

void TrapColumnEx::PreviewElementData(const dungeon::Element& element) {
  const auto times = foundation::JsonExtension::FromJson<dungeon::TrapElementEx>(element.jsonExData);
  // A record replaces all three times together; without one the authored values stay.
  setupTime = times.setupDuration;
  relaxTime = times.relaxTime;
  attackTime = times.attackTime;
}

// The clock runs from the start, so a column placed with a setup time strikes first after it, whatever its room did.
void TrapColumnEx::OnFrame() {
  timer += Time::Delta();
  if (!isInit) {
    // At the default setupTime of 0 the column strikes as soon as any time has passed, then stays
    // up 5 seconds and down 5.
    if (timer <= setupTime) return;
    isInit = true;
    return Enter(State::Attack);
  }
  if (currentState == State::Attack && timer > attackTime) return Enter(State::Relax);
  if (currentState == State::Relax && timer > relaxTime) Enter(State::Attack);
}

void TrapColumnEx::Enter(State state) {
  currentState = state;
  // Starting from zero drops any overshoot, so each phase lasts its set time plus part of a frame.
  timer = 0;
  Strike(state == State::Attack);
}

}  // namespace combat
