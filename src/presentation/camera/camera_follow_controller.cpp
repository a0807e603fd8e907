#include "presentation/camera/camera_follow_controller.h"

#include "engine/render/camera.h"

namespace presentation {

REGISTER_TYPE(CameraFollowController, Component);

void CameraFollowController::Describe(Type<CameraFollowController>& type) {
  using T = CameraFollowController;
  type.Fields<&T::target, &T::followSpeed, &T::offsetDistance, &T::offsetFollowSpeed, &T::keptInViewShare,
              &T::stopFollow>();
  // Before the late frames that turn world positions into screen positions.
  type.Order(-200);
}

void CameraFollowController::SetCamaraEnable(bool on) {
  if (mainCamara) mainCamara->SetActive(on);
}

void CameraFollowController::OnWake() {
  if (const Ref<Camera> camera = GetComponentInChildren<Camera>(Inactive::Include)) mainCamara = camera->Self();
}

void CameraFollowController::OnLateFrame() {
  if (stopFollow || !target) return;
  offset = Lerp(offset, targetOffset, offsetFollowSpeed * Time::Delta());
  const Vec3 aim = keptInView ? Lerp(target->Position(), keptInView->Position(), keptInViewShare) : target->Position();
  Self().SetPosition(Lerp(Self().Position(), aim + offset, followSpeed * Time::Delta()));
}

}  // namespace presentation
