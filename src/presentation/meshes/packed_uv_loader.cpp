#include "presentation/meshes/packed_uv_loader.h"

#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/shader_values.h"
#include "engine/ui/sprites/sprite.h"

namespace presentation {

REGISTER_TYPE(PackedUVLoader, Component);

void PackedUVLoader::Describe(Type<PackedUVLoader>& type) {
  type.Fields<&PackedUVLoader::uv, &PackedUVLoader::sprite>();
}

void PackedUVLoader::OnWake() {
  MeshRenderer& renderer = *GetComponent<MeshRenderer>();
  if (sprite) {
    // The atlas's rows run down from its top, so the picture's bottom corner may have the larger v.
    uv = Rect::FromCorners(sprite->UvAt({0, 0}), sprite->UvAt({1, 1}));
    renderer.Values().SetTexture("_MainTex", sprite->GetTexture());
  }
  const auto quad = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 1), Vec2(1, 0), Vec2(0, 1)}) {
    quad->AddVertex({.position = {corner - 0.5f, 0}, .uv = uv.Min() + corner * uv.Size()});
  }
  quad->EditIndices() = {0, 1, 2, 1, 0, 3};
  quad->RecalculateNormals();
  renderer.SetMesh(quad);
}

}  // namespace presentation
