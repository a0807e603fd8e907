#include "data/models/handbook/handbook_model.h"

#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace data {

REGISTER_TYPE(HandbookModel, Component);

void HandbookModel::Describe(Type<HandbookModel>& type) { type.Fields<&HandbookModel::blackMaterial>(); }

void HandbookModel::Init() {
  configs.clear();
  sprites.clear();
  for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    configs.push_back({renderer, renderer->SharedMaterial()});
  }
  for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    sprites.push_back({renderer, renderer->GetColor()});
  }
}

void HandbookModel::SetBlackMaterial(bool black) {
  if (configs.empty() && sprites.empty()) Init();
  for (const auto& [renderer, original] : configs) {
    if (renderer) renderer->SetSharedMaterial(black ? blackMaterial : original);
  }
  for (const auto& [renderer, original] : sprites) {
    if (renderer) renderer->SetColor(black ? kBlack.WithAlpha(original.a) : original);
  }
}

}  // namespace data
