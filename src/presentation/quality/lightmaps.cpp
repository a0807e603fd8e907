/*
 * Feeds baked or painted light to shaders as a sprite's texture and its corners.
 * CustomLightmapController writes to shared materials while it is enabled, whereas
 * TemplateLightmapData writes once, on waking, to each renderer's own values. The latter passes
 * its maps through SceneLightmaps first, so templates with the same colour map share one entry.
 */
#include "presentation/quality/lightmaps.h"

#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/sprites/sprite.h"

namespace presentation {
namespace {

void SetLightPicture(ShaderValues& values, const Sprite& picture) {
  values.SetTexture("_CustomLightmap", picture.GetTexture());
  // Both corners are given because the sprite may cover just a part of its texture.
  values.SetVector("_LightmapCorners", {picture.UvAt({0, 0}), picture.UvAt({1, 1})});
}

}  // namespace

REGISTER_TYPE(CustomLightmapController, Component);

void CustomLightmapController::Describe(Type<CustomLightmapController>& type) {
  using T = CustomLightmapController;
  type.Fields<&T::pivot, &T::texture, &T::width, &T::height>();
}

void CustomLightmapController::Switch(bool on) {
  if (!texture || !pivot) return;
  // Switching off also visits inactive renderers, since objects below may already be off when this
  // one is disabled, and their materials still need resetting.
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(on ? Inactive::Skip : Inactive::Include)) {
    Material& material = *renderer->SharedMaterial();
    material.SetKeyword("CUSTOM_LIGHTMAP_ON", on);
    material.SetKeyword("CUSTOM_LIGHTMAP_OFF", !on);
    if (!on) continue;
    SetLightPicture(material, *texture);
    // Taken once, on enabling; a pivot that moves later is not followed.
    material.SetVector("_LightLocalPos", {pivot->Position(), 0});
    material.SetFloat("_LightWidth", width);
    material.SetFloat("_LightHeight", height);
  }
}

REGISTER_TYPE(SceneLightmaps, Component);

Ref<SceneLightmaps> SceneLightmaps::Instance() {
  const Ref<SceneLightmaps> found = Existing();
  return found ? found : SceneObject::Create("SceneLightmaps")->AddComponent<SceneLightmaps>();
}

const SceneLightmaps::Lightmap& SceneLightmaps::Merge(const Lightmap& lightmap) {
  // Colour alone decides a match, so the direction map of a later duplicate is dropped.
  const auto listed = std::ranges::find(lightmaps, lightmap.color, &Lightmap::color);
  return listed != lightmaps.end() ? *listed : lightmaps.emplace_back(lightmap);
}

REGISTER_TYPE(TemplateLightmapData, Component);

void TemplateLightmapData::RendererInfo::Describe(Type<RendererInfo>& type) {
  type.Fields<&RendererInfo::renderer, &RendererInfo::lightmapIndex, &RendererInfo::lightmapOffsetScale>();
}

void TemplateLightmapData::Describe(Type<TemplateLightmapData>& type) {
  using T = TemplateLightmapData;
  type.Fields<&T::rendererInfos, &T::localLightmaps, &T::localLightmapsNear>();
}

void TemplateLightmapData::OnWake() {
  if (rendererInfos.empty()) return;
  for (int index = 0; index < std::ssize(localLightmaps); ++index) {
    // With three colour maps and two directional ones, the third gets a null direction.
    const auto direction = index < std::ssize(localLightmapsNear) ? localLightmapsNear[index] : nullptr;
    // The reference points into a growing vector, so it must not be kept beyond the next Merge.
    const auto& lightmap = SceneLightmaps::Instance()->Merge({localLightmaps[index], direction});
    for (const RendererInfo& info : rendererInfos) {
      // The index counts within this template's own list, not within the scene's merged table.
      if (!info.renderer || info.lightmapIndex != index || !lightmap.color) continue;
      ShaderValues& values = info.renderer->Values();
      values.SetKeyword("LIGHTMAP_ON", true);
      values.SetVector("_LightmapScaleOffset", info.lightmapOffsetScale);
      SetLightPicture(values, *lightmap.color);
    }
  }
}

}  // namespace presentation
