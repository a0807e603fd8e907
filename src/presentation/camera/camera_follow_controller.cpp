/*
 * Moves a camera rig after its target in the late frame and keeps an orthographic view inside a
 * rectangle on the ground. The offset is eased first, then the position, and the result is clamped
 * last, so easing cannot carry the view out of bounds. Clamping also fits the camera's size to the
 * screen's shape.
 */
#include "presentation/camera/camera_follow_controller.h"

#include "engine/render/camera.h"

namespace presentation {

REGISTER_TYPE(CameraFollowController, Component);

void CameraFollowController::Describe(Type<CameraFollowController>& type) {
  using T = CameraFollowController;
  type.Fields<&T::target, &T::followSpeed, &T::offsetDistance, &T::offsetFollowSpeed, &T::keptInViewShare,
              &T::stopFollow, &T::keepInBounds, &T::boundsMin, &T::boundsMax, &T::widestView>();
  // Before the late frames that turn world positions into screen positions.
  type.Order(-200);
}

void CameraFollowController::SetCamaraEnable(bool on) {
  if (mainCamara) mainCamara->SetActive(on);
}

void CameraFollowController::OnWake() {
  // Inactive cameras are searched too, so that SetCamaraEnable can switch on one that starts
  // switched off.
  if (const Ref<Camera> camera = GetComponentInChildren<Camera>(Inactive::Include)) mainCamara = camera->Self();
}

// A staged rig is kept in bounds too, so that a scene's opening shot shows no edge either.
void CameraFollowController::OnLateFrame() {
  if (stopFollow || !target) {
    if (keepInBounds) Self().SetPosition(KeptInBounds(Self().Position()));
    return;
  }
  offset = Lerp(offset, targetOffset, offsetFollowSpeed * Time::Delta());
  const Vec3 aim = keptInView ? Lerp(target->Position(), keptInView->Position(), keptInViewShare) : target->Position();
  // The step is a share of the remaining gap: a followSpeed of 5 and a frame of 0.02 seconds close
  // a tenth of it.
  Self().SetPosition(KeptInBounds(Lerp(Self().Position(), aim + offset, followSpeed * Time::Delta())));
}

Vec3 CameraFollowController::KeptInBounds(Vec3 position) {
  const Ref<Camera> camera = mainCamara ? mainCamara->GetComponent<Camera>() : nullptr;
  if (!keepInBounds || !camera || !camera->Orthographic()) return position;
  // Must precede the corner measurements, which depend on the orthographic size.
  FitWidth(*camera);

  // The ground under the view's corners, from the rig: a pitched orthographic view covers the same shape anywhere.
  const Vec3 forward = camera->Self().Forward();
  // A view that does not look down has no ground ahead of it, and a zero here would break the
  // division below.
  if (forward.y >= 0) return position;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec3 point = camera->ViewportToWorldPoint(Vec3(corner, 0));
    // Slides the corner along the view direction to height 0. From a height of 10 with forward.y
    // at -0.5, that is 20 units forward.
    const Vec3 ground = point - forward * (point.y / forward.y) - Self().Position();
    low = glm::min(low, Vec2(ground.x, ground.z));
    high = glm::max(high, Vec2(ground.x, ground.z));
  }
  const auto keep = [](float wanted, float lowest, float highest, float near, float far) {
    // A view larger than the bounds is centred, since the limits of the clamp would cross. For
    // bounds 0 to 20, a view from -8 to 8 keeps the rig within 8 to 12, while one from -12 to 12
    // puts it at 10.
    if (far - near >= highest - lowest) return (lowest + highest - near - far) / 2;
    return std::clamp(wanted, lowest - near, highest - far);
  };
  position.x = keep(position.x, boundsMin.x, boundsMax.x, low.x, high.x);
  // The y of the bounds holds world z.
  position.z = keep(position.z, boundsMin.y, boundsMax.y, low.y, high.y);
  return position;
}

void CameraFollowController::FitWidth(Camera& camera) {
  // Read once, before the first fit overwrites it; later fits start from this size, so a narrow
  // screen does not shrink the view for good.
  if (designSize == 0) designSize = camera.OrthographicSize();
  const float aspect = camera.Aspect();
  // Refitting only when the aspect changes leaves alone a size that is set in between, such as a
  // zoom.
  if (aspect == fittedAspect || aspect <= 0) return;
  fittedAspect = aspect;
  const float across = boundsMax.x - boundsMin.x;
  // Orthographic size is half the view's height, hence the 2. A width of 40 at an aspect of 2
  // allows 10, and a widestView of 24 lowers that to 6.
  const float widest = (widestView > 0 ? std::min(widestView, across) : across) / (2 * aspect);
  camera.SetOrthographicSize(std::min(designSize, widest));
}

}  // namespace presentation
