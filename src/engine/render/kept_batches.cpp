#include "engine/render/kept_batches.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void KeptBatches::Clear() {
  ++revision;
  runs.clear();
  vertices.clear();
  indices.clear();
}

void KeptBatches::Add(const Batch& batch, int sortingOrder) {
  if (batch.indices.empty()) return;
  // One pass both moves the indices to where the batch's vertices go and finds whether any lacks its vertex.
  const auto first = static_cast<uint32_t>(vertices.size());
  const auto firstIndex = static_cast<uint32_t>(indices.size());
  const auto count = static_cast<uint32_t>(batch.indices.size());
  indices.resize(firstIndex + count);
  uint32_t highest = 0;
  for (uint32_t i = 0; i < count; i++) {
    highest = std::max(highest, batch.indices[i]);
    indices[firstIndex + i] = first + batch.indices[i];
  }
  if (highest >= batch.vertices.size()) {
    indices.resize(firstIndex);
    throw std::out_of_range("A batch lacks a vertex");
  }
  ++revision;
  vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  if (!runs.empty()) {
    Run& last = runs.back();
    if (last.sortingOrder == sortingOrder && last.texture == batch.texture && last.material == batch.material &&
        last.clip == batch.clip) {
      last.indexCount += count;
      return;
    }
  }
  runs.push_back({sortingOrder, batch.texture, batch.material, batch.clip, firstIndex, count});
}

}  // namespace engine
