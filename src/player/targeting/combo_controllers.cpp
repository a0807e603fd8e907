/*
 * Counts hits and publishes the count, an active flag and the remaining share of the wait as bound
 * properties. AddComboNumber restarts the wait, and OnFrame runs it down only while the combo is
 * active, ending it through the public InterruptCombo. The hint component keeps no timer and just
 * switches its object on or off.
 */
#include "player/targeting/combo_controllers.h"

#include <stdexcept>

namespace player {

REGISTER_TYPE(ComboController, BindableBehaviour);
REGISTER_TYPE(ComboHintController, Component);

void ComboController::Describe(Type<ComboController>& type) {
  using T = ComboController;
  DeclareSource(type, BindName);
  type.Fields<&T::minComboNumber, &T::maxWaitTime>();
  type.Getters<&T::ComboActive, &T::ComboNumber, &T::RemainFill, &T::DamageTrigger>();
}

void ComboController::AddComboNumber() {
  damageTrigger.SetTrigger();
  SetProperty(comboNumber, comboNumber + 1, "ComboNumber");
  // The count has already risen here, so with a minComboNumber of 3 the third hit turns the combo
  // on.
  if (comboNumber >= minComboNumber) SetProperty(comboActive, true, "ComboActive");
  waitTimer = Timer(maxWaitTime);
}

void ComboController::InterruptCombo() {
  SetProperty(comboActive, false, "ComboActive");
  SetProperty(comboNumber, 0, "ComboNumber");
}

void ComboController::OnFrame() {
  if (!comboActive) return;
  waitTimer.Update();
  SetProperty(remainFill, 1 - waitTimer.NormalizedTime(), "RemainFill");
  if (waitTimer.IsEnd()) InterruptCombo();
}

void ComboHintController::Describe(Type<ComboHintController>& type) { type.Fields<&ComboHintController::hintRoot>(); }

void ComboHintController::SetEnableHint(float duration, bool enable) {
  if (enable && duration <= 0) throw std::invalid_argument("A combo hint needs a duration");
  hintRoot->SetActive(enable);
  hintRoot->SetLocalScale(Vec3(1));
}

}  // namespace player
