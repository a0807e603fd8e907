#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

namespace presentation {

/// Plays an effect when it is enabled, a while later, or on a call.
class ParticlePlayHelper : public Component {
 public:
  enum class PlayPoint { Enable, Delay, Event, ButtonEvent };

  static void Describe(Type<ParticlePlayHelper>& type);

  void PlayFx();

 private:
  void OnEnable() override;
  Routine PlayLater();

  PlayPoint playPoint = PlayPoint::Enable;
  Ref<ParticleSystem> fx;
  float delayTime = 0;
  /// With ButtonEvent, nothing plays while this is locked.
  Ref<Button> button;
};

/// Replays its object's effect each time it is enabled after the first, which the effect plays by itself.
class ParticlePalyOnEnable : public Component {
 public:
  static void Describe(Type<ParticlePalyOnEnable>& type);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<ParticleSystem> fx;
};

/// Runs an effect at real speed, whatever the time scale.
class ParticleRealTimeEmiter : public Component {
 public:
  static void Describe(Type<ParticleRealTimeEmiter>& type);

 private:
  void OnFrame() override;

  Ref<ParticleSystem> fx;
};

/// Multiplies the size of its effects by one random factor each time it is enabled.
class RandomSizeParticle : public Component {
 public:
  static void Describe(Type<RandomSizeParticle>& type);

 private:
  void OnEnable() override;

  Vec2 fxSizeRange{1};
  std::vector<Ref<ParticleSystem>> fxs;
  LooksStream looks;
};

}  // namespace presentation
