/*
 * Shakes or zooms the camera for a short time. OnAddEffect saves the camera's current state and
 * activates the effect's own object; OnLateFrame then advances a timer until the effect calls
 * OnRemoveEffect, which restores that state and deactivates the object. The active flag of the
 * object is thus also the answer to IsEffectActive.
 */
#include "presentation/camera/camera_effects.h"

#include "engine/render/camera.h"
#include "presentation/motion/pause.h"

namespace presentation {

REGISTER_TYPE(CameraShakeEffect, Component, ICameraEffect);

void CameraShakeEffect::Describe(Type<CameraShakeEffect>& type) {
  type.Fields<&CameraShakeEffect::needAttenuation, &CameraShakeEffect::factor, &CameraShakeEffect::duration>();
}

void CameraShakeEffect::OnAddEffect(SceneObject& cameraPivot) {
  cameraTransform = cameraPivot;
  originalPosition = cameraPivot.LocalPosition();
  timer = 0;
  Self().SetActive(true);
}

void CameraShakeEffect::OnRemoveEffect() {
  // The exchange clears the reference, so a second removal does not move the camera back to an
  // outdated position.
  if (const auto shaken = std::exchange(cameraTransform, nullptr)) shaken->SetLocalPosition(originalPosition);
  Self().SetActive(false);
}

void CameraShakeEffect::OnLateFrame() {
  if (IsGamePaused()) return;
  // Fades from factor to 0: with a factor of 0.1 and a duration of 0.2, the amplitude at 0.05
  // seconds is 0.075.
  const float amplitude = needAttenuation ? Lerp(factor, 0, InverseLerp(0, duration, timer)) : factor;
  timer += Time::UnscaledDelta();
  const Vec2 shakeOffset = Random::InsideUnitSphere() * amplitude;
  // Offsets start from the saved position, not the current one, so they do not add up to a drift.
  // Depth stays unchanged.
  cameraTransform->SetLocalPosition(originalPosition + Vec3(shakeOffset, 0));
  if (timer > duration) OnRemoveEffect();
}

REGISTER_TYPE(CameraZoomInOutEffect, Component, ICameraEffect);

void CameraZoomInOutEffect::Describe(Type<CameraZoomInOutEffect>& type) {
  using T = CameraZoomInOutEffect;
  type.Fields<&T::zoomInDuration, &T::inCurve, &T::zoomOutDuration, &T::outCurve, &T::holdDuration, &T::targetSize,
              &T::realTimeUpdate>();
}

void CameraZoomInOutEffect::OnAddEffect(SceneObject& cameraPivot) {
  targetCamera = cameraPivot.GetComponent<Camera>();
  startSize = targetCamera->OrthographicSize();
  Enter(ZoomState::ZoomIn);
  Self().SetActive(true);
}

void CameraZoomInOutEffect::OnRemoveEffect() {
  if (const auto zoomed = std::exchange(targetCamera, nullptr)) zoomed->SetOrthographicSize(startSize);
  Self().SetActive(false);
}

void CameraZoomInOutEffect::OnLateFrame() {
  if (IsGamePaused()) return;
  timer += realTimeUpdate ? Time::UnscaledDelta() : Time::Delta();
  switch (state) {
    case ZoomState::ZoomIn:
      Zoom(startSize, targetSize, inCurve, zoomInDuration);
      // Enter resets the timer, so time beyond the end of a phase is dropped. Even a holdDuration
      // of 0 takes a frame of its own.
      if (timer > zoomInDuration) Enter(ZoomState::Hold);
      break;
    case ZoomState::Hold:
      if (timer > holdDuration) Enter(ZoomState::ZoomOut);
      break;
    case ZoomState::ZoomOut:
      Zoom(targetSize, startSize, outCurve, zoomOutDuration);
      if (timer > zoomOutDuration) OnRemoveEffect();
      break;
  }
}

void CameraZoomInOutEffect::Enter(ZoomState next) {
  state = next;
  timer = 0;
}

void CameraZoomInOutEffect::Zoom(float from, float to, const Curve& curve, float duration) {
  // The fallback to 1 lands on the curve's end and avoids dividing by a duration of 0. Halfway
  // from 8 to 5 on a linear curve gives 6.5.
  targetCamera->SetOrthographicSize(Lerp(from, to, curve.Evaluate(timer < duration ? timer / duration : 1)));
}

}  // namespace presentation
