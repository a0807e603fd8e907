/*
 * Applies a quality level to an object by swapping a renderer's material or by showing and hiding
 * parts. The base class asks for the chosen level on waking, and SetSetting in the derived classes
 * carries it out.
 */
#include "presentation/quality/graphics_settings.h"

#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"

namespace presentation {

REGISTER_TYPE(GraphicsSetting, Component, IGraphicsSetting);
REGISTER_TYPE(MaterialSetting, GraphicsSetting);
REGISTER_TYPE(ParticleSetting, GraphicsSetting);

void GraphicsSetting::Describe(Type<GraphicsSetting>& type) { type.Fields<&GraphicsSetting::autoApply>(); }

void GraphicsSetting::OnWake() {
  if (autoApply) ApplyChosenQuality(this);
}

void MaterialSetting::Describe(Type<MaterialSetting>& type) {
  type.Fields<&MaterialSetting::currentRenderer, &MaterialSetting::configs>();
}

void MaterialSetting::SetSetting(QualityLevel setting) {
  // A level that is not listed leaves the current material in place.
  if (const auto* material = configs.Find(setting)) currentRenderer->SetSharedMaterial(*material);
}

void ParticleSetting::Describe(Type<ParticleSetting>& type) { type.Fields<&ParticleSetting::configs>(); }

void ParticleSetting::SetSetting(QualityLevel setting) {
  // If Low lists A and B and High lists only B, High shows A and hides B. A level without an entry
  // shows both.
  const auto* hidden = configs.Find(setting);
  for (const auto& [level, targets] : configs) {
    for (const Ref<SceneObject>& target : targets)
      target->SetActive(!hidden || std::ranges::count(*hidden, target) == 0);
  }
}

}  // namespace presentation
