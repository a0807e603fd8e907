#pragma once

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "foundation/namespaces.h"

namespace engine {
class AudioSource;
}

/// Changes of volume over real time, so that neither a pause nor slow motion holds them up.
namespace presentation::AudioFades {

Routine FadeIn(Ref<AudioSource> source, float duration, float volume);
/// Leaves the source stopped, at `restVolume`.
Routine FadeOut(Ref<AudioSource> source, float duration, float restVolume);
/// `to` rises from the volume that it has; `from` is left stopped and silent.
Routine CrossFade(Ref<AudioSource> from, Ref<AudioSource> to, float duration, float volume);

struct Duck {
  float outDuration = 0;
  float minVolume = 0;
  /// In game time.
  float waitTime = 0;
  float inDuration = 0;
  float volume = 1;
};
Routine FadeOutIn(Ref<AudioSource> source, Duck duck);

}  // namespace presentation::AudioFades
