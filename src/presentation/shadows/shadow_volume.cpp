#include "presentation/shadows/shadow_volume.h"

#include <map>
#include <tuple>

#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace presentation {
namespace {

/// The volume starts this far behind the caster's shaded side, so that no surface of the caster lies on its edge and
/// shades itself in specks.
constexpr float kLift = 0.02f;
/// How far below the floor the volume reaches; it ends where the floor hides it.
constexpr float kBelowFloor = 0.5f;
/// Corners nearer than this are one, so that the shapes of a model close up into solids.
constexpr float kWeldedPerMetre = 1e4f;

/// A mesh's triangles over corners shared by position, in the world.
struct Solid {
  std::vector<Vec3> points;
  std::vector<uint32_t> corners;
};

Solid Weld(const Mesh& mesh, const Mat4& toWorld) {
  Solid solid;
  std::map<std::tuple<int, int, int>, uint32_t> places;
  std::vector<uint32_t> placeOfVertex;
  for (const Vertex& vertex : mesh.Vertices()) {
    const Vec3 point(toWorld * Vec4(vertex.position, 1));
    const Vec3 key = point * kWeldedPerMetre;
    const auto [found, added] = places.try_emplace({Round(key.x), Round(key.y), Round(key.z)}, solid.points.size());
    if (added) solid.points.push_back(point);
    placeOfVertex.push_back(found->second);
  }
  for (const uint32_t index : mesh.Indices()) solid.corners.push_back(placeOfVertex.at(index));
  return solid;
}

/// The space behind the triangles that face away from the light: those triangles as its near end, the same moved along
/// `away` as its far end, and between them walls on the edges where the caster turns from the light. So none of the
/// caster's lit faces lies inside it.
std::shared_ptr<Mesh> Sweep(const Solid& solid, Vec3 away, float length, const Mat4& toLocal) {
  const size_t triangles = solid.corners.size() / 3;
  const auto point = [&](size_t triangle, int corner) { return solid.points[solid.corners[3 * triangle + corner]]; };
  std::vector<bool> turnedAway(triangles);
  std::map<std::pair<uint32_t, uint32_t>, size_t> edges;
  for (size_t triangle = 0; triangle < triangles; ++triangle) {
    const Vec3 a = point(triangle, 0), b = point(triangle, 1), c = point(triangle, 2);
    turnedAway[triangle] = glm::dot(glm::cross(b - a, c - a), away) > 0;
    for (int corner = 0; corner < 3; ++corner) {
      edges[{solid.corners[3 * triangle + corner], solid.corners[3 * triangle + (corner + 1) % 3]}] = triangle;
    }
  }

  const auto volume = std::make_shared<Mesh>();
  const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
    const uint32_t first = volume->AddVertex({.position = Vec3(toLocal * Vec4(a, 1))});
    volume->AddVertex({.position = Vec3(toLocal * Vec4(b, 1))});
    volume->AddVertex({.position = Vec3(toLocal * Vec4(c, 1))});
    volume->AddTriangle(first, first + 1, first + 2);
  };
  const Vec3 nearShift = away * kLift, farShift = away * length;
  for (size_t triangle = 0; triangle < triangles; ++triangle) {
    if (!turnedAway[triangle]) continue;
    const Vec3 a = point(triangle, 0), b = point(triangle, 1), c = point(triangle, 2);
    add(a + nearShift, c + nearShift, b + nearShift);
    add(a + farShift, b + farShift, c + farShift);
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t from = solid.corners[3 * triangle + corner], to = solid.corners[3 * triangle + (corner + 1) % 3];
      const auto neighbour = edges.find({to, from});
      if (neighbour != edges.end() && turnedAway[neighbour->second]) continue;
      const Vec3 p = solid.points[from], q = solid.points[to];
      add(p + nearShift, q + nearShift, q + farShift);
      add(p + nearShift, q + farShift, p + farShift);
    }
  }
  volume->RecalculateNormals();
  return volume;
}

struct Passes {
  std::vector<std::string_view> forCameraInside;
  std::vector<std::string_view> always;
};

Passes PassesOf(ShadowVolumeRenderer::Backend backend) {
  using enum ShadowVolumeRenderer::Backend;
  switch (backend) {
    case Stencil:
      return {{"StencilBackFrontAlways"}, {"StencilFrontBack"}};
    case OneSidedStencil:
      return {{"StencilBackAlways", "StencilFrontAlways"}, {"StencilFront", "StencilBack"}};
    case Alpha:
      return {{"AlphaBackAlways", "AlphaFrontAlways"}, {"AlphaFront", "AlphaBack"}};
    case AlphaWithoutBlendOp:
      return {{"AlphaBackAlways", "AlphaFrontAlwaysNoBlendOp"}, {"AlphaFront", "AlphaBackNoBlendOp"}};
  }
  return {};
}

}  // namespace

REGISTER_TYPE(ShadowVolumeRenderer, Component);
REGISTER_TYPE(ShadowVolume, Component);
REGISTER_TYPE(ShadowComponentToObject, Component);

void ShadowVolumeRenderer::Describe(Type<ShadowVolumeRenderer>& type) { type.Fields<&ShadowVolumeRenderer::backend>(); }

void ShadowVolume::Describe(Type<ShadowVolume>& type) {
  type.Fields<&ShadowVolume::shadowMesh, &ShadowVolume::isSimple, &ShadowVolume::materials>();
}

std::vector<std::shared_ptr<Material>> ShadowVolume::MaterialsFor(ShadowVolumeRenderer::Backend backend) const {
  auto [names, always] = PassesOf(backend);
  if (isSimple) names.clear();
  names.insert(names.end(), always.begin(), always.end());
  std::vector<std::shared_ptr<Material>> chosen;
  for (const std::string_view name : names) {
    if (const auto material = materials.GetOr(name)) chosen.push_back(material);
  }
  return chosen;
}

const std::shared_ptr<Mesh>& ShadowVolume::ShadowMesh() {
  if (shadowMesh) return shadowMesh;
  const Ref<MeshRenderer> caster = GetComponent<MeshRenderer>();
  if (!caster || !caster->GetMesh()) return shadowMesh;
  const Ref<Lighting> lighting = Scenes::FindComponent<Lighting>();
  const Vec3 away = Normalized(lighting ? lighting->keyDirection : Atmosphere().keyDirection);
  if (away.y >= 0) return shadowMesh;
  const Mat4 toWorld = Self().LocalToWorld();
  const Solid solid = Weld(*caster->GetMesh(), toWorld);
  float top = 0;
  for (const Vec3 point : solid.points) top = std::max(top, point.y);
  shadowMesh = Sweep(solid, away, (top + kBelowFloor) / -away.y, glm::inverse(toWorld));
  return shadowMesh;
}

void ShadowComponentToObject::OnStart() {
  const Ref<ShadowVolumeRenderer> settings = ShadowVolumeRenderer::Existing();
  if (!settings) return;
  ShadowVolume& volume = *GetComponent<ShadowVolume>();
  const Ref<SceneObject> shadow = SceneObject::Create("Shadow", Self());
  shadow->SetLayer(Self().Layer());
  for (const auto& material : volume.MaterialsFor(settings->backend)) {
    const Ref<MeshRenderer> pass = shadow->AddComponent<MeshRenderer>();
    pass->SetMesh(volume.ShadowMesh());
    pass->SetSharedMaterial(material);
  }
  volume.SetEnabled(false);
}

}  // namespace presentation
