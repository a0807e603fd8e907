#pragma once

#include <string>
#include <vector>

#include "combat/buffs/buff.h"
#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"

namespace engine {
class BoxCollider;
}
namespace foundation {
class SensorController;
}

namespace combat {

/// An aura that hits whatever stays in its trigger. The victim's invincibility spaces the hits.
class ContinousAttackBuff : public BaseBuff, public IDynamicGroupElement {
 public:
  static void Describe(Type<ContinousAttackBuff>& type);

  std::string BuffName() const override { return "ContinousAttackDebuff"; }
  bool SurpportCombine() const override { return false; }
  void Kill() override { Destroy(Self()); }

  DamageArgs damage;

 protected:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Stay; }
  void OnTriggerStay(Collider& other) override;

 private:
  std::vector<std::string> targetTag;
  Ref<SceneObject> fxTemplate;
};

/// A harmful trail from where it was attached to where its owner is at each UpdateAction.
class PoisonAttackBuff : public ContinousAttackBuff {
 public:
  static void Describe(Type<PoisonAttackBuff>& type);

  std::string BuffName() const override { return "PoisonAttackBuff"; }
  void OnAddBuff() override;
  void OnRemoveBuff() override;
  void UpdateAction() override { StretchTo(Self().Position()); }

 private:
  void OnDisable() override;
  void StretchTo(Vec3 point);

  Ref<BoxCollider> attackCollider;
  Ref<SensorController> sensor;
  Vec3 startPosition{};
};

}  // namespace combat
