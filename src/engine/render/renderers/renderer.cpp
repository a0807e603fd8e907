/*
 * Settles what a renderer is drawn with: its own material or the default of its kind, and the
 * values that hold for it alone. Setters write into a value set that is made on first use, getters
 * look there first and then in the material, and Submit hands both to the draw list with the
 * sorting order.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

REGISTER_TYPE(Renderer, Drawable);

void Renderer::Describe(Type<Renderer>& type) {
  type.Fields<&Renderer::material>();
  type.Getters<&Renderer::Tint, &Renderer::Alpha, &Renderer::Flash, &Renderer::Dissolve, &Renderer::Glow>();
  type.Setters<&Renderer::SetTint, &Renderer::SetAlpha, &Renderer::SetFlash, &Renderer::SetDissolve,
               &Renderer::SetGlow>();
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  if (material) return material;
  // Asked for at every picture, and finding the default is a look-up by name.
  if (!fallback) fallback = Material::Default(DefaultShader());
  return fallback;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
  material = std::move(value);
  ownsMaterial = false;
}

// The flag turns true as the copy is made, so later calls return that same copy until
// SetSharedMaterial clears it.
Material& Renderer::OwnMaterial() {
  if (!std::exchange(ownsMaterial, true)) material = SharedMaterial()->Copy();
  return *material;
}

ShaderValues& Renderer::Values() {
  if (!values) values = std::make_shared<ShaderValues>();
  return *values;
}

Vec4 Renderer::ValueOf(std::string_view name) const {
  const std::optional<Vec4> own = values ? values->FindVector(name) : std::nullopt;
  return own ? *own : SharedMaterial()->GetVector(name);
}

Color Renderer::Tint() const {
  const Vec4 tint = ValueOf("_TintColor");
  return {tint.x, tint.y, tint.z, tint.w};
}

// SetAlpha comes through here with the whole colour, so from then on the material's own tint no
// longer shows through.
void Renderer::SetTint(Color value) { Values().SetColor("_TintColor", value); }

void Renderer::SetFlash(float value) { Values().SetFloat("_Flash", value); }

void Renderer::SetDissolve(float value) { Values().SetFloat("_Dissolve", value); }

void Renderer::SetGlow(float value) { Values().SetFloat("_Glow", value); }

void Renderer::Submit(DrawList& list, Batch& batch, const Mat4& toWorld) const {
  batch.material = SharedMaterial();
  list.Add(batch, toWorld, sortingOrder, values);
}

}  // namespace engine
