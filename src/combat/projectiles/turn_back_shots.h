#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "engine/core/curve.h"
#include "foundation/time/timer.h"

namespace combat {

/// An enemy's shot that ends at its first contact, unless the player's shield sends it back to daze enemies.
class TurnBackShot : public PooledProjectile {
 public:
  enum class MoveState { Forward, Reverse, PreReverse };

  static void Describe(Type<TurnBackShot>& type);

  /// With 0 points it keeps its own.
  void Init(const Ref<SceneObject>& owner, float damagePoint) override;
  void InitInstance() override;

  DamageArgs damage;

 protected:
  /// The enemy is not dazed, and the player's shield does not turn it.
  bool ignoreCounterAttack = false;
  bool enableDebug = false;
  Ref<SceneObject> hitFx;
  Ref<SceneObject> groundHitFx;

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  virtual void FlyForward() = 0;
  virtual Vec3 ReturnDirection() const = 0;
  /// Whether a block that fails to turn it costs the player its damage anyway.
  virtual bool PiercesPoorBlock() const = 0;
  /// Whether a message without a sender names the shot itself.
  virtual bool SignsItsHits() const { return true; }
  /// The effect of its end on what it met; the ground's own is for the ground and the walls.
  virtual Ref<SceneObject> EndFx(const SceneObject& met) const;

  /// True when the hit has turned it back.
  bool HitPlayer(IDamageable& receiver, SceneObject& hero);
  void TurnBack(SceneObject& hero);
  void StepPreReverse();

  std::vector<std::string> targetTag;
  std::vector<std::string> reverseTarget;
  float reverseVelocity = 4;
  float maxLifeTime = 5;
  /// How far it has recoiled, over the `preDizzyDuration` before it flies back.
  Curve preDizzyCurve;
  float preDizzyDuration = 0;
  /// When, in that recoil, the shield's effect plays.
  float dizzyHitPoint = 0;

  MoveState moveState = MoveState::Forward;
  float lifeTimer = 0;
  Timer timer;
  float previousDistance = 0;
  /// Until it has played.
  Ref<SceneObject> dizzyHitFx;
};

/// Flies straight.
class LinearBullet : public TurnBackShot {
 public:
  static void Describe(Type<LinearBullet>& type);

 private:
  void FlyForward() override { Self().Translate(Self().Forward() * (velocity * Time::Delta())); }
  Vec3 ReturnDirection() const override { return -Self().Forward(); }
  bool PiercesPoorBlock() const override { return true; }

  float velocity = 0;
};

/// Flies in an arc, and back in a straight line to where it was thrown.
class BallisticProjectile : public TurnBackShot {
 public:
  void Launch(Vec3 start, Vec3 target, float fallAcceleration, float angle);

 private:
  void FlyForward() override;
  Vec3 ReturnDirection() const override { return Normalized(startPosition - Self().Position()); }
  bool PiercesPoorBlock() const override { return false; }
  /// Its thrower is not named: a hit comes from whoever its template names, or from nobody.
  bool SignsItsHits() const override { return false; }
  /// A wall takes the plain hit effect: only the ground shows where it landed.
  Ref<SceneObject> EndFx(const SceneObject& met) const override;

  Vec3 velocity{};
  Vec3 acceleration{};
  Vec3 startPosition{};
};

}  // namespace combat
