/*
 * Chooses between the hurt flash and the low-health overlay by `lowHp`: setting it cuts a running
 * flash short and blocks new ones until it is cleared.
 */
#include "presentation/screen/screen_effect_controller.h"

#include "engine/animation/animator.h"
#include "presentation/particles/particle_lifetime.h"

namespace presentation {

REGISTER_TYPE(ScreenEffectController, Component);

void ScreenEffectController::Describe(Type<ScreenEffectController>& type) {
  using T = ScreenEffectController;
  type.Fields<&T::hurtAnimation, &T::lowHpAnimation, &T::lowHpFx, &T::hurtDuration>();
}

void ScreenEffectController::PlayHurtAnimation() {
  if (lowHp) return;
  // The pending hide of an earlier flash would end the new one early: hurt again after 0.3 of 0.4
  // seconds, it would last only 0.1.
  hurtSchedule.Stop();
  hurtAnimation->Self().SetActive(true);
  hurtAnimation->Play("Hurt", 0, 0);
  hurtSchedule = StartRoutine(HideAfter(hurtAnimation->Self(), hurtDuration));
}

void ScreenEffectController::SetEnableLowHp(bool flag) {
  if (std::exchange(lowHp, flag) == flag) return;
  if (flag) {
    hurtSchedule.Stop();
    hurtAnimation->Self().SetActive(false);
  }
  lowHpAnimation->Self().SetActive(flag);
  if (lowHpFx) lowHpFx->SetActive(flag);
}

}  // namespace presentation
