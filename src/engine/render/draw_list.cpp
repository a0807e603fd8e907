#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>

#include "engine/render/camera.h"
#include "engine/render/kept_batches.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

/// `b` follows `a` in the same indices.
bool CanShareCall(const DrawList::Blended& a, const DrawList::Blended& b) {
  return !a.mesh && !b.mesh && a.kept == b.kept && a.firstIndex + a.indexCount == b.firstIndex &&
         a.texture == b.texture && a.material == b.material && a.values == b.values && a.clip == b.clip;
}

/// Orders as the float does when compared as an unsigned number, so that a key of several parts compares in one step.
/// -0 is 0, as it is to a comparison of floats.
uint32_t OrderedBits(float value) {
  const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

void DrawList::Add(const Batch& batch, const Mat4& toWorld, int sortingOrder,
                   std::shared_ptr<const ShaderValues> values) {
  if (batch.indices.empty()) return;
  // One pass both moves the indices to where the batch's vertices go and finds whether any lacks its vertex.
  const auto first = static_cast<uint32_t>(vertices.size());
  const size_t firstIndex = indices.size();
  indices.resize(firstIndex + batch.indices.size());
  uint32_t highest = 0;
  for (size_t i = 0; i < batch.indices.size(); i++) {
    highest = std::max(highest, batch.indices[i]);
    indices[firstIndex + i] = first + batch.indices[i];
  }
  if (highest >= batch.vertices.size()) {
    indices.resize(firstIndex);
    throw std::out_of_range("A batch lacks a vertex");
  }
  blended.push_back({.order = sortingOrder,
                     .depth = depth,
                     .texture = batch.texture,
                     .material = batch.material ? batch.material : PlainMaterial(),
                     .values = std::move(values),
                     .clip = batch.clip,
                     .firstIndex = static_cast<uint32_t>(firstIndex),
                     .indexCount = static_cast<uint32_t>(batch.indices.size())});
  // Canvases and particles place their vertices in the world themselves.
  if (toWorld == Mat4(1)) {
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    return;
  }
  for (const BatchVertex& vertex : batch.vertices) {
    vertices.push_back({toWorld * Vec4(vertex.position, 1), vertex.uv, vertex.color});
  }
}

void DrawList::BeginQuads(std::shared_ptr<const Texture> texture, std::shared_ptr<Material> material,
                          std::shared_ptr<const ShaderValues> values, std::optional<Rect> clip, int sortingOrder,
                          size_t most) {
  blended.push_back({.order = sortingOrder,
                     .depth = depth,
                     .texture = std::move(texture),
                     .material = material ? std::move(material) : PlainMaterial(),
                     .values = std::move(values),
                     .clip = clip,
                     .firstIndex = static_cast<uint32_t>(indices.size())});
  quadsFrom = vertices.size();
  // Grown as push_back would grow it, so that many small runs do not each move the whole list.
  if (const size_t needed = quadsFrom + 4 * most; needed > vertices.capacity()) {
    vertices.reserve(std::max(needed, 2 * vertices.capacity()));
  }
}

void DrawList::EndQuads() {
  const size_t quads = (vertices.size() - quadsFrom) / 4;
  if (quads == 0) return blended.pop_back();
  const size_t firstIndex = indices.size();
  indices.resize(firstIndex + 6 * quads);
  uint32_t* index = indices.data() + firstIndex;
  for (auto corner = static_cast<uint32_t>(quadsFrom); corner < vertices.size(); corner += 4, index += 6) {
    index[0] = corner, index[1] = corner + 1, index[2] = corner + 2;
    index[3] = corner, index[4] = corner + 2, index[5] = corner + 3;
  }
  blended.back().indexCount = static_cast<uint32_t>(6 * quads);
}

void DrawList::Add(std::shared_ptr<const KeptBatches> kept) {
  for (const KeptBatches::Run& run : kept->Runs()) {
    blended.push_back({.order = run.sortingOrder,
                       .depth = depth,
                       .texture = run.texture,
                       .material = run.material ? run.material : PlainMaterial(),
                       .clip = run.clip,
                       .kept = kept,
                       .firstIndex = run.firstIndex,
                       .indexCount = run.indexCount});
  }
}

const std::shared_ptr<Material>& DrawList::PlainMaterial() {
  if (!plain) plain = Material::Default("Sprite");
  return plain;
}

void DrawList::Add(MeshDraw&& draw, int sortingOrder) {
  if (draw.material->GetShader().shadowVolume) {
    if (Sees(draw.bounds)) volumes.push_back(std::move(draw));
  } else if (draw.material->GetShader().blend == Shader::Blend::Solid) {
    solids.push_back(std::move(draw));
  } else if (Sees(draw.bounds)) {
    blended.push_back({.order = sortingOrder, .depth = depth, .mesh = static_cast<uint32_t>(blendedMeshes.size())});
    blendedMeshes.push_back(std::move(draw));
  }
}

void DrawList::Add(const LightPool& light) {
  if (Sees({light.position, Vec3(light.range)})) lights.push_back(light);
}

void DrawList::Restart(const View& newView, Ref<Camera> newCamera) {
  view = newView;
  frustum = Frustum(view.worldToClip);
  forward = view.Forward();
  camera = std::move(newCamera);
  atmosphere = {};
  statics.clear();
  solids.clear();
  volumes.clear();
  blended.clear();
  blendedMeshes.clear();
  lights.clear();
  poses.Clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Finish() {
  SortSolids();
  SortBlended();
}

// Near solids first, so that what they hide is never shaded.
void DrawList::SortSolids() {
  solidKeys.clear();
  // The place in the low bits: ties go by it, as in a stable sort.
  for (uint32_t place = 0; place < solids.size(); place++) {
    const float depth = Depth(solids[place].bounds.center);
    solidKeys.push_back(uint64_t{OrderedBits(depth)} << 32 | place);
  }
  if (std::ranges::is_sorted(solidKeys)) return;
  std::ranges::sort(solidKeys);
  sortedSolids.clear();
  for (const uint64_t key : solidKeys) sortedSolids.push_back(std::move(solids[static_cast<uint32_t>(key)]));
  std::swap(solids, sortedSolids);
  sortedSolids.clear();
}

// By order, then from far to near. Each entry is moved once, into its place or into the run before it that it joins.
void DrawList::SortBlended() {
  blendedKeys.clear();
  for (uint32_t place = 0; place < blended.size(); place++) {
    const Blended& item = blended[place];
    const uint64_t drawingOrder =
        uint64_t{static_cast<uint32_t>(item.order) ^ 0x80000000u} << 32 | OrderedBits(-item.depth);
    blendedKeys.push_back({drawingOrder, place});
  }
  // Left in the order in which they were added, the list's own runs have their indices in order already.
  const bool moved = !std::ranges::is_sorted(blendedKeys);
  if (moved) std::ranges::sort(blendedKeys);
  joined.clear();
  ordered.clear();
  for (const auto& [unused, place] : blendedKeys) {
    Blended& item = blended[place];
    if (moved && !item.kept && !item.mesh) {
      const auto run = std::span(indices).subspan(item.firstIndex, item.indexCount);
      item.firstIndex = static_cast<uint32_t>(ordered.size());
      ordered.insert(ordered.end(), run.begin(), run.end());
    }
    if (!joined.empty() && CanShareCall(joined.back(), item)) {
      joined.back().indexCount += item.indexCount;
    } else {
      joined.push_back(std::move(item));
    }
  }
  std::swap(blended, joined);
  if (moved) std::swap(indices, ordered);
  // The scratch keeps its memory for the next picture, but none of what this one draws.
  joined.clear();
}

}  // namespace engine
