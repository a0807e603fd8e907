#pragma once

#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace engine {
class ParticleSystem;
}

namespace combat {
class IBuff;
}

namespace enemies {

/// How an enemy takes a stun, a parry and blows on its tenacity.
struct DizzyConfig {
  static void Describe(Type<DizzyConfig>& type);

  float backDuration = 0.75f;
  float preDizzyDuration = 0;
  /// After a parry.
  float dizzyDuration = 2;
  Curve preCurve;
  Curve curve;
  float distanceScale = 0;
  Vec3 hurtFxOffset{};
  Ref<ParticleSystem> dizzyFx;
  Ref<SceneObject> shieldBreak;
  Ref<SceneObject> shieldDamaged;
  Vec3 shiledFxOffset{};
  Vec3 brokenFxOffset{};

  // What the last parry or stun has brought.
  Ref<SceneObject> hurtFx;
  float damagePoint = 0;
  float actualDuration = 0;
  Ref<combat::IBuff> buff;
};

/// What the last freezing hit has brought.
struct FrozenConfig {
  float duration = 0;
  Ref<combat::IBuff> buff;
};

/// How an enemy runs about in fear.
struct FearConfig {
  static void Describe(Type<FearConfig>& type);

  float duration = 0;
  float moveSpeed = 0;
  float rotateSpeed = 0;
  /// Seconds between turns.
  Vec2 randomRange{};
  Ref<ParticleSystem> fearFx;

  Vec3 direction{};
  Ref<combat::IBuff> buff;
};

}  // namespace enemies
