#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

/// A vertex as the device reads it, laid out as content/shaders/include/vertex.glsl expects.
struct PackedVertex {
  Vec3 position;
  Vec2 uv;
  Pixel color;
  uint32_t normal;
  /// For an outline, the direction shared by all vertices at this one's place; 0 otherwise.
  uint32_t outward;
  uint32_t jointAndGlow;
};

/// Throws std::out_of_range when a triangle names a vertex that the mesh lacks.
std::vector<PackedVertex> Pack(const Mesh& mesh, bool forOutline);

/// Multiplies each pixel's colour by its alpha, rounded to the nearest step, as the device takes it.
void Premultiply(std::span<Pixel> pixels);

}  // namespace engine::gl
