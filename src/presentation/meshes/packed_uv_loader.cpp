#include "presentation/meshes/packed_uv_loader.h"

#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace presentation {

REGISTER_TYPE(PackedUVLoader, Component);

void PackedUVLoader::Describe(Type<PackedUVLoader>& type) { type.Fields<&PackedUVLoader::uv>(); }

void PackedUVLoader::OnWake() {
  const auto quad = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 1), Vec2(1, 0), Vec2(0, 1)}) {
    quad->AddVertex({.position = {corner - 0.5f, 0}, .uv = uv.Min() + corner * uv.Size()});
  }
  quad->EditIndices() = {0, 1, 2, 1, 0, 3};
  quad->RecalculateNormals();
  GetComponent<MeshRenderer>()->SetMesh(quad);
}

}  // namespace presentation
