/*
 * Combines named factors into one global time scale, and drives one of those factors from a curve.
 * A running TimeScaleController evaluates its curve each frame and hands the value through
 * SetSlowMotion to the scene's TimeController, which multiplies its factors anew and sets the
 * product. Every TimeScaleController writes the same name, so among them the last write wins.
 */
#include "foundation/time/time_controller.h"

namespace foundation {
namespace {

void SetSlowMotion(float factor) {
  if (const Ref<TimeController> time = TimeController::Existing()) time->SetTimeScale("TimeScale", factor);
}

}  // namespace

REGISTER_TYPE(TimeController, Component);

void TimeController::Describe(Type<TimeController>& type) { type.Fields<&TimeController::enableDebug>(); }

void TimeController::SetTimeScale(std::string_view name, float scaleFactor) {
  timeScaleDictionary[name] = scaleFactor;
  ApplyProduct();
}

void TimeController::RemoveTimeScale(std::string_view name) {
  if (!timeScaleDictionary.Remove(name)) return Log::Warning("Unknown time scale name: {0}", name);
  ApplyProduct();
}

void TimeController::ApplyProduct() const {
  float timeScale = 1;
  // Factors of 0.5 and 0.2 give 0.1; an empty table gives 1.
  for (const auto& [name, factor] : timeScaleDictionary) timeScale *= factor;
  Time::SetScale(timeScale);
  if (enableDebug) Log::Info(this, "TimeScale changed: {0}", timeScale);
}

REGISTER_TYPE(TimeScaleController, Component);

void TimeScaleController::Describe(Type<TimeScaleController>& type) {
  type.Fields<&TimeScaleController::duration, &TimeScaleController::scaleCurve>();
  type.Methods<&TimeScaleController::EnableTimeScale>();
}

void TimeScaleController::EnableTimeScale(bool flag) {
  isEnabled = flag;
  elapsed = 0;
  if (!flag) SetSlowMotion(1);
}

void TimeScaleController::EnableTimeScaleIgnoreReEnter(bool flag) {
  if (!flag || !isEnabled) EnableTimeScale(flag);
}

void TimeScaleController::OnFrame() {
  if (!isEnabled) return;
  // Unscaled, since the curve slows the scaled clock and would otherwise stretch its own length.
  elapsed += Time::UnscaledDelta();
  // A duration of zero never gets as far as the division, because `elapsed` is not below it.
  if (elapsed < duration) return SetSlowMotion(scaleCurve.Evaluate(elapsed / duration));
  // Switched off before the event is raised, so a listener can start the curve again without
  // having it stopped here.
  EnableTimeScale(false);
  ScaleEnd.Raise();
}

// A weapon that is put away in the middle of its curve must not leave the game slowed.
void TimeScaleController::OnDisable() {
  if (isEnabled) EnableTimeScale(false);
}

}  // namespace foundation
