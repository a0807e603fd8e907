#pragma once

#include "engine/render/renderers/particle_system.h"
#include "foundation/namespaces.h"

// An enemy's template may leave out any of its effects.
namespace enemies {

inline void PlayFx(const Ref<ParticleSystem>& fx) {
  if (fx) fx->Play();
}

inline void StopFx(const Ref<ParticleSystem>& fx) {
  if (fx) fx->Stop();
}

}  // namespace enemies
