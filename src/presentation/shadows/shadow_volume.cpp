#include "presentation/shadows/shadow_volume.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace presentation {
namespace {

struct Passes {
  std::vector<std::string_view> forCameraInside;
  std::vector<std::string_view> always;
};

Passes PassesOf(ShadowVolumeRenderer::Backend backend) {
  using enum ShadowVolumeRenderer::Backend;
  switch (backend) {
    case Stencil:
      return {{"StencilBackFrontAlways"}, {"StencilFrontBack"}};
    case OneSidedStencil:
      return {{"StencilBackAlways", "StencilFrontAlways"}, {"StencilFront", "StencilBack"}};
    case Alpha:
      return {{"AlphaBackAlways", "AlphaFrontAlways"}, {"AlphaFront", "AlphaBack"}};
    case AlphaWithoutBlendOp:
      return {{"AlphaBackAlways", "AlphaFrontAlwaysNoBlendOp"}, {"AlphaFront", "AlphaBackNoBlendOp"}};
  }
  return {};
}

}  // namespace

REGISTER_TYPE(ShadowVolumeRenderer, Component);
REGISTER_TYPE(ShadowVolume, Component);
REGISTER_TYPE(ShadowComponentToObject, Component);

void ShadowVolumeRenderer::Describe(Type<ShadowVolumeRenderer>& type) { type.Fields<&ShadowVolumeRenderer::backend>(); }

void ShadowVolume::Describe(Type<ShadowVolume>& type) {
  type.Fields<&ShadowVolume::shadowMesh, &ShadowVolume::isSimple, &ShadowVolume::materials>();
}

std::vector<std::shared_ptr<Material>> ShadowVolume::MaterialsFor(ShadowVolumeRenderer::Backend backend) const {
  auto [names, always] = PassesOf(backend);
  if (isSimple) names.clear();
  names.insert(names.end(), always.begin(), always.end());
  std::vector<std::shared_ptr<Material>> chosen;
  for (const std::string_view name : names) {
    if (const auto material = materials.GetOr(name)) chosen.push_back(material);
  }
  return chosen;
}

void ShadowComponentToObject::OnStart() {
  const Ref<ShadowVolumeRenderer> settings = ShadowVolumeRenderer::Existing();
  if (!settings) return;
  ShadowVolume& volume = *GetComponent<ShadowVolume>();
  const Ref<SceneObject> shadow = SceneObject::Create("Shadow", Self());
  shadow->SetLayer(Self().Layer());
  for (const auto& material : volume.MaterialsFor(settings->backend)) {
    const Ref<MeshRenderer> pass = shadow->AddComponent<MeshRenderer>();
    pass->SetMesh(volume.shadowMesh);
    pass->SetSharedMaterial(material);
  }
  volume.SetEnabled(false);
}

}  // namespace presentation
