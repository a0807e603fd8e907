#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

/// `b` follows `a` in the list's indices.
bool CanShareCall(const DrawList::Blended& a, const DrawList::Blended& b) {
  return !a.mesh && !b.mesh && a.firstIndex + a.indexCount == b.firstIndex && a.texture == b.texture &&
         a.material == b.material && a.values == b.values && a.clip == b.clip;
}

/// A stable sort that works each key out once and moves each entry once: entries are large, and keys take some work.
/// The scratch vectors keep their memory for the next picture. Tells whether any entry has moved.
template <class T, class Key, class KeyType = std::invoke_result_t<Key, const T&>>
bool SortBy(std::vector<T>& entries, Key key, std::vector<std::pair<KeyType, uint32_t>>& keys, std::vector<T>& sorted) {
  keys.clear();
  for (const T& entry : entries) keys.emplace_back(key(entry), static_cast<uint32_t>(keys.size()));
  if (std::ranges::is_sorted(keys)) return false;
  std::ranges::sort(keys);
  sorted.clear();
  for (const auto& [unused, index] : keys) sorted.push_back(std::move(entries[index]));
  std::swap(entries, sorted);
  sorted.clear();
  return true;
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
                          std::shared_ptr<const ShaderValues> values, std::optional<Rect> clip, int sortingOrder) {
  blended.push_back({.order = sortingOrder,
                     .depth = depth,
                     .texture = std::move(texture),
                     .material = material ? std::move(material) : PlainMaterial(),
                     .values = std::move(values),
                     .clip = clip,
                     .firstIndex = static_cast<uint32_t>(indices.size())});
}

void DrawList::EndQuads() {
  if (blended.back().indexCount == 0) blended.pop_back();
}

const std::shared_ptr<Material>& DrawList::PlainMaterial() {
  if (!plain) plain = Material::Default("Sprite");
  return plain;
}

void DrawList::Add(MeshDraw&& draw, int sortingOrder) {
  if (draw.material->GetShader().blend == Shader::Blend::Solid) {
    solids.push_back(std::move(draw));
  } else if (Sees(draw.bounds)) {
    blended.push_back({.order = sortingOrder, .depth = depth, .mesh = std::move(draw)});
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
  blended.clear();
  lights.clear();
  poses.Clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Finish() {
  // Near solids first, so that what they hide is never shaded.
  const auto nearness = [&](const MeshDraw& draw) { return Depth(draw.bounds.center); };
  SortBy(solids, nearness, solidKeys, sortedSolids);
  const auto drawingOrder = [](const Blended& item) { return std::pair(item.order, -item.depth); };
  // Left in the order in which they were added, the runs' indices are in order already.
  const bool moved = SortBy(blended, drawingOrder, blendedKeys, joined);

  joined.clear();
  ordered.clear();
  for (Blended& item : blended) {
    if (moved) {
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
