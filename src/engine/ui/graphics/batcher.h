#pragma once

#include <span>
#include <vector>

#include "engine/render/batch.h"

namespace engine {

/// A graphic's mesh as its canvas places it: in the world, and tinted.
struct PlacedMesh {
  void Place(const Batch& mesh, const Mat4& placement, Color tint);

  std::vector<BatchVertex> vertices;
  /// What the vertices cover, in the world's x and y.
  Rect area;
};

/// Gathers the meshes of a canvas into few batches. A mesh may join an earlier batch as long as it overlaps nothing
/// that was added since, so a list of icons and captions costs two calls, not two a row.
class Batcher {
 public:
  void Clear() { used = 0; }
  /// Adds `mesh`, as `placed` has it, in front of all before it. `clip` is in the world's x and y.
  void Add(const Batch& mesh, const PlacedMesh& placed, const std::optional<Rect>& clip);

  /// Back to front.
  size_t Count() const { return used; }
  const Batch& At(size_t index) const { return layers.at(index).batch; }
  /// The areas of the meshes in it, clipped.
  std::span<const Rect> CoveredAt(size_t index) const { return layers.at(index).covered; }

 private:
  struct Layer {
    Batch batch;
    std::vector<Rect> covered;
    /// Holds all that is covered, so that most meshes need not be tested against each part.
    Rect bounds;
  };

  Layer& LayerFor(const Batch& mesh, Rect area, const std::optional<Rect>& clip);

  /// Those past `used` are kept for their memory.
  std::vector<Layer> layers;
  size_t used = 0;
};

}  // namespace engine
