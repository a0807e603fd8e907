/*
 * Copies matrices into blocks that are never filled past their capacity, so spans from Keep hold
 * until Clear, which empties the blocks but keeps their memory.
 */
#include "engine/render/kept_matrices.h"

#include <algorithm>

namespace engine {
namespace {

/// A few skinned creatures' poses.
constexpr size_t kBlockSize = 256;

}  // namespace

std::span<const Mat4> KeptMatrices::Keep(std::span<const Mat4> matrices) {
  if (matrices.empty()) return {};
  while (filling < blocks.size() && blocks[filling].capacity() - blocks[filling].size() < matrices.size()) ++filling;
  // A set of 300 gets a block of 300. Adding a block may move the vectors, but not the matrices
  // they own.
  if (filling == blocks.size()) blocks.emplace_back().reserve(std::max(kBlockSize, matrices.size()));
  std::vector<Mat4>& block = blocks[filling];
  const size_t first = block.size();
  block.insert(block.end(), matrices.begin(), matrices.end());
  return std::span(block).subspan(first);
}

void KeptMatrices::Clear() {
  for (std::vector<Mat4>& block : blocks) block.clear();
  filling = 0;
}

}  // namespace engine
