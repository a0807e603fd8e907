#pragma once

#include "combat/damage/damage_args.h"

namespace combat {
class IBuff;
}

namespace enemies {

class PluggableEnemy;

/// Takes one hit through an enemy's defences to its reaction or its death. It lives for that one call.
class HitResolver {
 public:
  HitResolver(PluggableEnemy& enemy, combat::SharedDamage hit) : enemy(enemy), hit(std::move(hit)) {}

  /// Leaves in the hit the points that it has actually taken.
  combat::DamageFeedback Resolve();

 private:
  void TurnOnAttacker();
  bool IsMereShove() const;
  void ApplyModifiers();
  bool IsShruggedOff() const;
  bool AttackerFacesEnemy() const;
  bool MeetsTenacity() const;
  void WearDownTenacity();
  void TakeHealth();
  void Die();
  void React();
  /// False when the hit is not of a kind that takes control away.
  bool LoseControl();
  void Stun();
  combat::DamageFeedback HitCorpse();

  /// A unit vector from the attacker to the enemy.
  Vec3 Direction() const;
  void NoteKnock(Vec3 direction, bool isFatal);
  Ref<combat::IBuff> AddDebuff();
  void ShowFx(const Ref<SceneObject>& fx, Vec3 localPoint) const;

  PluggableEnemy& enemy;
  const combat::SharedDamage hit;
};

}  // namespace enemies
