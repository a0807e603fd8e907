/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen space.
 * Enabling a camera appends it to one shared list and disabling removes it; Main and All read that
 * list. HalfSizeAt underlies the geometry: the projection, both point conversions and the ray take
 * their extents from it, so they agree on how the view is fitted to a narrow screen.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/render/material.h"

namespace engine {
namespace {

struct EnabledCameras : Service<EnabledCameras> {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

REGISTER_TYPE(Camera, Component);

void Camera::Describe(Type<Camera>& type) {
  type.Fields<&Camera::orthographic, &Camera::orthographicSize, &Camera::fittedAspect, &Camera::fieldOfView,
              &Camera::nearClip, &Camera::farClip, &Camera::cullingMask, &Camera::order, &Camera::background,
              &Camera::glow, &Camera::vignette, &Camera::screenEffect>();
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : EnabledCameras::Instance().cameras) {
    if (camera->Self().HasTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = EnabledCameras::Instance().cameras;
  // Stable, so that cameras of equal order draw in the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
  return cameras;
}

void Camera::OnEnable() { EnabledCameras::Instance().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras::Instance().cameras, this); }

// At least one pixel each way, so that Aspect never divides by zero.
Vec2 Camera::PixelSize() const { return glm::max(Engine::Current().GetHost().ScreenSize(), Vec2(1)); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfSizeAt(float distance) const {
  float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegreesToRadians);
  const float aspect = Aspect();
  // With a fitted aspect of 1.5 and a screen aspect of 0.75, a half height of 5 becomes 10 and the
  // half width 7.5, just what 5 gives at 1.5.
  if (aspect < fittedAspect) halfHeight *= fittedAspect / aspect;
  return {halfHeight * aspect, halfHeight};
}

View Camera::GetView() const {
  // A frustum is given by its extents on the near plane.
  const Vec2 half = HalfSizeAt(nearClip);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  const Vec3 position = Self().Position();
  const Quat rotation = Self().Rotation();
  return {position, rotation, projection * glm::inverse(Compose(position, rotation, Vec3(1)))};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(Self().Rotation()) * (world - Self().Position());
  const Vec2 half = HalfSizeAt(local.z);
  // In perspective the extents are zero level with the eye; the centre stands in for a division by
  // zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
  return Self().Position() + Self().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, orthographic ? Self().Forward() : Normalized(origin - Self().Position())};
}

}  // namespace engine
