#pragma once

#include <string>
#include <vector>

#include "combat/damage/spawned.h"
#include "combat/projectiles/turn_back_shots.h"
#include "enemies/ai/composite_states.h"
#include "enemies/body/pluggable_enemy.h"

namespace engine {
class ParticleSystem;
}

namespace bosses {

class BossMirrorImageStateController;

/// Fans of shots at the target, volley after volley after a charge, each announced along its lines. The boss's
/// tenacity is full as it begins, and breaking it stuns the boss out of the barrage. A mirror image runs one too.
class BarrageAttackStateController : public enemies::CompositeMonoState {
 public:
  FIXED_STATE_NAME("BarrageAttackState");

  static void Describe(Type<BarrageAttackStateController>& type);

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  /// For an attacker that is no enemy body: it then names itself with SetAttackOwner.
  void InitStateWithoutBody(HierarchicalStateMachine& machine);
  void SetAttackOwner(const Ref<enemies::IBarrageAttackOwner>& attacker) { barrageAttackOwner = attacker; }
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  int CurrentBulletCount() const { return currentBulletCount; }
  /// The lines of the current volley.
  std::vector<Vec3> ShotLines() const;

 private:
  class ChargeState;
  class PrepareState;
  class AttackState;

  void OnCheckContent() override;

  void BuildPhases(HierarchicalStateMachine& machine);
  void AimShotLines();
  void ShowHints() const;
  void FireVolley() const;
  void SetHandFx(bool play) const;
  void AlignHandFx() const;
  Vec3 ShotPoint(Vec3 line, float distance) const;

  /// By stage.
  std::vector<int> bulletCount;
  /// Degrees between neighbouring lines.
  float angle = 0;
  float chargeDuration = 0;
  /// The hints' time before each volley.
  float prepareDuration = 0;
  float attackInterval = 0;
  float shootPointDistance = 0.5f;
  float hintDistance = 2;
  Vec3 shootOffset{};
  Ref<SceneObject> bulletTemplate;
  Ref<SceneObject> hintTemplate;
  int maxBulletCount = 0;
  int preloadCount = 0;
  std::vector<Ref<engine::ParticleSystem>> handFx;
  /// Whose images go when this barrage ends.
  Ref<BossMirrorImageStateController> mirrorImageAttack;
  std::string audioName;

  std::vector<Vec3> shootPointsDirection;
  int currentBulletCount = 0;
  Ref<enemies::IBarrageAttackOwner> barrageAttackOwner;
};

/// A barrage's shot, which goes with whoever fired it when that one dies.
class BarrageBullet : public combat::LinearBullet {
 public:
  void Init(const Ref<SceneObject>& owner, float damagePoint) override;
  void Kill() override;

 private:
  Ref<combat::IDynamicController> summoner;
};

}  // namespace bosses
