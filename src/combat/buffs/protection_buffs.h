#pragma once

#include "combat/buffs/buff.h"

namespace engine {
class ParticleSystem;
}

namespace combat {

/// Takes a fixed amount off every hit. Only what gets through wears it down.
class ShieldBuff : public BaseBuff {
 public:
  static constexpr char Shield[] = "ShieldBuff";

  static void Describe(Type<ShieldBuff>& type);

  std::string BuffName() const override { return Shield; }
  void OnAddBuff() override;
  void OnRemoveBuff() override;
  void CombineBuff(const IBuff& other) override;
  void ApplyDamage(float& damage);

  float defenseValue = 0;

 private:
  Ref<ParticleSystem> brokenFx;
  Ref<ParticleSystem> hitFx;
  Ref<ParticleSystem> idleFx;
  /// How long the object stays after breaking, for its effect.
  float delayKill = 0;
  float currentDefenseValue = 0;
  bool isDead = false;
};

/// Cancels every hit, and cures seals. The controller does both on seeing its name.
class InvicinbleBuff : public BaseBuff {
 public:
  static constexpr char Invicinble[] = "InvicinbleBuff";

  std::string BuffName() const override { return Invicinble; }
};

}  // namespace combat
