#pragma once

#include <string>

#include "combat/characteristics/characteristic_support.h"

namespace combat {

/// The base of the characteristics that heal their holder again and again, each time after a wait.
class RecoveryCharacteristic : public EffectCharacteristic {
 public:
  static void Describe(Type<RecoveryCharacteristic>& type);

  void Release(SceneObject& owner) override;

 protected:
  void StartRecovery(const Ref<player::PlayerController>& hero, float interval);
  void StopRecovery();

  std::string valueName;

 private:
  Routine Recover(Ref<player::PlayerController> hero, float interval);

  RoutineHandle routine;
};

/// Heals the holder every few seconds, for as long as it is held.
class RecoverHealthyPoint : public RecoveryCharacteristic {
 public:
  static void Describe(Type<RecoverHealthyPoint>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  float recoverInverval = 5;
};

/// Heals the holder every few seconds while its health is low.
class LowHpRecoverHp : public RecoveryCharacteristic {
 public:
  static void Describe(Type<LowHpRecoverHp>& type);

  /// Tells whether the healing started or stopped.
  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string durationName;
  float hpPercentage = 0.3f;
  bool applied = false;
  float recoverInverval = 0;
};

/// Every heal of the holder also gives energy back; the effect shows a moment after the last heal.
class RecoverHpToMagicPoint : public EffectCharacteristic {
 public:
  static void Describe(Type<RecoverHpToMagicPoint>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Release(SceneObject& owner) override;

 private:
  Routine PlayLater(Ref<SceneObject> owner);

  std::string recoverValueName;
  float delayTime = 1;
  RoutineHandle pending;
};

}  // namespace combat
