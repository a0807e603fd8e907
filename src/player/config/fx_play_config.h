#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class ParticleSystem;
}

namespace player {

/// An effect that is due at one moment of a state.
struct FxPlayConfig {
  static void Describe(Type<FxPlayConfig>& type);

  Ref<ParticleSystem> fx;
  float playPoint = 0;
  Ref<SceneObject> fxTemplate;
  Vec3 fxOffset{};

  /// Its point has come, and it has not played since `playing` was last cleared.
  bool IsDue(float elapsed) const { return !playing && elapsed >= playPoint; }
  /// The effect with its animation, and a copy of the template at the offset from `owner`.
  void Play(const SceneObject& owner);

  bool playing = false;
};

}  // namespace player
