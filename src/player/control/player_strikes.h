#pragma once

#include "combat/damage/damage_args.h"

namespace combat {
class IEnemy;
}

namespace player {

class PlayerController;

/// Works out what the player's hits deal, and what follows when one lands.
class PlayerStrikes : public Object {
 public:
  explicit PlayerStrikes(PlayerController& owner);

  // Each sets the points of a hit that is about to be delivered.
  void CalculateDamage(combat::DamageArgs& args) const;
  void CalculateAttackCDamage(combat::DamageArgs& args) const;
  void InvisibleCriticalDamage(combat::DamageArgs& args) const;
  void CalculateShootDamage(combat::DamageArgs& args) const;

  /// For each hit of a swing's main box. Tells whether it killed an enemy.
  bool OnTargetAttacked(SceneObject& target, const combat::SharedDamage& args);
  /// Stops time a little longer and shakes the camera when the hit has slain its target. Tells whether it did.
  bool MarkKill(SceneObject& target, const combat::DamageArgs& args);

 private:
  void ApplyMeleeAttributes(combat::DamageArgs& args) const;
  void RollCritical(combat::DamageArgs& args, std::string_view chanceKey, std::string_view scaleKey) const;
  void Modify(combat::DamageArgs& args, std::string_view condition) const;
  void StandStill(SceneObject& target) const;

  const Ref<PlayerController> owner;
  /// A blow that lands on the body again is no new kill.
  Ref<combat::IEnemy> markedKill;
};

}  // namespace player
