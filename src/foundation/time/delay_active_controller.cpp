/*
 * Each enabling hides the target and restarts the count, which then runs in scaled time until the
 * target is shown.
 */
#include "foundation/time/delay_active_controller.h"

namespace foundation {

REGISTER_TYPE(DelayActiveController, Component);

void DelayActiveController::Describe(Type<DelayActiveController>& type) {
  type.Fields<&DelayActiveController::gameObejct, &DelayActiveController::delayTime>();
}

void DelayActiveController::OnEnable() {
  shown = false;
  timer = 0;
  gameObejct->SetActive(false);
}

void DelayActiveController::OnFrame() {
  if (shown) return;
  // Tested before this frame's delta is added, so the target appears on the frame after the one
  // that reaches the delay.
  shown = timer >= delayTime;
  timer += Time::Delta();
  if (shown) gameObejct->SetActive(true);
}

}  // namespace foundation
