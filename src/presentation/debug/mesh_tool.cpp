/*
 * Casts a ray forward from the main camera each frame and, while there is input, moves the
 * vertices near the point it hits. Vertices are edited in place by a small step per frame, so the
 * change builds up for as long as the input lasts.
 */
#include "presentation/debug/mesh_tool.h"

#include <numbers>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace presentation {
namespace {

constexpr float kReach = 1000;

}  // namespace

REGISTER_TYPE(MeshTool, Component);

void MeshTool::Describe(Type<MeshTool>& type) {
  type.Fields<&MeshTool::m_Filters, &MeshTool::m_Radius, &MeshTool::m_Power, &MeshTool::m_Method, &MeshTool::rayLine>();
}

// A two-dimensional Gaussian, so a larger radius widens the push but lowers its peak. With a
// radius of 1.5 the spread is 4.5, and the weight is about 0.071 at the point itself and 0.043 at
// a distance of 1.5. The radius must not be zero, as the spread is a divisor.
float MeshTool::Weight(float distance, float radius) {
  const float spread = 2 * radius * radius;
  return std::exp(-distance * distance / spread) / (std::numbers::pi_v<float> * spread);
}

void MeshTool::OnFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 origin = camera->Self().Position(), forward = camera->Self().Forward();
  const std::optional<CastHit> hit = Physics::Raycast(origin, forward, kReach);
  // On a miss the line still runs out to the full reach.
  if (rayLine) rayLine->SetPoints({origin, hit ? hit->point : origin + forward * kReach});
  if (!hit) return;

  const bool pressed = std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.IsOver(); });
  const bool space = Input::IsKeyHeld(Key::Space), shift = Input::IsKeyHeld(Key::Shift);
  if (pressed || (space && !shift)) Sculpt(hit->point, hit->normal, 1);
  if (space && shift) Sculpt(hit->point, hit->normal, -1);
}

void MeshTool::Sculpt(Vec3 point, Vec3 normal, float direction) {
  for (const Ref<MeshRenderer>& filter : m_Filters) {
    if (!filter || !filter->GetMesh()) continue;
    const Mat4 toWorld = filter->Self().LocalToWorld(), toLocal = glm::inverse(toWorld);
    const Vec3 localPoint = toLocal * Vec4(point, 1);
    const Vec3 along = m_Method == ExtrudeMethod::Vertical ? kUp : normal;
    // A w of 0 keeps the object's translation out of the direction, where the point above needs
    // it. Distances and steps are then in the mesh's own units.
    const Vec3 localAlong = glm::normalize(Vec3(toLocal * Vec4(along, 0)));
    for (Vertex& vertex : filter->GetMesh()->EditVertices()) {
      const float weight = Weight(glm::distance(vertex.position, localPoint), m_Radius);
      vertex.position += localAlong * (direction * weight * m_Power * Time::Delta());
    }
  }
}

}  // namespace presentation
