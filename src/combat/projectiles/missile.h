#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/timeline/event_driven_controller.h"
#include "engine/core/curve.h"
#include "engine/scene/layers.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace engine {
class ParticleSystem;
}

namespace combat {

/// The dragon-kin's missile: it waits over the hero, swings along curves to its enemy and strikes it with a timeline,
/// leaving a ring of fire there. Fired at nothing, it flies ahead until it meets a wall.
class MissileProjectile : public Component, public IProjectile {
 public:
  struct AttackConfig {
    static void Describe(Type<AttackConfig>& type);

    float attackScale = 1;
    float duration = 0;
    EventDrivenController effectDriven;
  };

  static void Describe(Type<MissileProjectile>& type);

  void Init(const Ref<SceneObject>& owner, float damagePoint) override;
  /// The enemy's object, or null to fly ahead.
  void InitTarget(const Ref<SceneObject>& target);
  void ProjectFireCircle();

 private:
  class PrepareState;
  class TraceState;
  class AttackState;
  class OverState;

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override { hsm.Update(); }
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  // Called by the strike's timeline.
  void DoAttack();
  void ClearFx();
  void Kill();

  void CalculateDamage(DamageArgs& args) const;
  /// Where a missile without an enemy flies: ahead, up to the first wall.
  Vec3 RandomPoint() const;

  Vec3 offset{};
  float prepareTime = 0.4f;
  Ref<SceneObject> targetHint;
  float traceTime = 0.6f;
  Vec2 moveXOffset{};
  Curve moveXCurve;
  Curve moveYCurve;
  Vec2 moveZOffset{};
  Curve moveZCurve;
  Vec2 maxDistance{6, 8};
  Ref<SceneObject> fireProjectile;
  bool enableDebug = false;
  Ref<SceneObject> attackFx;
  Ref<ParticleSystem> missileFx;
  std::vector<std::string> wallTag;
  LayerMask wallLayer;
  AttackConfig attackConfig;
  Ref<SceneObject> target;
  Ref<SceneObject> sender;
  float recoverHp = 0;
  float damagePoint = 0;
  HierarchicalStateMachine hsm{this};
  Vec3 initPosation{};
};

}  // namespace combat
