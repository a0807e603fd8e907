#pragma once

#include <memory>

#include "enemies/ai/state_controller.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace enemies {

/// The first state of a life, in which nothing can hurt the enemy.
class SpawnStateController : public TimelineState {
 public:
  static void Describe(Type<SpawnStateController>& type);
  FIXED_STATE_NAME("SpawnState");

  void OnEnter() override;
  void OnExit() override;

 protected:
  Ref<Renderer> meshRenderer;

 private:
  Ref<ParticleSystem> idleFx;
};

/// Spawns by taking shape out of nothing.
class DissoveInStateController : public SpawnStateController {
 public:
  static void Describe(Type<DissoveInStateController>& type);

  void OnEnter() override;
  void OnExit() override;

 private:
  std::shared_ptr<Material> originalMaterial;
  std::shared_ptr<Material> dissolveMaterial;
};

/// The same, and knows where the player is from the start.
class FixedTargetDissoveInStateController : public DissoveInStateController {
 public:
  void OnEnter() override;
};

/// Spawns small and weak. The states that let it grow size its model by its health.
class BornInitStateController : public DissoveInStateController {
 public:
  static void Describe(Type<BornInitStateController>& type);

  void OnEnter() override;
  /// One frame's worth, until it is full-grown.
  void Grow();
  void FitModelToHealth();
  float BaseHp() const { return baseHp; }

 private:
  Ref<SceneObject> growthModel;
  /// The smallest and the largest.
  Vec2 scale{1};
  float initHp = 1;
  float growthDuring = 12;
  /// Health a second, and scale a point of health, worked out at each spawn.
  float speed = 0;
  float ratio = 0;
  float baseHp = 0;
};

}  // namespace enemies
