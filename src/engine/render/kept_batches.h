#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/identity.h"

namespace engine {

/// Batches that their owner keeps from one picture to the next, laid one after another in one set of triangles: draw
/// lists refer to them instead of copying them, and the device uploads them once after each change. A list may hold
/// them until it is painted, so an owner that changes them while a list still does builds a new set instead.
class KeptBatches {
 public:
  /// A batch, or several that followed one another and could share a draw call.
  struct Run {
    int sortingOrder = 0;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<Material> material;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Where a batch's triangles went.
  struct Place {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void Clear();
  /// Makes room for that many vertices and indices, so that adding them moves none of those before.
  void Reserve(size_t vertexCount, size_t indexCount);
  /// Behind all added before it. A batch that lacks a vertex leaves them as they were.
  Place Add(const Batch& batch, int sortingOrder);
  /// Writes a batch over one added at `place`, which it must fill exactly. It is drawn as that one was: with its order,
  /// texture, material and clip.
  void Replace(const Place& place, const Batch& batch);

  std::span<const Run> Runs() const { return runs; }
  std::span<const BatchVertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return indices; }

  uint64_t Id() const { return identity.Value(); }
  Identity::Slot& DeviceSlot() const { return identity.DeviceSlot(); }
  /// Changes with every change of the triangles; never 0.
  uint64_t Revision() const { return revision; }

 private:
  Identity identity;
  uint64_t revision = 1;
  std::vector<Run> runs;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace engine
