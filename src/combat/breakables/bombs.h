#pragma once

#include <string>
#include <vector>

#include "combat/breakables/breakable_element.h"
#include "engine/scene/layers.h"

namespace combat {

/// A bomb that a blow or the player's touch sets off after a delay. Its blast can set off others.
class BombItem : public BreakableElement {
 public:
  static void Describe(Type<BombItem>& type);

  DamageFeedback Damage(const SharedDamage& args) override;
  void EnterRoom() override;

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void SetEnablePhysic(bool flag) override;

  void Arm();
  void Explode();

  DamageArgs damage;
  LayerMask targetMask;
  float damageRadius = 0;
  std::string cameraEffect;
  float delayBombTime = 0;
  /// The parts that vanish when it is armed.
  std::vector<Ref<SceneObject>> renders;
  std::vector<std::string> targetTags;
  bool startBombAction = false;
  float bombTimer = 0;
};

/// A blast that strikes in its first frame, and stays a while for its effect.
class BombRangeDamage : public Component {
 public:
  static void Describe(Type<BombRangeDamage>& type);

  DamageArgs damage;

 private:
  void OnEnable() override { damageFlag = true; }
  void OnFrame() override;

  void Explode();

  float damageRadius = 0;
  Ref<SceneObject> hitFx;
  Ref<SceneObject> bombFx;
  float maxLifeTime = 5;
  LayerMask targetLayer;
  std::vector<std::string> damageTag;
  Ref<SceneObject> debuff;
  float timeElapsed = 0;
  bool damageFlag = false;
};

}  // namespace combat
