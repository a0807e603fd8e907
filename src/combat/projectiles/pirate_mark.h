#pragma once

#include "combat/damage/damage_args.h"
#include "combat/timeline/event_driven_controller.h"
#include "engine/scene/layers.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace combat {

/// The captain's mark on an enemy. It sits there for a while, and when the skill is taken again it strikes that enemy,
/// or bursts around it.
class PirateSkillProjectile : public Component {
 public:
  struct AttackConfig {
    static void Describe(Type<AttackConfig>& type);

    float duration = 0;
    EventDrivenController effectDriven;
  };

  /// A hand effect, placed beside the enemy's body.
  struct FxModelConfig {
    static void Describe(Type<FxModelConfig>& type);

    Ref<SceneObject> fx;
    float xOffset = 0;
  };

  using TargetAction = Callback<void(const Ref<SceneObject>&)>;

  static void Describe(Type<PirateSkillProjectile>& type);

  /// Marks `target` anew: its life and damage begin again.
  void InitSkill(const Ref<SceneObject>& owner, const Ref<SceneObject>& target, float damagePoint, float createBombProb,
                 TargetAction endAction, TargetAction killEnemyAction);
  void DoAttack();
  bool StartFlag() const { return startFlag; }
  float DamagePoint() const { return damagePoint; }
  const Ref<SceneObject>& Target() const { return target; }

 private:
  class IdleState;
  class SingleAttackState;
  class AreaAttackState;
  class OverState;

  void OnWake() override;
  void OnStart() override { timer = Timer(flagDuration); }
  void OnFrame() override;

  // Called by the attack timelines.
  void DoSingleAttack();
  void DoAreaAttack();
  void Kill();

  void CalculateDamage(DamageArgs& args) const;
  void Strike(SceneObject& enemy);
  void PlaceHands() const;

  float flagDuration = 20;
  DamageArgs damage;
  AttackConfig singleAttack;
  AttackConfig areaAttack;
  float detectRange = 3;
  LayerMask targetLayer;
  FxModelConfig leftHandFx;
  FxModelConfig rightHandFx;
  Ref<SceneObject> attackFx;
  Ref<SceneObject> sender;
  Ref<SceneObject> target;
  bool targetDeadFlag = false;
  float damagePoint = 0;
  TargetAction killEnemyAction;
  TargetAction endAction;
  Timer timer;
  float createBombProb = 0;
  bool startFlag = false;
  HierarchicalStateMachine hsm{this};
};

}  // namespace combat
