#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/volume.h"

namespace engine {

struct DetourMesh;

/// A way between two places that no floor joins.
struct OffMeshLink {
  Vec3 start{};
  Vec3 end{};
};

/// Where agents can walk. Floors lie at y = 0, so the mesh is flat and nothing on top of a wall belongs to it.
class NavMesh {
 public:
  /// Solids whose top is about level with the floor are ground, and those that rise from it are walked around. Built
  /// again after a change, it reuses the squares of `previous` that the change left alone, which are most.
  NavMesh(std::span<const Volume> solids, std::span<const OffMeshLink> links, float agentRadius, float agentHeight,
          const NavMesh* previous = nullptr);
  ~NavMesh();

  std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
  /// Whether one can walk all the way, between the places on the mesh that are nearest to the two.
  bool HasPath(Vec3 from, Vec3 to) const;
  /// The squares of 16 m that hold floor, and how many of them were built rather than taken over from the last bake.
  int TileCount() const;
  int BuiltTileCount() const;

 private:
  friend class NavRoute;

  std::unique_ptr<DetourMesh> detour;
};

}  // namespace engine
