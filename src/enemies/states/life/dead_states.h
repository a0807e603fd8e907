#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/ai/state_controller.h"
#include "enemies/body/explosion.h"
#include "player/config/fx_play_config.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace enemies {

/// Something that a death does once, however often a knocked corpse comes back to its state.
class OncePerLife {
 public:
  /// True the first time in each life.
  bool Claim(const PluggableEnemy& enemy);

 private:
  int claimedLife = -1;
};

/// Counts the kill, drops the loot, and through its time-over hands the body back.
class DeadStateController : public TimelineState {
 public:
  static void Describe(Type<DeadStateController>& type);
  FIXED_STATE_NAME("DeadState");

  void OnEnter() override;

 protected:
  void Act() override;

 protected:
  float dropPoint = 0;

 private:
  void CancelRoutines();
  void PlayDueFx();
  /// For the timeline.
  void DoExplosion() { explosion.Detonate(Owner()); }

  /// Seconds until others can walk through it.
  float ignoreCollision = 0;
  std::vector<player::FxPlayConfig> deadFx;
  Ref<ParticleSystem> idleFx;
  std::vector<Ref<SceneObject>> routineTask;
  EnemyExplosionPara explosion;
  OncePerLife count;
  OncePerLife drop;
};

/// A death under another name, for an enemy's `overrideDeadState`.
class DeadCustomStateController : public DeadStateController {
 public:
  static void Describe(Type<DeadCustomStateController>& type);
  const std::string& Name() const override { return stateName; }

 private:
  std::string stateName;
};

/// A death after which the body burns away.
class DissovleDeadStateController : public DeadStateController {
 public:
  static void Describe(Type<DissovleDeadStateController>& type);
  void OnEnter() override;

 protected:
  float dissovlePoint = 0;

 private:
  void Act() override;

  std::shared_ptr<Material> dissovleMaterial;
  Ref<Renderer> meshRenderer;
  bool materialChanged = false;
};

/// A death that leaves a row of other enemies behind.
class BoomDeadStateController : public DeadStateController {
 public:
  struct SpawnEnemyConfig {
    static void Describe(Type<SpawnEnemyConfig>& type);

    std::string type;
    Ref<SceneObject> transform;
  };

  static void Describe(Type<BoomDeadStateController>& type);
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Split();

  float disableModelPoint = 0;
  float spawnDistance = 2;
  std::vector<SpawnEnemyConfig> spawnConfigs;
  /// Each appears at its own `transform` rather than in the row.
  bool useCustomTransform = false;
  bool modelDisabled = false;
  OncePerLife split;
};

/// The same as a state that an enemy enters of its own accord.
class SummonStateController : public BoomDeadStateController {
 public:
  FIXED_STATE_NAME("SummonState");
};

}  // namespace enemies
