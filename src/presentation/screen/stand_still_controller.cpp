/*
 * Runs a hit-stop from one of two start methods: they arm `timer`, OnFrame applies the curve as a
 * time factor, and StopStandStill restores the factor and begins the cool-down.
 */
#include "presentation/screen/stand_still_controller.h"

#include "foundation/time/time_controller.h"

namespace presentation {
namespace {

void SetTimeFactor(float factor) {
  if (const auto time = TimeController::Existing()) time->SetTimeScale("StandStill", factor);
}

}  // namespace

REGISTER_TYPE(StandStillController, Component);

void StandStillController::Describe(Type<StandStillController>& type) {
  type.Fields<&StandStillController::curve, &StandStillController::drivenByCurve, &StandStillController::idleTime,
              &StandStillController::killDuration>();
}

void StandStillController::StartStandStill(float duration) {
  if (isEffectActive || !idleTimer.IsEnd()) return;
  isEffectActive = true;
  timer = Timer(duration);
}

void StandStillController::StartKillStandStill() {
  isEffectActive = true;
  timer = Timer(killDuration);
}

void StandStillController::StopStandStill() {
  // A stop with nothing running must not restart the cool-down.
  if (!std::exchange(isEffectActive, false)) return;
  SetTimeFactor(1);
  idleTimer.Reset();
}

void StandStillController::OnFrame() {
  if (!isEffectActive) return idleTimer.Update();
  // Unscaled, because the hit-stop slows game time and would otherwise stretch its own length.
  timer.Update(Time::UnscaledDelta());
  if (drivenByCurve) SetTimeFactor(curve.Evaluate(timer.NormalizedTime()));
  // Comes after the curve, so that the factor of 1 is the last one written.
  if (timer.IsEnd()) StopStandStill();
}

}  // namespace presentation
