/*
 * Puts colours, gradients or materials on particles, trails and renderers. Some setters use the
 * colours that are passed in; the others ignore them and look the tag up in their own table, with
 * a default for tags that are not listed. SetColor acts at once except in AnimateMaterialColor,
 * which only stores the colour until StartEffect shows it and OnFrame fades it.
 */
#include "presentation/color/fx_color_setters.h"

#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/ribbon.h"

namespace presentation {

REGISTER_TYPE(ParticleColorSetter, Component, IColorSetter);
REGISTER_TYPE(FxStartColorSetter, ParticleColorSetter);
REGISTER_TYPE(FxStartColorConfigSetter, ParticleColorSetter);
REGISTER_TYPE(GradientColorSetter, ParticleColorSetter);
REGISTER_TYPE(GradientConfigSetter, ParticleColorSetter);
REGISTER_TYPE(TrailGradientConfigSetter, Component, IColorSetter);
REGISTER_TYPE(MaterialConfigSetter, Component, IColorSetter);
REGISTER_TYPE(AnimateMaterialColor, Component, IColorSetter);

void ParticleColorSetter::Describe(Type<ParticleColorSetter>& type) { type.Fields<&ParticleColorSetter::fxs>(); }

// With `fxs` empty, each call searches afresh and includes inactive layers, so layers added since
// the last call are coloured too.
std::vector<Ref<ParticleSystem>> ParticleColorSetter::Layers() const {
  return fxs.empty() ? GetComponentsInChildren<ParticleSystem>(Inactive::Include) : fxs;
}

void FxStartColorSetter::SetColor(Color color, Color, std::string_view) {
  for (const Ref<ParticleSystem>& fx : Layers()) fx->SetStartColor(color);
}

void FxStartColorConfigSetter::Describe(Type<FxStartColorConfigSetter>& type) {
  type.Fields<&FxStartColorConfigSetter::defaultColor, &FxStartColorConfigSetter::configs>();
}

void FxStartColorConfigSetter::SetColor(Color, Color, std::string_view colorTag) {
  for (const Ref<ParticleSystem>& fx : Layers()) fx->SetStartColor(configs.GetOr(colorTag, defaultColor));
}

void GradientColorSetter::Describe(Type<GradientColorSetter>& type) {
  type.Fields<&GradientColorSetter::gradient, &GradientColorSetter::setStartColor>();
}

// The first key takes `color` and each later one `endColor`. With keys at 0, 0.5 and 1, the end
// colour is therefore reached at 0.5 and held from there on.
void GradientColorSetter::SetColor(Color color, Color endColor, std::string_view) {
  std::vector<Gradient::Key> keys;
  for (const auto& [time, authored] : gradient.Keys()) {
    keys.push_back({time, (keys.empty() ? color : endColor).WithAlpha(authored.a)});
  }
  // The result replaces the field. Since times and alphas carry over, the next call can recolour
  // it in the same way.
  gradient = Gradient(std::move(keys));
  for (const Ref<ParticleSystem>& fx : Layers())
    setStartColor ? fx->SetStartColor(color) : fx->SetColorOverLife(gradient);
}

void GradientConfigSetter::Describe(Type<GradientConfigSetter>& type) {
  type.Fields<&GradientConfigSetter::defaultGradient, &GradientConfigSetter::configs>();
}

void GradientConfigSetter::SetColor(Color, Color, std::string_view colorTag) {
  for (const Ref<ParticleSystem>& fx : Layers()) {
    if (!fx->ColorOverLife().IsEmpty()) fx->SetColorOverLife(configs.GetOr(colorTag, defaultGradient));
  }
}

void TrailGradientConfigSetter::Describe(Type<TrailGradientConfigSetter>& type) {
  using T = TrailGradientConfigSetter;
  type.Fields<&T::defaultGradient, &T::trail, &T::configs>();
}

void TrailGradientConfigSetter::SetColor(Color, Color, std::string_view colorTag) {
  trail->SetColorGradient(configs.GetOr(colorTag, defaultGradient));
}

void MaterialConfigSetter::Describe(Type<MaterialConfigSetter>& type) {
  type.Fields<&MaterialConfigSetter::fx, &MaterialConfigSetter::defaultMaterial, &MaterialConfigSetter::configs>();
}

void MaterialConfigSetter::SetColor(Color, Color, std::string_view colorTag) {
  fx->SetSharedMaterial(configs.GetOr(colorTag, defaultMaterial));
}

void AnimateMaterialColor::Describe(Type<AnimateMaterialColor>& type) {
  using T = AnimateMaterialColor;
  type.Fields<&T::path, &T::currentRenderer, &T::length, &T::alphaCurve, &T::color>();
  type.Methods<&T::StartEffect>();
}

void AnimateMaterialColor::StartEffect() {
  // The colour shows at once with its own alpha, before the first step of the fade. A call in
  // mid-fade starts it over.
  currentRenderer->Values().SetColor(path, color);
  effectEnabled = true;
  timer = 0;
}

void AnimateMaterialColor::OnFrame() {
  if (!effectEnabled) return;
  timer += Time::Delta();
  // The curve's value replaces the colour's alpha and does not scale it. With a length of 2 and
  // the default curve, a timer of 0.5 is a quarter of the way and gives an alpha of 0.75.
  currentRenderer->Values().SetColor(path, color.WithAlpha(alphaCurve.Evaluate(InverseLerp(0, length, timer))));
  // Tested after the colour is written, so the frame that runs past `length` still sets an alpha
  // before the fade stops.
  effectEnabled = timer <= length;
}

}  // namespace presentation
