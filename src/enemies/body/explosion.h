/*
 * Holds the authored settings of a blast, which Detonate applies around a given enemy.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace enemies {

class PluggableEnemy;

/// The blast of an enemy that bursts.
struct EnemyExplosionPara {
  static void Describe(Type<EnemyExplosionPara>& type);
  void Detonate(const PluggableEnemy& enemy) const;

  float radius = 0;
  float damage = 0;
  Ref<SceneObject> explosionFx;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  // Passed on as the attacker; an enemy hit without one is recorded as its own attacker.
  Ref<SceneObject> sender;
};

}  // namespace enemies
