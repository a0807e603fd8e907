/*
 * Clips particle effects to a UI mask through their material. On start a clipper finds its mask,
 * and the manager swaps the renderer's shared material for a copy kept under the pair of mask and
 * original material. Each late frame the clipper writes the mask's rectangle into that copy, so
 * renderers with the same pair share one copy and one rectangle.
 */
#include "presentation/particles/particle_clipper.h"

#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/canvas/rect_mask.h"

namespace presentation {

REGISTER_TYPE(ParticleClipperManager, Component);

Ref<ParticleClipperManager> ParticleClipperManager::Instance() {
  const Ref<ParticleClipperManager> found = Existing();
  return found ? found : SceneObject::Create("ParticleClipperManager")->AddComponent<ParticleClipperManager>();
}

void ParticleClipperManager::RegisterClipper(const Ref<RectMask>& owner, Renderer& render) {
  const KeyPair key{owner, render.SharedMaterial()};
  auto copy = std::ranges::find(copies, key, &Copy::key);
  // The iterator is taken from the insertion, because growing the vector invalidates older ones.
  if (copy == copies.end()) copy = copies.insert(copy, {key, key.material->Copy()});
  render.SetSharedMaterial(copy->material);
}

void ParticleClipperManager::UnRegisterClipper(const Ref<RectMask>& owner, const std::shared_ptr<Material>& material) {
  std::erase_if(copies, [&](const Copy& copy) { return copy.key == KeyPair{owner, material}; });
}

REGISTER_TYPE(ParticleClipper, Component);

void ParticleClipper::Describe(Type<ParticleClipper>& type) {
  type.Fields<&ParticleClipper::overridePivot>();
  // After the canvases and scroll views have moved their masks.
  type.Order(2000);
}

void ParticleClipper::OnStart() {
  mask = (overridePivot ? *overridePivot : Self()).GetComponentInParent<RectMask>();
  if (!mask) return;
  render = GetComponent<Renderer>();
  // Read before registering, which replaces it: the original is half of the key that OnDestroy
  // needs.
  defaultMaterial = render->SharedMaterial();
  pcm = ParticleClipperManager::Instance();
  pcm->RegisterClipper(mask, *render);
  Cull();
}

void ParticleClipper::OnDestroy() {
  // Null when no mask was found, as nothing was registered then.
  if (pcm) pcm->UnRegisterClipper(mask, defaultMaterial);
}

void ParticleClipper::Cull() {
  if (!mask || !render) return;
  const Rect area = mask->GetRectTransform().BoundsIn(nullptr);
  render->SharedMaterial()->SetVector("_ClipRect", {area.Min(), area.Max()});
}

}  // namespace presentation
