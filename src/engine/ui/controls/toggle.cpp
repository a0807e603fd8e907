/*
 * Keeps a switch's state, shows one of two objects for it, and turns off the other toggles of its
 * group when it goes on.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

REGISTER_TYPE(Toggle, Selectable);
REGISTER_TYPE(ToggleGroup, Component);

void Toggle::Describe(Type<Toggle>& type) {
  type.Fields<&Toggle::isOn, &Toggle::shownWhenOn, &Toggle::shownWhenOff>();
  type.MainField<&Toggle::isOn>();
  type.Getters<&Toggle::IsOn>();
  type.Setters<&Toggle::SetIsOn>();
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  isOn = value;
  ShowState();
  if (Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && value) {
    for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
      // The inner call passes false and so skips this loop, which ends the recursion. Toggles of a
      // nested group are left alone.
      if (other != this && other->GetComponentInParent<ToggleGroup>() == group) other->SetIsOn(false);
    }
  }
  ValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group this asks for true, which changes nothing on a toggle already on.
  if (IsUsable()) SetIsOn(!isOn || GetComponentInParent<ToggleGroup>());
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowState();
}

void Toggle::ShowState() {
  if (shownWhenOn) shownWhenOn->SetActive(isOn);
  if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

}  // namespace engine
