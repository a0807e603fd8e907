/*
 * Decides whether a graphic under the pointer may be hit. It first tests which way the graphic
 * faces, then, if there is a camera, whether the graphic lies ahead of it with no blocking
 * collider in between.
 */
#include "presentation/buttons/optimizated_graphic_raycaster.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/graphic.h"

namespace presentation {

REGISTER_TYPE(OptimizatedGraphicRaycaster, GraphicRaycaster);

void OptimizatedGraphicRaycaster::Describe(Type<OptimizatedGraphicRaycaster>& type) {
  using T = OptimizatedGraphicRaycaster;
  type.Fields<&T::m_IgnoreReversedGraphics, &T::m_BlockingObjects, &T::m_BlockingMask>();
}

bool OptimizatedGraphicRaycaster::Accepts(Graphic& graphic, Vec2 screenPoint, const Ref<Camera>& camera) {
  const Vec3 facing = graphic.Self().Forward();
  // Without a camera, kForward stands in for the view direction.
  if (m_IgnoreReversedGraphics && glm::dot(camera ? camera->Self().Forward() : kForward, facing) <= 0) return false;
  if (!camera) return true;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // Distance along the ray to the graphic's plane. A graphic 10 units straight ahead gives 10 and
  // one behind the ray's origin gives a negative number, which is refused.
  const float distance = glm::dot(facing, graphic.Self().Position() - ray.origin) / glm::dot(facing, ray.direction);
  return distance >= 0 && !IsBlocked(ray, distance);
}

bool OptimizatedGraphicRaycaster::IsBlocked(const Ray& ray, float distance) const {
  const bool solidsBlock = m_BlockingObjects == BlockingObjects::ThreeD || m_BlockingObjects == BlockingObjects::All;
  return solidsBlock && Physics::Raycast(ray.origin, ray.direction, distance, m_BlockingMask);
}

}  // namespace presentation
