#pragma once

#include <vector>

#include "combat/attacks/attack_box.h"
#include "combat/damage/spawned.h"

namespace combat {

/// Hits whatever is inside at every physics step, through walls. The victim's invincibility spaces the hits.
class ContinousAttackBox : public AttackBox {
 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Stay; }
  /// An entry is no hit of its own here, as it is for the box it derives from: the steps inside are.
  void OnTriggerEnter(Collider&) override {}
  void OnTriggerStay(Collider& other) override;

  virtual bool IsDue() { return true; }
};

/// Hits one of those inside whenever its timer has run down, which it does faster the more there are.
class ContinousIntervalAttackBox : public ContinousAttackBox {
 public:
  static void Describe(Type<ContinousIntervalAttackBox>& type);

  float interval = 0.33f;

 private:
  void OnEnable() override;
  bool IsDue() override;

  float intervalTimer = 0;
};

/// Hits on entry, but not again until an interval has passed.
class AttackBoxIntervalDamage : public AttackBox {
 public:
  enum class IntervalMode {
    /// Each target has its own cool-down.
    Single,
    /// Only in the frame in which a shared timer wraps.
    Globla,
  };

  static void Describe(Type<AttackBoxIntervalDamage>& type);

  void InitInterval(float value) { interval = value; }

 private:
  struct DamageObject {
    Ref<IDamageable> damageObject;
    float timer = 0;
  };

  void OnFrame() override;
  void OnDisable() override { damageObjects.clear(); }
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  bool TryStartCoolDown(const Ref<IDamageable>& receiver);

  IntervalMode mode = IntervalMode::Single;
  float interval = 0;
  std::vector<DamageObject> damageObjects;
  float timer = 0;
};

/// Hits only within a slice of a ring around it.
class SectorAttackBox : public AttackBox {
 public:
  static void Describe(Type<SectorAttackBox>& type);

  bool CheckTargetValid(Collider& other) const override;

  /// Half of the opening.
  float maxAngle = 0;
  float minDistance = 0;
  float maxDistance = 0;
};

/// A hit that stands on its own, and is live for a part of its short life.
class CreatedAttackBox : public PooledProjectile {
 public:
  static void Describe(Type<CreatedAttackBox>& type);

  void Init(const Ref<SceneObject>& owner, float damagePoint) override;
  void InitInstance() override;

 private:
  void OnWake() override;
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  float during = 0;
  /// When the collider comes on and goes off.
  Vec2 attackDuring{};
  Ref<Collider> box;
  std::vector<std::string> targetTag;
  DamageArgs damage;
  float timer = 0;
};

}  // namespace combat
