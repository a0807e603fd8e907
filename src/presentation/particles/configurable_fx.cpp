/*
 * Plays and stops the effects of an attack as its time passes their play and stop points. An
 * update is meant to be repeated through the attack, and `effectState` makes each entry play once:
 * None becomes Playing, and a loop past its stop point becomes Stop. Only StopFx sets an entry
 * back to None, so it has to run before the same entries can play again.
 */
#include "presentation/particles/configurable_fx.h"

#include "engine/render/renderers/particle_system.h"
#include "foundation/time/time_controller.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/motion/animation_player.h"
#include "presentation/particles/particle_lifetime.h"
#include "presentation/particles/particle_player.h"

namespace presentation {
namespace {

void StopAsConfigured(const GenericEffectConfig& entry) {
  entry.smoothFx ? ParticlePlayer::StopSmoothFx(entry.fx) : ParticlePlayer::StopFx(entry.fx);
}

void UpdateEntry(GenericEffectConfig& entry, bool playIsDue, bool stopIsDue) {
  if (entry.effectState == EffectState::None) {
    if (playIsDue) ConfigurableFxUtility::PlayFx(entry);
  } else if (entry.loopEffect && stopIsDue) {
    // Stop and not None, or the play point, already passed, would start the effect again on the
    // next update.
    entry.effectState = EffectState::Stop;
    StopAsConfigured(entry);
  }
}

void LeaveInWorld(SceneObject& effect, const Ref<SceneObject>& pivot) {
  if (const auto destroyer = effect.GetComponent<ParticleDestroyer>()) {
    destroyer->parentNode = pivot;
  } else {
    // The effect is detached all the same after this error.
    Log::Error(&effect, "Add ParticleDestroyer to this particle");
  }
  effect.SetParent(nullptr);
}

void ShowEffect(const GenericEffectConfig& entry) {
  SceneObject& effect = entry.fx->Self();
  if (entry.fxPivot) {
    // An earlier play may have left the effect without a parent. The pivot's local pose, copied
    // below, has the same meaning only under the pivot's own parent.
    if (entry.staticPosition) effect.SetParent(entry.fxPivot->Parent());
    effect.SetLocalRotation(entry.fxPivot->LocalRotation());
    effect.SetLocalPosition(entry.fxPivot->LocalPosition());
  }
  entry.smoothFx ? ParticlePlayer::PlaySmoothFx(entry.fx) : ParticlePlayer::PlayFx(entry.fx);
  if (const auto animation = effect.GetComponent<AnimationPlayer>()) animation->PlayAnimation();
  // Detaching comes last, after the pose has been taken in the pivot's space, so the effect no
  // longer follows the pivot.
  if (entry.staticPosition) LeaveInWorld(effect, entry.fxPivot);
}

}  // namespace

void GenericEffectConfig::Describe(Type<GenericEffectConfig>& type) {
  using T = GenericEffectConfig;
  type.Fields<&T::playPoint, &T::fx, &T::fxPivot, &T::smoothFx, &T::staticPosition, &T::cameraEffect, &T::manualStop,
              &T::stopPoint, &T::loopEffect, &T::timeScale>();
}

void ConfigurableFxUtility::UpdateAttackFx(const Timer& timer, std::span<GenericEffectConfig> entries) {
  for (auto& entry : entries) UpdateEntry(entry, timer.Exceed(entry.playPoint), timer.Exceed(entry.stopPoint));
}

void ConfigurableFxUtility::UpdateAttackFx(float time, std::span<GenericEffectConfig> entries) {
  // At exactly 0.5, a play point of 0.5 is due but a stop point of 0.5 is not yet.
  for (auto& entry : entries) UpdateEntry(entry, time >= entry.playPoint, time > entry.stopPoint);
}

void ConfigurableFxUtility::PlayFx(GenericEffectConfig& entry) {
  if (entry.fx) ShowEffect(entry);
  PlayCameraEffect(entry.cameraEffect);
  if (entry.timeScale) entry.timeScale->EnableTimeScale(true);
  // Set even for an entry without `fx`, or its camera effect and time scale would be started again
  // on every update.
  entry.effectState = EffectState::Playing;
}

void ConfigurableFxUtility::StopFx(std::span<GenericEffectConfig> entries) {
  for (GenericEffectConfig& entry : entries) {
    // A loop gets the plain stop here, whatever `smoothFx` says. A one-shot without `manualStop`
    // is not stopped, only made ready to play again.
    if (entry.loopEffect) {
      ParticlePlayer::StopFx(entry.fx);
    } else if (entry.manualStop) {
      StopAsConfigured(entry);
    }
    entry.effectState = EffectState::None;
  }
}

void ConfigurableFxUtility::StopLoopFx(std::span<GenericEffectConfig> entries) {
  const auto firstOneShot = std::ranges::find(entries, false, &GenericEffectConfig::loopEffect);
  StopFx({entries.begin(), firstOneShot});
}

}  // namespace presentation
