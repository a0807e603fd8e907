#pragma once

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace presentation {

/// The ways to start and stop an effect. Each ignores null. An effect that is already showing is sent "Init".
namespace ParticlePlayer {

/// Shows it and plays it from empty.
void PlayFx(const Ref<ParticleSystem>& fx);
/// Shows it and plays it; living particles stay.
void PlayFx(const Ref<SceneObject>& fx);
/// Empties and hides it.
void StopFx(const Ref<ParticleSystem>& fx);
void StopFx(const Ref<SceneObject>& fx);
/// These two go through the effect's ParticleSmoothStop, and do nothing without one.
void PlaySmoothFx(const Ref<ParticleSystem>& fx);
void StopSmoothFx(const Ref<ParticleSystem>& fx);

}  // namespace ParticlePlayer

}  // namespace presentation
