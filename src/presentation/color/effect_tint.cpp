/*
 * Recolours an effect's particles and sprites once, on waking, by putting each authored colour
 * through one blend that depends on its saturation; point lights take the tint outright.
 */
#include "presentation/color/effect_tint.h"

#include "engine/render/lights.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace presentation {

REGISTER_TYPE(EffectTint, Component);

void EffectTint::Describe(Type<EffectTint>& type) {
  type.Fields<&EffectTint::color>();
  type.MainField<&EffectTint::color>();
}

void EffectTint::OnWake() {
  for (const Ref<ParticleSystem>& layer : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    std::vector<Gradient::Key> keys = layer->ColorOverLife().Keys();
    for (Gradient::Key& key : keys) key.color = Tinted(key.color);
    layer->SetColorOverLife(Gradient(std::move(keys)));
    layer->SetStartColor(Tinted(layer->StartColor()));
  }
  for (const auto& mark : GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
    mark->SetColor(Tinted(mark->GetColor()));
  for (const auto& light : GetComponentsInChildren<PointLight>(Inactive::Include)) light->SetColor(color);
}

// The largest channel serves as brightness and is multiplied back in after the blend. Authored (1,
// 0.65, 0.65) has saturation 0.35, half of 0.7, so a tint of (0, 0, 1) gives (0.5, 0.5, 1).
Color EffectTint::Tinted(Color authored) const {
  constexpr float kFullSaturation = 0.7f;
  const auto [low, high] = std::minmax({authored.r, authored.g, authored.b});
  // Black would divide by zero, so it counts as unsaturated.
  const float saturation = high > 0 ? 1 - low / high : 0;
  return Lerp(kWhite, color, saturation / kFullSaturation) * Color{high, high, high, authored.a};
}

}  // namespace presentation
