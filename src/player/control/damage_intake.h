#pragma once

#include "combat/damage/damage_args.h"
#include "foundation/time/timer.h"

namespace combat {
class IBuff;
}

namespace player {

class PlayerController;

/// Decides whether a hit reaches the player, what it costs and into which state it throws them.
class DamageIntake {
 public:
  explicit DamageIntake(PlayerController& owner);

  combat::DamageFeedback Damage(const combat::SharedDamage& args);
  /// Damage over time: it knows no invincibility, and causes no flinch.
  combat::DamageFeedback DecreaseHP(float damagePoint, combat::GenericAttackType attackType);
  void RecieveCounter(const combat::SharedDamage& args) const;
  void Freeze() const;

  void SetInvincible(float duration);
  void UpdateInvincibility();

 private:
  bool Refuses(combat::DamageArgs& args) const;
  void BreakGuard(const SceneObject& attacker) const;
  bool IsImmuneTo(combat::GenericAttackType attackType) const;
  /// False for a trap that has missed.
  bool ProcessDamageDecrease(float& damagePoint, combat::GenericAttackType attackType) const;
  void ShowResistance() const;

  void TakeHit(const combat::SharedDamage& args) const;
  void LoseHealth(float damagePoint) const;
  void React(const combat::SharedDamage& args) const;
  bool ChangeToControlState(const combat::SharedDamage& args) const;
  void Stagger(const combat::DamageArgs& args) const;
  /// Asks for the state, and adds the debuff that tells its length.
  void Afflict(std::string_view stateName, combat::GenericAttackType attackType, Ref<combat::IBuff>& buff,
               float& duration) const;
  Vec3 DirectionTo(const SceneObject& other) const;

  const Ref<PlayerController> owner;
  Timer invincibleTimer;
  /// The figure is blinking.
  bool doingInvincible = false;
};

}  // namespace player
