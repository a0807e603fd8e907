#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"

// For this folder's source files only: it brings in Detour.
namespace engine {

struct BakedTiles;

/// The Detour objects behind a `NavMesh`.
struct DetourMesh {
  static constexpr int kMaxPathPolygons = 512;
  /// How far from the mesh an agent or its goal may be and still count as on it.
  static constexpr float kSnapDistance = 3;

  struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{};
  };

  /// Fills `mesh`, and takes over the squares of `previous` whose contents are the same.
  void Bake(std::span<const Volume> solids, std::span<const OffMeshLink> links, float agentRadius, float agentHeight,
            const DetourMesh* previous);
  /// Remembers its last few answers: the mesh never changes once baked, and a crowd that chases one target asks the
  /// same question for each of its members in a frame.
  std::optional<Place> Nearest(Vec3 point, float maxDistance) const;
  /// Ends as near to the goal as one can get.
  std::vector<dtPolyRef> FindPath(const Place& start, const Place& goal) const;

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  /// What each square was built from and what it became, for the next bake of the same floor.
  std::shared_ptr<const BakedTiles> baked;

 private:
  struct Answer {
    Vec3 point{};
    float maxDistance = -1;
    std::optional<Place> place;
  };
  static constexpr size_t kRememberedAnswers = 8;

  std::optional<Place> Search(Vec3 point, float maxDistance) const;

  mutable std::array<Answer, kRememberedAnswers> answers;
  mutable size_t nextAnswer = 0;
};

}  // namespace engine
