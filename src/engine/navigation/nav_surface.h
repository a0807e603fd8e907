#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Bakes and owns a floor's navigation mesh.
class NavSurface : public Component {
 public:
  /// A rebake's squares are built on a worker, and its mesh takes over at the navigation step this many frames after
  /// the one that began it; the old mesh serves until then. A fixed count keeps a run the same from one play to the
  /// next, and leaves a phone's slower processor time enough for the few squares that an obstacle touches.
  static constexpr int kRebakeFrames = 4;

  static void Describe(Type<NavSurface>& type);

  /// Replaces the current mesh at once with one of the solid colliders that are on in any scene. Characters, obstacles
  /// that do not carve and excluded objects are left out. A rebake under way is dropped.
  void Bake();
  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

 private:
  friend class NavWorld;

  void OnStart() override;

  /// Called at each navigation step; `obstaclesChanged` asks for a rebake after the one under way, if any.
  void StepRebake(bool obstaclesChanged);
  /// Cuts the carving obstacles of now into the scenery of the last bake: nothing else of the floor changes its paths.
  void BeginRebake();
  std::vector<Volume> CarvingSolids() const;

  LayerMask layers = LayerMask::Everything();
  float agentRadius = 0.5f;
  float agentHeight = 2;
  bool bakeAtStart = false;
  std::shared_ptr<const NavMesh> mesh;
  /// The solids of the last bake that belong to no obstacle, and its links.
  std::shared_ptr<const std::vector<Volume>> scenery;
  std::vector<OffMeshLink> links;
  std::future<std::shared_ptr<const NavMesh>> rebake;
  int rebakeFramesLeft = 0;
  bool rebakeWanted = false;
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
