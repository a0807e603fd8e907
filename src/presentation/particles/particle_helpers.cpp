/*
 * Small components that start, stop, step or scale particle effects when their object is enabled
 * or a frame passes. The two that play go through ParticlePlayer, which ignores a null effect, and
 * they run after the effects themselves so that these are already on.
 */
#include "presentation/particles/particle_helpers.h"

#include "engine/render/renderers/particle_system.h"
#include "engine/ui/controls/button.h"
#include "presentation/particles/particle_player.h"

namespace presentation {

namespace {

/// An effect's own order is 1000.
constexpr int kAfterEffects = 1001;

}  // namespace

REGISTER_TYPE(ParticlePlayHelper, Component);

void ParticlePlayHelper::Describe(Type<ParticlePlayHelper>& type) {
  using T = ParticlePlayHelper;
  type.Fields<&T::playPoint, &T::fx, &T::delayTime, &T::button>();
  type.Methods<&T::PlayFx>();
  // Enabled after the effects, which would otherwise not be on yet when they are played.
  type.Order(kAfterEffects);
}

void ParticlePlayHelper::PlayFx() {
  // Only a locked button under ButtonEvent blocks the effect; without a button it plays.
  if (playPoint == PlayPoint::ButtonEvent && button && !button->Interactable()) return;
  ParticlePlayer::PlayFx(fx);
}

void ParticlePlayHelper::OnEnable() {
  if (playPoint == PlayPoint::Enable) PlayFx();
  if (playPoint != PlayPoint::Delay) return;
  // Enabling again restarts the wait, so two delayed plays never overlap.
  StopAllRoutines();
  StartRoutine(PlayLater());
}

Routine ParticlePlayHelper::PlayLater() {
  co_await Seconds(delayTime);
  PlayFx();
}

REGISTER_TYPE(ParticlePalyOnEnable, Component);

void ParticlePalyOnEnable::Describe(Type<ParticlePalyOnEnable>& type) { type.Order(kAfterEffects); }

void ParticlePalyOnEnable::OnStart() { fx = GetComponent<ParticleSystem>(); }

// On the first enable the reference is still null, since OnStart has not filled it, and the call
// does nothing.
void ParticlePalyOnEnable::OnEnable() { ParticlePlayer::PlayFx(fx); }

void ParticlePalyOnEnable::OnDisable() { ParticlePlayer::StopFx(fx); }

REGISTER_TYPE(ParticleRealTimeEmiter, Component);

void ParticleRealTimeEmiter::Describe(Type<ParticleRealTimeEmiter>& type) {
  type.Fields<&ParticleRealTimeEmiter::fx>();
  type.MainField<&ParticleRealTimeEmiter::fx>();
}

void ParticleRealTimeEmiter::OnFrame() {
  if (fx) fx->Step(Time::UnscaledDelta());
}

REGISTER_TYPE(RandomSizeParticle, Component);

void RandomSizeParticle::Describe(Type<RandomSizeParticle>& type) {
  type.Fields<&RandomSizeParticle::fxSizeRange, &RandomSizeParticle::fxs>();
}

void RandomSizeParticle::OnEnable() {
  // Drawn once, before the loop, so the effects keep their proportions: a factor of 1.5 turns
  // multipliers of 1 and 2 into 1.5 and 3.
  const float factor = looks.At(Self().Position()).Range(fxSizeRange.x, fxSizeRange.y);
  for (const Ref<ParticleSystem>& fx : fxs) fx->SetStartSizeMultiplier(fx->StartSizeMultiplier() * factor);
}

}  // namespace presentation
