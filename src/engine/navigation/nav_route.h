#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// A disc that walkers steer around.
struct NavDisc {
  Vec3 position{};
  Vec3 velocity{};
  float radius = 0;
};

/// One walker's place on a mesh and its way to a goal, kept up as both of them move.
class NavRoute {
 public:
  /// Null when the position is not near the mesh.
  static std::unique_ptr<NavRoute> Begin(std::shared_ptr<const NavMesh> mesh, Vec3 position);
  ~NavRoute();

  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }
  Vec3 Position() const;
  /// Slides along the mesh's edges.
  void WalkTo(Vec3 position);
  /// Passes through walls and keeps the goal. False, and nothing changes, when the position is not near the mesh.
  bool JumpTo(Vec3 position);

  /// A goal that cannot be reached is approached as far as possible.
  void SetGoal(Vec3 goal);
  void ClearGoal();
  bool HasGoal() const;
  /// The next point to walk straight toward.
  Vec3 NextCorner() const;
  float RemainingDistance() const;

  /// Takes the link that starts within reach, if the way leads over one. The route goes on from the link's far end.
  std::optional<OffMeshLink> EnterLink(float reach);
  /// The velocity closest to the wanted one that keeps clear of the others and of walls.
  Vec3 Avoid(const NavDisc& self, Vec3 wantedVelocity, std::span<const NavDisc> others);

 private:
  struct State;

  explicit NavRoute(std::shared_ptr<const NavMesh> mesh);
  void Plan();
  void FindCorners();

  std::shared_ptr<const NavMesh> mesh;
  std::unique_ptr<State> state;
};

}  // namespace engine
