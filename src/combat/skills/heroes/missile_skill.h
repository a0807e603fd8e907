#pragma once

#include "combat/skills/character_state_skill.h"
#include "engine/scene/layers.h"

namespace combat {

/// The dragon-kin's own skill: it pays health for a missile that seeks the nearest enemy.
class MissileSkill : public BaseCharacterStateSkill {
 public:
  static void Describe(Type<MissileSkill>& type);

  /// Not while the health would not cover the price.
  bool CanTakeSkill() override;
  void TakeSkill() override;
  /// Null when no enemy is in range.
  Ref<SceneObject> FindClosestTarget() const;

 private:
  Ref<SceneObject> missileTemplate;
  /// From the player's feet, in the world.
  Vec3 offset{0, 1.6f, 0};
  float skillHpCost = 8;
  float detectRange = 10;
  LayerMask targetLayer;
};

}  // namespace combat
