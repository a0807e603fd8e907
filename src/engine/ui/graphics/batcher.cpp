/*
 * Turns meshes into world space and merges them into layers that are drawn back to front. Place
 * works out the vertices and their area; Add finds a layer through LayerFor and appends the
 * triangles there. The order of Add calls is the drawing order wherever meshes overlap.
 */
#include "engine/ui/graphics/batcher.h"

#include <algorithm>
#include <limits>

namespace engine {

void PlacedMesh::Place(const Batch& mesh, const Mat4& placement, Color tint) {
  vertices.clear();
  // Inside out at first, so that the first vertex sets both corners.
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const BatchVertex& vertex : mesh.vertices) {
    Vec3 position = placement * Vec4(vertex.position, 1);
    vertices.push_back({position, vertex.uv, vertex.color * tint});
    low = glm::min(low, Vec2(position));
    high = glm::max(high, Vec2(position));
  }
  area = Rect::FromCorners(low, high);
}

// The vertices come from placed and the indices from mesh, so placed must have been made from this
// very mesh.
void Batcher::Add(const Batch& mesh, const PlacedMesh& placed, const std::optional<Rect>& clip) {
  if (mesh.indices.empty()) return;
  if (clip && !clip->Overlaps(placed.area)) return;

  Layer& layer = LayerFor(mesh, clip ? clip->Intersection(placed.area) : placed.area, clip);
  auto first = static_cast<uint32_t>(layer.batch.vertices.size());
  layer.batch.vertices.insert(layer.batch.vertices.end(), placed.vertices.begin(), placed.vertices.end());
  std::vector<uint32_t>& indices = layer.batch.indices;
  const size_t firstIndex = indices.size();
  indices.resize(firstIndex + mesh.indices.size());
  // Indices count from the layer's first vertex: behind 4 vertices, index 0 becomes 4.
  for (size_t i = 0; i < mesh.indices.size(); i++) indices[firstIndex + i] = first + mesh.indices[i];
}

Batcher::Layer& Batcher::LayerFor(const Batch& mesh, Rect area, const std::optional<Rect>& clip) {
  size_t chosen = used;
  // Goes from the front backward and keeps the earliest match it can reach. A match is noted
  // before the overlap test, as a mesh may join the layer it overlaps and is still drawn after
  // what is in it. With icons in layer 0 and captions in layer 1, a new icon joins 0, unless it
  // overlaps a caption: then the walk ends at 1 and a new layer is opened.
  for (size_t i = used; i-- > 0;) {
    const Batch& batch = layers[i].batch;
    if (batch.texture == mesh.texture && batch.material == mesh.material && batch.clip == clip) chosen = i;
    const Layer& layer = layers[i];
    if (layer.bounds.Overlaps(area) &&
        std::ranges::any_of(layer.covered, [&](const Rect& other) { return other.Overlaps(area); })) {
      break;
    }
  }
  if (chosen == used) {
    // Compares the old count, so a layer is appended only when no spare one is left from an
    // earlier picture.
    if (used++ == layers.size()) layers.emplace_back();
    Layer& fresh = layers[chosen];
    fresh.covered.clear();
    fresh.bounds = area;
    fresh.batch.ClearTriangles();
    fresh.batch.texture = mesh.texture;
    fresh.batch.material = mesh.material;
    fresh.batch.clip = clip;
  }
  layers[chosen].covered.push_back(area);
  Rect& bounds = layers[chosen].bounds;
  bounds = Rect::FromCorners(glm::min(bounds.Min(), area.Min()), glm::max(bounds.Max(), area.Max()));
  return layers[chosen];
}

}  // namespace engine
