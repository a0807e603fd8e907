#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/pooling/dynamic_group_element.h"
#include "foundation/time/timer.h"

namespace engine {
class ParticleSystem;
}

namespace dungeon {

enum class ParticleSize { Small, Medium, Huge };

/// A wisp that springs out of a fallen enemy, hangs for a moment and flies to the hero.
class SoulDropItem : public Component, public IDynamicGroupElement {
 public:
  static void Describe(Type<SoulDropItem>& type);

  void Drop(Vec3 launchVelocity, int souls);
  void SetParticleSize(ParticleSize size) const;
  void Kill() override;

 private:
  enum class MoveState { Normal, FollowTarget, Wait };

  void OnFrame() override;
  void Coast(float seconds);
  void BeginWait(Vec3 heroPosition);
  void Follow(SceneObject& hero);

  float closeSpeed = 4;
  /// The least and the most that chance adds to `closeSpeed`.
  Vec2 closeRange{};
  Curve waitSpeedCurve;
  float waitTime = 0.5f;
  float fallAcceleration = -10;
  Vec3 targetOffset{};
  /// The launch ends when it rises more slowly than this.
  float startY = 0;
  std::vector<Ref<ParticleSystem>> effects;
  /// By ParticleSize.
  std::vector<float> particleSize;

  int number = 0;
  MoveState moveState = MoveState::Normal;
  Vec3 velocity{};
  Vec3 startPosition{};
  Timer waitTimer;
  Timer followTimer;
};

}  // namespace dungeon
