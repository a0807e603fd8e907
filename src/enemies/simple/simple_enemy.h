#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "dungeon/rooms/position_monitor_target.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"
#include "player/config/fx_play_config.h"
#include "presentation/particles/configurable_fx.h"
#include "presentation/screen/stand_still_controller.h"

namespace engine {
class Animator;
class CharacterController;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace combat {
class AttackBox;
class BuffController;
}  // namespace combat

namespace dungeon {
class DropController;
}

namespace foundation {
class SensorController;
}

namespace enemies {

class EnemyAttribute;
class EnemyInfoItem;
class FieldOfViewController;
class GoalDrivenNavController;
class IEnemyAttack;
class RandomPatrolController;

/// A melee enemy whose whole behaviour is its own fixed set of states: it waits and circles, strikes in drawn combos,
/// dashes at a far target, strikes back when it is hit, and wears a shield of tenacity. Tuned by the records below.
class SimpleEnemy : public Component,
                    public combat::IEnemy,
                    public combat::IDamageable,
                    public combat::ICreature,
                    public combat::IDynamicGroupElement,
                    public presentation::IStandStillTarget,
                    public dungeon::IPositionMonitorTarget {
 public:
  /// How long it aims before a combo, and how far it likes to stand.
  struct AttackWaitConfig {
    static void Describe(Type<AttackWaitConfig>& type);

    float prepareDuration = 0.5f;
    /// Nearer than x it stops closing in; beyond y it closes in.
    Vec2 preferDistanceRange{1.5f, 2.5f};
  };

  /// One blow of a combo, or the skill.
  struct ComboAttackConfig {
    static void Describe(Type<ComboAttackConfig>& type);

    float energy = 0;
    float duration = 0;
    Ref<combat::AttackBox> attackBox;
    /// From then on the next blow of the sequence may begin.
    float comboAnimationPoint = 0;
    Vec2 attackValidRange{};
    Curve moveCurve;
    float curveOffsetTime = 0;
    Ref<SceneObject> attackComponent;
    std::vector<presentation::GenericEffectConfig> effectConfigs;
    Ref<IEnemyAttack> attack;
  };

  struct DashAttackConfig {
    static void Describe(Type<DashAttackConfig>& type);

    float dashDistance = 0;
    float preDashDuration = 0;
    float dashDuration = 0;
    /// It dashes only at a target farther than this.
    float dashAttackDistance = 0;
    Ref<combat::AttackBox> attackBox;
    Curve moveCurve;
    Ref<ParticleSystem> preDashFx;
    Ref<ParticleSystem> dashFx;
    /// On itself, while it dashes.
    Ref<SceneObject> debuff;
  };

  struct EnemyAttackAttribute {
    static void Describe(Type<EnemyAttackAttribute>& type);

    /// Below this, waiting refills it.
    float energy = 0;
    float tenacity = 0;
    /// A frame.
    float energyRecoverSpeed = 0;
    /// The chance of striking back again after a strike back.
    float strikeBackP = 0;
    /// What each hit that it takes adds to the chance.
    float accumulateP = 0;
    Vec2 attackWaitRange{};
    float maxBattleDistance = 20;
    /// Its speed after a blow of its own lands.
    Curve attackTimeScale;
    float attackScaleDuration = 0;
    float tenacityCD = 5;
    Ref<SceneObject> shieldBreak;
    Ref<SceneObject> shieldDamaged;
    Vec3 shiledFxOffset{};
    Vec3 brokenFxOffset{};
    float currentEnergy = 0;
    float currentProbality = 0;
  };

  struct HurtConfig {
    static void Describe(Type<HurtConfig>& type);

    float duration = 0.3f;
    Curve curve;
    float distanceScale = 1;
    /// For the blow that kills it.
    float heavyScale = 1;
    bool deadKnock = false;
    float damageScale = 0;
    Vec3 direction{};
  };

  struct DeathConfig {
    static void Describe(Type<DeathConfig>& type);

    float dissolveInTime = 0.8f;
    float dissovlePoint = 0;
    std::shared_ptr<Material> dissovleMaterial;
    Ref<Renderer> meshRenderer;
    float ignoreCollision = 0;
    std::shared_ptr<Material> originalMaterial;
  };

  struct DizzyConfig {
    static void Describe(Type<DizzyConfig>& type);

    float backDuration = 0.75f;
    float preDizzyDuration = 0;
    float dizzyDuration = 2;
    Curve preCurve;
    Curve curve;
    float distanceScale = 1;
    Vec3 hurtFxOffset{};
    Ref<SceneObject> hurtFx;
  };

  struct RandomAttackSequence {
    static void Describe(Type<RandomAttackSequence>& type);

    float probabilityWeight = 1;
    std::vector<std::string> attackStateName;
    float normalizedProbability = 0;
  };

  /// What the place where it spawns adds.
  struct AdditionConfig {
    static void Describe(Type<AdditionConfig>& type);

    bool enablePatrol = false;
    /// The size of the box that it wanders in.
    Vec3 patrolBounds{6, 2, 6};
  };

  static void Describe(Type<SimpleEnemy>& type);

  int InstanceID() const override { return instanceID; }
  void SetInstanceID(int value) override { instanceID = value; }
  float HpAmount() const override;
  float HP() const override { return hp; }
  /// Its full health, which its attributes give.
  float MaxHP() const;
  void SetHP(float value) override;
  int Tenacity() const override { return exp; }
  /// Also the full strength of its shield, which the table gives as it does for the other bodies.
  void SetTenacity(int value) override;
  /// What is left of its shield, which blows wear down before they reach its health.
  float CurrentTenacity() const { return enemyAttribute.tenacity; }
  void SetAttackPoint(int value) override { attackPoint = value; }
  bool IsDead() const override { return isDead; }
  Vec3 TargetPosition() const override { return Self().Position(); }
  Vec3 TargetForward() const override { return Self().Forward(); }
  const std::string& EnemyItemID() const override { return enemyItemID; }
  void SetEnemyItemID(std::string value) override { enemyItemID = std::move(value); }
  bool ValidLockState() const override { return false; }
  SceneObject& TargetSceneObject() const override { return Self(); }
  void Init(std::shared_ptr<const data::DropConfigData> dropData) override;
  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;
  /// Health lost to poison, fire and the like, which neither the shield nor the facing stops.
  combat::DamageFeedback DecreaseHP(float damagePoint, combat::GenericAttackType type) override;
  void Kill() override;
  float StandStillTime() const override { return standStillTime; }
  dungeon::PositionMonitorTargetType MonitorType() const override { return dungeon::PositionMonitorTargetType::Enemy; }

  const HierarchicalStateMachine& Hsm() const { return hsm; }
  /// The hook of its blows: a chance of a critical hit.
  void CalculateDamage(combat::DamageArgs& args) const;
  /// The parry test of a blow that has hit `target`.
  bool CheckIfTargetDefenseAttack(const SceneObject& target);

 private:
  class PendingState;
  class SpawnState;
  class IdleState;
  class AttackWaitState;
  class PreAttackWaitState;
  class CloseTargetState;
  class MoveBackState;
  class ComboAttackState;
  class PreComboAttackState;
  class ComboAttack;
  class SkillAttackState;
  class PreDashState;
  class DashAttackState;
  class HurtState;
  class PreDizzyState;
  class DizzyBackState;
  class DizzyState;
  class DeadState;
  class Blow;
  class KnockSlide;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void NormalizeSequences();
  void ArmBoxes();
  void OnTargetInSight();
  void DecideAttackWhenPlayEnter();
  void HandleAttack();
  void DecideAttackWhenAttackByRemote();
  void DecideWillStrikeBack();
  void UpdateTenacityTimer();
  void DrawAttackSequence();
  void SwitchAttackComboState();
  void ResetAnimator() const;
  std::optional<float> SquaredDistanceToTarget() const;
  Vec3 FlatDirectionToTarget() const;
  void FaceTarget();
  void TurnToward(Vec3 direction, float share);
  void SetBodyAttack(bool on) const;
  void SetSpeed(int speed) const;
  float KnockDistance() const;
  /// From the blow that has taken its last health.
  void Die(const combat::SharedDamage& blow);

  AttackWaitConfig attackWaitConfig;
  ComboAttackConfig attackAConfig;
  ComboAttackConfig attackBConfig;
  ComboAttackConfig attackCConfig;
  DashAttackConfig dashAttackConfig;
  ComboAttackConfig skillAttackConfig;
  EnemyAttackAttribute enemyAttribute;
  HurtConfig hurtConfig;
  DeathConfig deathConfig;
  DizzyConfig dizzyConfig;
  std::vector<RandomAttackSequence> attackSequences;
  std::vector<player::FxPlayConfig> deadFx;
  Ref<EnemyAttribute> attribute;
  Ref<EnemyInfoItem> infoItem;
  Ref<FieldOfViewController> fovController;
  Ref<GoalDrivenNavController> navController;
  Ref<RandomPatrolController> patrolController;
  Ref<dungeon::DropController> dropController;
  Ref<combat::AttackBox> bodyAttackBox;
  Ref<ParticleSystem> idleFx;
  Ref<ParticleSystem> dizzyFx;
  bool enableDashAttack = false;
  float attackDecideTime = 0.25f;
  float invincibleTime = 0.5f;
  float standStillTime = 0.1f;
  float firstAttackP = 0.5f;
  float deadDuration = 1;
  float delayTime = 0.5f;
  Ref<SensorController> targetSensor;
  Ref<SensorController> attackSensor;
  AdditionConfig additionConfig;
  bool enableDebug = false;

  HierarchicalStateMachine hsm{this};
  Ref<Animator> animator;
  Ref<CharacterController> characterController;
  Ref<combat::BuffController> buffController;
  Ref<combat::IAITarget> currentTarget;
  std::shared_ptr<const data::DropConfigData> dropData;
  combat::SharedDamage killingBlow;
  float hp = 0;
  bool isDead = false;
  Vec3 startPosition{};
  Timer invincibleTimer;
  bool delayBodyAttack = false;
  Timer delayTimer;
  std::deque<std::string> currentAttackSequence;
  Ref<AttackWaitState> attackWaitState;
  Timer tenacityTimer;
  int exp = 0;
  int attackPoint = 0;
  int instanceID = kUnassignedID;
  std::string enemyItemID;
};

}  // namespace enemies
