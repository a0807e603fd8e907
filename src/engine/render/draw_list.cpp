#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

bool CanShareCall(const DrawList::Blended& a, const DrawList::Blended& b) {
  return !a.mesh && !b.mesh && a.texture == b.texture && a.material == b.material && a.values == b.values &&
         a.clip == b.clip;
}

}  // namespace

void DrawList::Add(const Batch& batch, const Mat4& toWorld, int sortingOrder,
                   std::shared_ptr<const ShaderValues> values) {
  if (batch.indices.empty()) return;
  if (std::ranges::max(batch.indices) >= batch.vertices.size()) throw std::out_of_range("A batch lacks a vertex");
  blended.push_back({.order = sortingOrder,
                     .depth = depth,
                     .texture = batch.texture,
                     .material = batch.material ? batch.material : Material::Default("Sprite"),
                     .values = std::move(values),
                     .clip = batch.clip,
                     .firstIndex = static_cast<uint32_t>(indices.size()),
                     .indexCount = static_cast<uint32_t>(batch.indices.size())});
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const uint32_t index : batch.indices) indices.push_back(first + index);
  for (const BatchVertex& vertex : batch.vertices) {
    vertices.push_back({toWorld * Vec4(vertex.position, 1), vertex.uv, vertex.color});
  }
}

void DrawList::Add(MeshDraw draw, int sortingOrder) {
  if (draw.material->GetShader().blend == Shader::Blend::Solid) {
    solids.push_back(std::move(draw));
  } else if (view.Sees(draw.bounds)) {
    blended.push_back({.order = sortingOrder, .depth = depth, .mesh = std::move(draw)});
  }
}

void DrawList::Add(const LightPool& light) {
  if (view.Sees({light.position, Vec3(light.range)})) lights.push_back(light);
}

void DrawList::Restart(const View& newView, Ref<Camera> newCamera) {
  view = newView;
  camera = std::move(newCamera);
  atmosphere = {};
  statics.clear();
  solids.clear();
  blended.clear();
  lights.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Finish() {
  // Near solids first, so that what they hide is never shaded.
  std::ranges::stable_sort(solids, {}, [&](const MeshDraw& draw) { return view.Depth(draw.bounds.center); });
  std::ranges::stable_sort(blended, {}, [](const Blended& item) { return std::pair(item.order, -item.depth); });

  std::vector<Blended> joined;
  std::vector<uint32_t> ordered;
  ordered.reserve(indices.size());
  for (Blended& item : blended) {
    const auto run = std::span(indices).subspan(item.firstIndex, item.indexCount);
    item.firstIndex = static_cast<uint32_t>(ordered.size());
    ordered.insert(ordered.end(), run.begin(), run.end());
    if (!joined.empty() && CanShareCall(joined.back(), item)) {
      joined.back().indexCount += item.indexCount;
    } else {
      joined.push_back(std::move(item));
    }
  }
  blended = std::move(joined);
  indices = std::move(ordered);
}

}  // namespace engine
