#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "foundation/time/timer.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace foundation {
class TimeScaleController;
}

namespace presentation {

enum class EffectState { None, Playing, Stop };

/// One effect of an action, at its moment on the action's timer.
struct GenericEffectConfig {
  static void Describe(Type<GenericEffectConfig>& type);

  float playPoint = 0;
  Ref<ParticleSystem> fx;
  /// The effect takes this object's local pose.
  Ref<SceneObject> fxPivot;
  bool smoothFx = false;
  /// Leaves the effect where it started. It needs a pivot, and a ParticleDestroyer to bring it back.
  bool staticPosition = false;
  std::string cameraEffect;
  /// Although it is no loop, it is stopped with the list.
  bool manualStop = false;
  float stopPoint = 0;
  bool loopEffect = false;
  /// Slow motion that starts with it.
  Ref<TimeScaleController> timeScale;
  EffectState effectState = EffectState::None;
};

/// Runs an action's list of effects.
namespace ConfigurableFxUtility {

/// For every frame of the action.
void UpdateAttackFx(const Timer& timer, std::span<GenericEffectConfig> entries);
void UpdateAttackFx(float time, std::span<GenericEffectConfig> entries);
void PlayFx(GenericEffectConfig& entry);
/// Also readies every entry to play again.
void StopFx(std::span<GenericEffectConfig> entries);
/// Stops the loops at the head of the list, up to the first entry that is none.
void StopLoopFx(std::span<GenericEffectConfig> entries);

}  // namespace ConfigurableFxUtility

}  // namespace presentation
