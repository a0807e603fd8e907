/*
 * Starts and stops effects by switching their objects on and off and driving the particle system.
 * Each start first reinitializes an effect that is already showing; the smooth pair then leaves
 * the rest to ParticleSmoothStop.
 */
#include "presentation/particles/particle_player.h"

#include "engine/render/lights.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_lifetime.h"

namespace presentation {
namespace {

void Reinitialize(SceneObject& fx) {
  // Callers must come here before they switch the object on, or a hidden effect would pass this
  // test too and be sent the message.
  if (!fx.IsActiveInHierarchy()) return;
  fx.SendMessage("Init");
  for (const Ref<PointLight>& light : fx.GetComponentsInChildren<PointLight>()) light->RestartFade();
}

}  // namespace

void ParticlePlayer::PlayFx(const Ref<ParticleSystem>& fx) {
  if (!fx) return;
  Reinitialize(fx->Self());
  fx->Self().SetActive(true);
  fx->Clear();
  fx->Play();
}

void ParticlePlayer::PlayFx(const Ref<SceneObject>& fx) {
  if (!fx) return;
  Reinitialize(*fx);
  fx->SetActive(true);
  // Without a particle system on the object itself, showing it is all that happens.
  if (const Ref<ParticleSystem> system = fx->GetComponent<ParticleSystem>()) system->Play();
}

void ParticlePlayer::StopFx(const Ref<ParticleSystem>& fx) {
  if (fx) StopFx(Ref(&fx->Self()));
}

// A particle system stops and empties itself when its object is switched off.
void ParticlePlayer::StopFx(const Ref<SceneObject>& fx) {
  if (fx) fx->SetActive(false);
}

void ParticlePlayer::PlaySmoothFx(const Ref<ParticleSystem>& fx) {
  if (!fx) return;
  Reinitialize(fx->Self());
  if (const auto smooth = fx->GetComponent<ParticleSmoothStop>()) smooth->Play();
}

void ParticlePlayer::StopSmoothFx(const Ref<ParticleSystem>& fx) {
  if (const auto smooth = fx ? fx->GetComponent<ParticleSmoothStop>() : nullptr) smooth->Stop();
}

}  // namespace presentation
