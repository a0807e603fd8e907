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

  bool playing = false;
};

}  // namespace player
