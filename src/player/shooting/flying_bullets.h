#pragma once

#include "combat/damage/targets.h"
#include "player/shooting/bullet.h"

namespace player {

/// A trigger that flies along its forward until its time or its range is spent.
class FlyingBullet : public PlayerBullet {
 public:
  static void Describe(Type<FlyingBullet>& type);

  float moveSpeed = 0;

 protected:
  void StartFlight();
  /// A copy of the hit, with the point at which it meets that collider.
  combat::SharedDamage HitOn(const Collider& other) const;

 private:
  void OnFrame() override;
  virtual void OnRangeSpent() = 0;
  virtual void Steer() {}

  float escapedTime = 0;
  Vec3 startPosition{};
};

/// The plain bullet, which may pass through what it hurts and may home in on an enemy.
class CharacterBullet : public FlyingBullet {
 public:
  static void Describe(Type<CharacterBullet>& type);

  void Init(float damagePoint, float distance, float penetration, float tenacity, const Ref<SceneObject>& owner,
            combat::DamageCalculation CalculateFunc) override;
  /// Keeps the range, the penetration and the calculation that it has.
  void Init(const Ref<SceneObject>& owner, float damagePoint);
  void Kill() override;

  Ref<Collider> colldier;
  // Init resets neither of these.
  /// Takes the place of the return to the pool.
  Callback<void(CharacterBullet&)> RecycleAction;
  /// Chased while it is not behind the bullet.
  Ref<combat::IEnemy> target;

 private:
  void OnRangeSpent() override;
  void Steer() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  combat::DamageCalculation DamageCalculateFunc;
};

/// Explodes where it is stopped, or at the end of its range. It keeps its own penetration and is never critical.
class BoomBullet : public FlyingBullet {
 public:
  static void Describe(Type<BoomBullet>& type);

  void Init(float damagePoint, float distance, float, float tenacity, const Ref<SceneObject>& owner,
            combat::DamageCalculation) override;
  void GetFxTemplates(std::vector<Ref<SceneObject>>& templates) const override;

 private:
  void OnRangeSpent() override { Explode(nullptr); }
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void Explode(const Ref<combat::IDamageable>& spared);

  Ref<SceneObject> boomFx;
  std::string boomAudioName;
  LayerMask targetLayer;
  float damageRadius = 3;
  bool boom = false;
};

}  // namespace player
