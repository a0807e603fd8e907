#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Bakes and owns a floor's navigation mesh.
class NavSurface : public Component {
 public:
  static void Describe(Type<NavSurface>& type);

  /// Replaces the current mesh with one of the solid colliders that are on in any scene. Characters, obstacles that do
  /// not carve and excluded objects are left out.
  void Bake();
  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

 private:
  void OnStart() override;

  LayerMask layers = LayerMask::Everything();
  float agentRadius = 0.5f;
  float agentHeight = 2;
  bool bakeAtStart = false;
  std::shared_ptr<const NavMesh> mesh;
};

/// Leaves its object, and all below it, out of the bake.
class NavExclusion : public Component {};

/// Joins two places on the mesh, both ways, when it is on at the bake. They may be up to 16 m apart.
class NavLink : public Component {
 public:
  static void Describe(Type<NavLink>& type);

  OffMeshLink WorldEnds() const { return {Self().TransformPoint(start), Self().TransformPoint(end)}; }

 private:
  Vec3 start{};
  Vec3 end{};
};

}  // namespace engine
