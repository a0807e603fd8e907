#include "engine/ui/graphics/batcher.h"

#include <algorithm>
#include <limits>

namespace engine {

void Batcher::Add(const Batch& mesh, const Mat4& placement, Color tint, const std::optional<Rect>& clip) {
  if (mesh.indices.empty()) return;
  placed.clear();
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const BatchVertex& vertex : mesh.vertices) {
    Vec3 position = placement * Vec4(vertex.position, 1);
    placed.push_back({position, vertex.uv, vertex.color * tint});
    low = glm::min(low, Vec2(position));
    high = glm::max(high, Vec2(position));
  }
  Rect area = Rect::FromCorners(low, high);
  if (clip && !clip->Overlaps(area)) return;

  Layer& layer = LayerFor(mesh, clip ? clip->Intersection(area) : area, clip);
  auto first = static_cast<uint32_t>(layer.batch.vertices.size());
  layer.batch.vertices.insert(layer.batch.vertices.end(), placed.begin(), placed.end());
  for (uint32_t index : mesh.indices) layer.batch.indices.push_back(first + index);
}

Batcher::Layer& Batcher::LayerFor(const Batch& mesh, Rect area, const std::optional<Rect>& clip) {
  size_t chosen = used;
  for (size_t i = used; i-- > 0;) {
    const Batch& batch = layers[i].batch;
    if (batch.texture == mesh.texture && batch.material == mesh.material && batch.clip == clip) chosen = i;
    if (std::ranges::any_of(layers[i].covered, [&](const Rect& other) { return other.Overlaps(area); })) break;
  }
  if (chosen == used) {
    if (used++ == layers.size()) layers.emplace_back();
    Layer& fresh = layers[chosen];
    fresh.covered.clear();
    fresh.batch.ClearTriangles();
    fresh.batch.texture = mesh.texture;
    fresh.batch.material = mesh.material;
    fresh.batch.clip = clip;
  }
  layers[chosen].covered.push_back(area);
  return layers[chosen];
}

}  // namespace engine
