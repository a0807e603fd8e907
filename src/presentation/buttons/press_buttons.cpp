/*
 * Adds press, release, enter, exit and hold reports to a button. Each pointer handler lets the
 * base button react first and then invokes its own event. The hold button sets its flag before
 * either, and writes it to the view model through holdBinding.
 */
#include "presentation/buttons/press_buttons.h"

#include "foundation/binding/bindings/binding.h"

namespace presentation {

void ButtonPressEvent::Describe(Type<ButtonPressEvent>& type) {
  type.Fields<&ButtonPressEvent::calls>();
  type.MainField<&ButtonPressEvent::calls>();
}

void ButtonPressEvent::Invoke() const {
  // Calls set up in content run before the listeners added in code.
  for (const MethodCall& call : calls) call.Run();
  Raise();
}

REGISTER_TYPE(PressButton, Button);

void PressButton::Describe(Type<PressButton>& type) {
  type.Fields<&PressButton::onPress, &PressButton::onPressRelease>();
}

void PressButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  onPress.Invoke();
}

void PressButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  onPressRelease.Invoke();
}

REGISTER_TYPE(CustomButton, PressButton);

void CustomButton::Describe(Type<CustomButton>& type) {
  type.Fields<&CustomButton::onPointerEnter, &CustomButton::onPointerExit>();
}

void CustomButton::OnPointerEnter(const PointerEvent& event) {
  Button::OnPointerEnter(event);
  onPointerEnter.Invoke();
}

void CustomButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  onPointerExit.Invoke();
}

REGISTER_TYPE(HoldClickButton, PressButton);

void HoldClickButton::Describe(Type<HoldClickButton>& type) {
  type.Getters<&HoldClickButton::ButtonHold>();
  type.Setters<&HoldClickButton::SetButtonHold>();
}

void HoldClickButton::SetButtonHold(bool value) {
  // Writes back only on a real change and through a bound binding. After a normal release, the
  // false from OnDisable therefore writes nothing more.
  if (std::exchange(buttonHold, value) != value && holdBinding && holdBinding->IsBound()) holdBinding->UpdateSource();
}

void HoldClickButton::OnPointerDown(const PointerEvent& event) {
  // Set ahead of the base call, so that listeners of onPress already find ButtonHold true.
  // OnPointerUp keeps the same order with false.
  SetButtonHold(true);
  PressButton::OnPointerDown(event);
}

void HoldClickButton::OnPointerUp(const PointerEvent& event) {
  SetButtonHold(false);
  PressButton::OnPointerUp(event);
}

// A button that is hidden under the finger never hears of the release.
void HoldClickButton::OnDisable() {
  SetButtonHold(false);
  Button::OnDisable();
}

}  // namespace presentation
