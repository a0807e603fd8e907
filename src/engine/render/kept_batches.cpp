/*
 * Lays batches end to end in one shared set of vertices and indices, and notes which stretches of
 * the indices can share a draw call. Add appends a batch and returns its place, which Replace
 * needs to write another of the same size over it. Both check the batch's indices before they
 * touch the kept vertices, and both raise the revision, which tells a holder of a copy that it is
 * out of date. Places handed out before a Clear no longer hold.
 */
#include "engine/render/kept_batches.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Writes the batch's indices at `to`, moved past the vertices before its own, and finds in the same pass whether any
/// lacks its vertex.
bool MoveIndices(const Batch& batch, uint32_t firstVertex, std::span<uint32_t> to) {
  uint32_t highest = 0;
  for (size_t i = 0; i < to.size(); i++) {
    highest = std::max(highest, batch.indices[i]);
    to[i] = firstVertex + batch.indices[i];
  }
  // Without indices `highest` stays 0, which fails a batch that has no vertices either. Add
  // returns before that can happen, and Replace ignores the result.
  return highest < batch.vertices.size();
}

}  // namespace

void KeptBatches::Clear() {
  ++revision;
  runs.clear();
  vertices.clear();
  indices.clear();
}

void KeptBatches::Reserve(size_t vertexCount, size_t indexCount) {
  vertices.reserve(vertexCount);
  indices.reserve(indexCount);
}

KeptBatches::Place KeptBatches::Add(const Batch& batch, int sortingOrder) {
  if (batch.indices.empty()) return {};
  const Place place{.firstVertex = static_cast<uint32_t>(vertices.size()),
                    .vertexCount = static_cast<uint32_t>(batch.vertices.size()),
                    .firstIndex = static_cast<uint32_t>(indices.size()),
                    .indexCount = static_cast<uint32_t>(batch.indices.size())};
  // The indices go in first, so a failed check has only them to cut back.
  indices.resize(place.firstIndex + place.indexCount);
  if (!MoveIndices(batch, place.firstVertex, std::span(indices).subspan(place.firstIndex))) {
    indices.resize(place.firstIndex);
    throw std::out_of_range("A batch lacks a vertex");
  }
  ++revision;
  vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  // Only the last run can grow, since its indices end where the new ones begin: 6 from 0, then 12
  // alike, become one run of 18 from 0.
  if (!runs.empty()) {
    Run& last = runs.back();
    if (last.sortingOrder == sortingOrder && last.texture == batch.texture && last.material == batch.material &&
        last.clip == batch.clip) {
      last.indexCount += place.indexCount;
      return place;
    }
  }
  runs.push_back({sortingOrder, batch.texture, batch.material, batch.clip, place.firstIndex, place.indexCount});
  return place;
}

void KeptBatches::Replace(const Place& place, const Batch& batch) {
  if (batch.vertices.size() != place.vertexCount || batch.indices.size() != place.indexCount ||
      place.firstVertex + place.vertexCount > vertices.size() || place.firstIndex + place.indexCount > indices.size()) {
    throw std::out_of_range("A batch does not fit the place of the one it replaces");
  }
  // Checked in a pass of its own, because MoveIndices writes as it checks and the old indices
  // could not be brought back.
  if (std::ranges::any_of(batch.indices, [&](uint32_t index) { return index >= place.vertexCount; })) {
    throw std::out_of_range("A batch lacks a vertex");
  }
  ++revision;
  MoveIndices(batch, place.firstVertex, std::span(indices).subspan(place.firstIndex, place.indexCount));
  std::ranges::copy(batch.vertices, vertices.begin() + place.firstVertex);
}

}  // namespace engine
