#pragma once

#include <string>

#include "combat/buffs/buff.h"
#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"

namespace engine {
class ParticleSystem;
}
namespace player {
enum class SealType;
}

namespace combat {

/// Damage over time. Its kinds differ in name alone, so that they stack with each other.
class BleedingDebuff : public BaseBuff, public IProjectile {
 public:
  enum class SenderType { None, Gpe, Enemy };

  static void Describe(Type<BleedingDebuff>& type);

  std::string BuffName() const override { return ClassName(); }
  void CombineBuff(const IBuff& other) override { Refresh(other); }
  /// Notes whom to blame, and keeps its own points.
  void Init(const Ref<SceneObject>& owner, float) override;

  /// Seconds between ticks.
  float damageTime = 0;
  float damagePoint = 0;

 private:
  void OnUpdate() override;
  void ReportHurt() const;

  GenericAttackType attackType = GenericAttackType::None;
  float damageTimer = 0;
  SenderType sender = SenderType::None;
};

class PoisonDebuff : public BleedingDebuff {};
class CurseDebuff : public BleedingDebuff {};
class FireDebuff : public BleedingDebuff {};

/// Takes some of the player's controls away.
class SealDebuff : public BaseBuff {
 public:
  static void Describe(Type<SealDebuff>& type);

  std::string BuffName() const override { return sealName; }
  bool IsDebuff() const override { return true; }
  void OnAddBuff() override { Seal(true); }
  void OnRemoveBuff() override;
  void CombineBuff(const IBuff& other) override { Refresh(other); }

 private:
  void Seal(bool sealed) const;

  std::string sealName;
  player::SealType sealType{};
};

/// Only shows a state, such as being dazed, that the character keeps itself.
class StateDebuff : public BaseBuff {
 public:
  static void Describe(Type<StateDebuff>& type);

  std::string BuffName() const override { return buffName; }
  void OnAddBuff() override;
  void CombineBuff(const IBuff& other) override;
  /// The first effect on or below its object, unless one is named.
  Ref<ParticleSystem> Fx() const;

 private:
  std::string buffName;
  Ref<ParticleSystem> fx;
};

}  // namespace combat
