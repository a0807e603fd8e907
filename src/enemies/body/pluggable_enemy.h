#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "dungeon/rooms/position_monitor_target.h"
#include "enemies/ai/ai_assets.h"
#include "enemies/body/reaction_configs.h"
#include "engine/physics/character_controller.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"
#include "presentation/screen/stand_still_controller.h"

namespace engine {
class Animator;
class NavAgent;
class NavObstacle;
}  // namespace engine

namespace combat {
class AttackBox;
class BuffController;
}  // namespace combat

namespace enemies {

class EnemyAttribute;
class EnemyInfoItem;
class StrikeBackController;

/// What a boss's attack assets need of the boss.
class IBarrageAttackOwner {
 public:
  virtual ~IBarrageAttackOwner() = default;
  virtual SceneObject& TargetTransform() const = 0;
  virtual const Ref<combat::IAITarget>& CurrentTarget() const = 0;
  virtual engine::Animator& Animator() const = 0;
  virtual float CurrentTenacity() const = 0;
  virtual int AttackStage() const = 0;
  virtual void FullTenacity() = 0;
};

/// The body of an enemy or a boss: its health, its target and its steering. What it does is up to the states of its
/// template, how it takes a hit to HitResolver.
class PluggableEnemy : public Component,
                       public combat::IEnemy,
                       public combat::IDamageable,
                       public combat::IDynamicGroupElement,
                       public presentation::IStandStillTarget,
                       public combat::ICreature,
                       public combat::IAITarget,
                       public combat::IDynamicController,
                       public dungeon::IPositionMonitorTarget,
                       public IBarrageAttackOwner,
                       public combat::IFirearmTarget {
 public:
  static void Describe(Type<PluggableEnemy>& type);

  void Init(std::shared_ptr<const data::DropConfigData> drops) override;
  /// Back to the pool.
  void Kill() override;
  /// Ends it without a blow, in the given state.
  void ForceKillEnemy(std::string_view stateName, const std::function<void(PluggableEnemy&)>& additionalAction = {});
  /// Counts the calls of Init, so that a state can tell one life of a pooled body from the next.
  int Life() const { return life; }

  int InstanceID() const override { return instanceID; }
  void SetInstanceID(int value) override { instanceID = value; }
  const std::string& EnemyItemID() const override { return enemyItemID; }
  void SetEnemyItemID(std::string value) override { enemyItemID = std::move(value); }
  bool IsBoss() const { return bossEnemy; }
  bool IsMonster() const override { return !bossEnemy; }
  int AttackPoint() const { return attackPoint; }
  void SetAttackPoint(int value) override { attackPoint = value; }
  int AttackStage() const override { return attackStage; }
  void SetAttackStage(int value) { attackStage = value; }

  float HP() const override { return hp; }
  void SetHP(float value) override;
  float MaxHP() const;
  float HpAmount() const override { return hpAmount; }
  bool IsDead() const override { return isDead; }
  void SetIsDead(bool value) { isDead = value; }
  /// The maximum.
  int Tenacity() const override;
  void SetTenacity(int value) override;
  float CurrentTenacity() const override { return tenacity; }
  bool IsTenacityFull() const;
  void FullTenacity() override;
  void UpdateTenacityTimer();

  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;
  combat::DamageFeedback DecreaseHP(float damagePoint, combat::GenericAttackType type) override;
  combat::DamageFeedback DecreaseHP(float damagePoint, combat::GenericAttackType type, combat::AttackTypeFlag flag);
  /// Rolls for a critical hit of the enemy's own.
  void CalculateDamage(combat::DamageArgs& args) const;
  /// For a blow that has landed on `target`: true when that is the player, and it has parried.
  bool CheckIfTargetDefenseAttack(const SceneObject& target, const combat::AttackBox& attack);
  void SetInvicinbleFlag(bool value) { invicinbleFlag = value; }
  /// The last hit that got past invincibility.
  const combat::SharedDamage& DamageRecieved() const { return damageRecieved; }
  Vec3 HurtDirection() const { return hurtDirection; }
  float HurtBackDistanceScale() const { return hurtBackDistanceScale; }
  bool DeadKnock() const { return deadKnock; }
  /// How long the next stun that no blow brought lasts.
  void SetDizzyDuration(float seconds) { dizzyConfig.actualDuration = seconds; }
  /// Who dealt the killing blow, if anybody did.
  const Ref<SceneObject>& Killer() const { return killer; }
  const std::shared_ptr<const data::DropConfigData>& DropData() const { return dropData; }
  /// Its settings for stuns, and the length of the next one.
  DizzyConfig& Dizzy() { return dizzyConfig; }
  const DizzyConfig& Dizzy() const { return dizzyConfig; }

  // The enemy as the target of others.
  Vec3 TargetPosition() const override { return Self().Position(); }
  Vec3 TargetForward() const override { return Self().Forward(); }
  SceneObject& TargetSceneObject() const override { return Self(); }
  SceneObject& TargetTransform() const override { return Self(); }
  Ref<Collider> TargetCollider() const override { return characterController; }
  bool ValidLockState() const override { return !isDead && !hsm.In("SpawnState"); }
  /// Whether no blow can reach it now: while it rises, or in a state of its own that shuts hits out, such as under the
  /// ground.
  bool Untouchable() const;
  /// Keeps enemies that have hit each other from hunting each other.
  bool Invisible() const override { return true; }
  dungeon::PositionMonitorTargetType MonitorType() const override { return dungeon::PositionMonitorTargetType::Enemy; }
  float StandStillTime() const override { return standStillTime; }

  // Its own target, which may be missing or destroyed at any time.
  const Ref<combat::IAITarget>& CurrentTarget() const override { return currentTarget; }
  void SetCurrentTarget(const Ref<combat::IAITarget>& value) { currentTarget = value; }
  bool SeesTarget() const { return currentTarget && !currentTarget->Invisible(); }
  /// Where the target is; without one, a step ahead.
  Vec3 AimPoint() const;
  /// Level, and of unit length.
  Vec3 DirectionToTarget() const { return Normalized(Flat(AimPoint() - Self().Position())); }
  std::optional<float> SquaredDistanceToTarget() const;
  void IgnoreTargetCollision(bool ignore);

  void FaceTarget() { Self().SetForward(DirectionToTarget()); }
  /// Turns that share of the way.
  void TurnToward(Vec3 direction, float share);
  /// Moves by the level part of `offset`, and keeps to the floor.
  Contacts Walk(Vec3 offset);
  void SetEnableNavAgent(bool on);
  /// Steers by the agent from here on.
  void StartNavigating(float speed, float acceleration);
  void StopNavigating();
  void DisableObstacle();
  /// Whether slowing buffs also slow its animation, as they should while it walks.
  void SetAcceptSlowDown(bool value) { acceptSlowDown = value; }
  /// What buffs make of its walking speed.
  float SpeedFactor() const;
  /// What its gait makes of it.
  float GaitFactor() const;
  float FallSpeed() const { return fallSpeed; }
  Vec3 StartPosition() const { return startPosition; }
  Vec3 Center() const { return Self().Position() + characterController->Center(); }

  void SetAttackTime(std::string_view stateName, float time) { attackTimeDictionary[stateName] = time; }
  float GetAttackTime(std::string_view stateName) const { return attackTimeDictionary.GetOr(stateName); }
  /// Clears every layer above the first.
  void ResetAnimator();

  void Add(const Ref<combat::IDynamicGroupElement>& item) override { dynamicItemList.push_back(item); }
  void Remove(const Ref<combat::IDynamicGroupElement>& item) override { std::erase(dynamicItemList, item); }
  void KillDynamicItems();

  HierarchicalStateMachine& Hsm() { return hsm; }
  const HierarchicalStateMachine& Hsm() const { return hsm; }
  /// The reactions that a developer can bring on from the debug tools: a stun, a freeze and a fright.
  static const std::vector<std::string>& DebugStates();
  /// Brings one of them on at once. A fright runs toward the world's forward, and a stun that no blow has sized yet
  /// lasts the body's own length of one.
  void RequestDebugState(std::string_view stateName);
  const std::vector<Ref<StateController>>& GeneralStateController() const { return generalStateController; }
  engine::Animator& Animator() const override { return *animator; }
  CharacterController& Controller() const { return *characterController; }
  NavAgent& Agent() const { return *navAgent; }
  EnemyInfoItem& InfoItem() const { return *infoItem; }
  /// Null for an enemy that takes no buffs.
  const Ref<combat::BuffController>& Buffs() const { return buffController; }

  /// It has touched a wall or a gameplay element.
  Event<SceneObject&> TriggerEnter;

  /// The bars of a boss's encounter, which show its health and its tenacity as shares. The encounter fills them in
  /// when it begins; until then a change shows nowhere.
  struct BossBars {
    Callback<void(float)> health;
    Callback<void(float)> tenacity;
  };
  BossBars bossBars;

 private:
  friend class HitResolver;
  friend class ReactionState;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void OnCheckContent() override;

  void BindStates();
  /// The state through which the body asks its own decisions.
  StateController& Context() const;
  void StepAnimator();
  void CheckGlobalTransitions();
  void TiltModel();
  /// False when it stands.
  bool Steer();

  void SetCurrentTenacity(float value);
  void ApplyCounterAttackDamage(float damagePoint);
  void MarkSlain();
  void RequestDeath(bool overwrite);

  DizzyConfig dizzyConfig;
  FrozenConfig frozenConfig;
  FearConfig fearConfig;
  Ref<EnemyAttribute> attribute;
  Ref<EnemyInfoItem> infoItem;
  Ref<NavAgent> navAgent;
  Ref<StrikeBackController> strikeBackController;
  /// When this is empty, every state below the body that is not below another state.
  std::vector<Ref<StateController>> generalStateController;
  Transitions stateCheckTransition;
  /// Tried when a stun, a freeze or a fright ends; `dizzyOverState` is what is left.
  Transitions dizzyTransition;
  std::string dizzyOverState;
  Decisions ignoreHurtDecision;
  std::shared_ptr<AIDecision> invincibleDecision;
  Ref<SceneObject> armorBreakFx;
  Vec3 breakFxOffset{};
  Ref<SceneObject> armorShieldBrokenFx;
  Ref<SceneObject> nomalShieldBrokenFx;
  Vec3 shieldBrokenOffset{};
  float fallSpeed = -10;
  bool moveWithCurve = false;
  bool bossEnemy = false;
  bool enableDeadKnock = false;
  std::string overrideDeadState;
  float tenacityCD = 0;
  float invincibleTime = 0.5f;
  float standStillTime = 0.1f;
  float modelAngle = 20;
  std::string audioName;

  HierarchicalStateMachine hsm{this};
  OwnedStates reactionStates;
  Ref<engine::Animator> animator;
  Ref<CharacterController> characterController;
  Ref<NavObstacle> obstacle;
  Ref<combat::BuffController> buffController;
  Ref<combat::IAITarget> currentTarget;
  Ref<SceneObject> killer;
  std::shared_ptr<const data::DropConfigData> dropData;
  combat::SharedDamage damageRecieved;
  std::vector<Ref<combat::IDynamicGroupElement>> dynamicItemList;
  OrderedMap<std::string, float> attackTimeDictionary;
  std::string enemyItemID;
  Timer invincibleTimer;
  Timer tenacityTimer;
  Vec3 startPosition{};
  Vec3 hurtDirection{};
  float hurtBackDistanceScale = 0;
  float hp = 0;
  float hpAmount = 0;
  float tenacity = 0;
  int instanceID = kUnassignedID;
  int attackPoint = 0;
  int attackStage = 0;
  int life = 0;
  bool isDead = false;
  bool deadKnock = false;
  bool invicinbleFlag = false;
  bool acceptSlowDown = false;
  bool isMoving = false;
};

/// The enemy that an object is; null for null and for anything else.
inline Ref<PluggableEnemy> EnemyOn(const Ref<SceneObject>& object) {
  return object ? object->GetComponent<PluggableEnemy>() : nullptr;
}

}  // namespace enemies
