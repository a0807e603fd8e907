#pragma once

#include "engine/render/batch.h"

namespace engine {

/// The triangles of one graphic, in its object's space.
struct MeshBuilder : Batch {
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  void AddVertex(Vec3 position, Color color, Vec2 uv = {}) { vertices.push_back({position, uv, color}); }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  /// `uvLow` belongs to the bottom left corner and `uvHigh` to the top right; the vertices go clockwise from the first.
  void AddRect(Vec2 low, Vec2 high, Color color, Vec2 uvLow = {}, Vec2 uvHigh = {}) {
    AddQuad({{low, 0}, uvLow, color}, {{low.x, high.y, 0}, {uvLow.x, uvHigh.y}, color}, {{high, 0}, uvHigh, color},
            {{high.x, low.y, 0}, {uvHigh.x, uvLow.y}, color});
  }
};

/// A component that reworks the mesh of the graphic on its object after each build.
class IMeshEffect {
 public:
  virtual ~IMeshEffect() = default;
  virtual void ModifyMesh(MeshBuilder& mesh) = 0;
};

}  // namespace engine
