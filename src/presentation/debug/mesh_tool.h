#pragma once

#include <vector>

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/ribbon.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Sculpts meshes in a running scene: the pointer or Space raises the vertices about the point that the main camera
/// looks at, and the same with Shift lowers them.
class MeshTool : public Component {
 public:
  enum class ExtrudeMethod { Vertical, MeshNormal };

  static void Describe(Type<MeshTool>& type);

  /// How much a vertex at `distance` from the point moves in one second, before the power.
  static float Weight(float distance, float radius);

 private:
  void OnFrame() override;
  void Sculpt(Vec3 point, Vec3 normal, float direction);

  std::vector<Ref<MeshRenderer>> m_Filters;
  float m_Radius = 1.5f;
  float m_Power = 2.0f;
  ExtrudeMethod m_Method = ExtrudeMethod::Vertical;
  /// Shows the ray, if there is one.
  Ref<LineRenderer> rayLine;
};

}  // namespace presentation
