#include "data/models/handbook/handbook_model.h"

#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace data {

REGISTER_TYPE(HandbookModel, Component);

void HandbookModel::Describe(Type<HandbookModel>& type) { type.Fields<&HandbookModel::blackMaterial>(); }

void HandbookModel::Init() {
  configs.clear();
  for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    configs.push_back({renderer, renderer->SharedMaterial()});
  }
}

void HandbookModel::SetBlackMaterial(bool black) {
  if (configs.empty()) Init();
  for (const auto& [renderer, original] : configs) {
    if (renderer) renderer->SetSharedMaterial(black ? blackMaterial : original);
  }
}

}  // namespace data
