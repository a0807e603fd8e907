/*
 * Turns a display model into a silhouette and back by swapping mesh materials and tinting sprites.
 * SetBlackMaterial is the entry point: it fills whichever lists are still missing, then applies
 * either the dark or the kept look to what they hold.
 */
#include "data/models/handbook/handbook_model.h"

#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace data {
namespace {

/// A renderer here draws one material, the first of its list; an empty list gives it its kind's own.
void GiveMaterials(MeshRenderer& renderer, const std::vector<std::shared_ptr<Material>>& materials) {
  renderer.SetSharedMaterial(materials.empty() ? nullptr : materials.front());
}

}  // namespace

REGISTER_TYPE(HandbookModel, Component);

void HandbookModel::MaterialConfig::Describe(Type<MaterialConfig>& type) {
  type.Fields<&MaterialConfig::meshRenderer, &MaterialConfig::originalMaterial>();
}

void HandbookModel::Describe(Type<HandbookModel>& type) {
  type.Fields<&HandbookModel::blackMaterial, &HandbookModel::configs, &HandbookModel::blackMaterials>();
}

// What the renderers wear at this moment is kept as their own look, so run it before they are
// darkened.
void HandbookModel::Init() {
  configs.clear();
  for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    MaterialConfig& config = configs.emplace_back(MaterialConfig{renderer, {renderer->SharedMaterial()}});
    blackMaterials.assign(config.originalMaterial.size(), blackMaterial);
  }
}

void HandbookModel::SetBlackMaterial(bool black) {
  if (configs.empty()) Init();
  // Colours are noted once, ahead of the first tint, so that black is not taken for an original.
  // The flag, unlike a test for an empty list, also spares an object without sprites a search on
  // every call.
  if (!spritesNoted) {
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
      sprites.push_back({renderer, renderer->GetColor()});
    }
    spritesNoted = true;
  }
  for (const MaterialConfig& config : configs) {
    if (config.meshRenderer) GiveMaterials(*config.meshRenderer, black ? blackMaterials : config.originalMaterial);
  }
  for (const auto& [renderer, original] : sprites) {
    // Alpha stays the sprite's own: one at 0.5 turns black at 0.5.
    if (renderer) renderer->SetColor(black ? kBlack.WithAlpha(original.a) : original);
  }
}

}  // namespace data
