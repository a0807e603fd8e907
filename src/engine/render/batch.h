#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;
class Texture;

struct BatchVertex {
  bool operator==(const BatchVertex&) const = default;

  Vec3 position{};
  Vec2 uv{};
  Color color;
};

/// Unlit, blended, two-sided triangles that share a texture and a material: UI, text, sprites, particles, ribbons.
struct Batch {
  /// The corners go round the quad, either way.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  void ClearTriangles() {
    vertices.clear();
    indices.clear();
  }

  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  /// Null is plain white.
  std::shared_ptr<const Texture> texture;
  /// Null is the shader "Sprite": the texture times the vertex colour, hidden by solid things in front of it.
  std::shared_ptr<Material> material;
  /// What is outside is cut off. In the world's x and y, which on the overlay are screen pixels.
  std::optional<Rect> clip;
};

}  // namespace engine
