#pragma once

#include "player/config/attack_config.h"
#include "player/input/virtual_button.h"
#include "presentation/particles/configurable_fx.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine
namespace combat {
class IBuff;
}
namespace presentation {
class VertexParticle;
}
namespace foundation {
class TimeScaleController;
}

// The tuning of each family of the player's states. Times are seconds from a state's start, and a range is [from, to].
// What follows the blank line among a record's fields is written while the game runs.
namespace player {

/// The roll, and the jump backward.
struct SideStepConfig {
  static void Describe(Type<SideStepConfig>& type);

  float duration = 0;
  /// Scales `dashSpeed` over the normalised time.
  Curve dashSpeedCurve;
  float dashSpeed = 0;
  /// From here on the player may run out of the roll, or roll again.
  float acceptInputPoint = 0;
  Ref<ParticleSystem> fx;
  Vec2 invincibleRange{};
  combat::EventDrivenController effect;

  Ref<presentation::VertexParticle> rollFx;
  bool invincible = false;
  bool acceptInput = false;
};

/// Movement, health and energy.
struct AttributeConfig {
  static void Describe(Type<AttributeConfig>& type);

  /// How long a press of swap or fire waits for its turn.
  float inputTTL = 0;
  /// Scales the speed northward and southward.
  float speedAspect = 1;
  float moveSpeed = 0;
  float initEnergy = 0;
  float initHp = 100;
  float holdShieldSpeed = 0;
  float energyRecoverSpeed = 0;
  /// A combo goes on only above this.
  float attackMinEnergy = 5;
  float autoRotateSpeed = 10;
  /// Added to the height each second, so the scene gives a negative one.
  float fallSpeed = 9.8f;
  float invincibleTime = 0.5f;
  float lowHpPoint = 45;
  /// The least share of health for each HpState, and the speed of the bar's pulse in it.
  std::vector<float> hpEventPoint;
  std::vector<float> animationSpeed;
  bool disableBulletRecover = false;
  /// So long after a room is cleared, the player runs faster by so much.
  float transientTime = 0;
  float transientAdditionSpeed = 0;
  /// The shield, and its two mounts.
  Ref<SceneObject> shiled;
  Ref<SceneObject> backPoint;
  Ref<SceneObject> handPoint;
  Ref<ParticleSystem> recoverHp;
  Ref<ParticleSystem> recoverEnergy;

  float currentSpeed = 0;
  /// The running swing has reached its combo window.
  bool attackEnd = false;
  bool isMoving = false;
  /// What was left of the combo window when the last swing ended, and whether it is still open.
  float comboValidTime = 0;
  bool comboValid = false;
};

/// The raised shield, the held shield and the riposte.
struct ShieldAttackConfig {
  static void Describe(Type<ShieldAttackConfig>& type);

  float shieldAttackDuration = 0;
  /// The parry becomes possible within this, and stays so until the raise ends.
  Vec2 validAttackRange{};
  std::string startDefense;
  std::string defenseState;
  std::string moveDefense;
  /// The cost of a raise that parries nothing, and of a second of holding.
  float shieldAttackEnergy = 20;
  float holdShieldEnergy = 0;
  Ref<ParticleSystem> fx;
  Ref<ParticleSystem> defendFx;
  float attackDuration = 0;
  Ref<TimeScaleController> attackTimeScale;
  std::string attackCameraEffect;
  /// Where and how a broken guard is shown.
  Vec3 fxCenterPoint{};
  float fxDistance = 0;
  Ref<SceneObject> damageFx;
  /// For the parried enemy to show.
  Ref<SceneObject> attackBoxFx;
  Curve moveCurve;
  Ref<SceneObject> handEffect;
  Ref<ParticleSystem> handInFx;
  float handOutPoint = 0;

  /// What a parried enemy takes.
  float damagePoint = 0;
  bool attackSuccess = false;
  bool validAttackState = false;
  Ref<Animator> handAnimator;
};

/// The charged attack. Each list but the first has one entry for each stage and one for no stage.
struct AttackChargeConfig {
  static void Describe(Type<AttackChargeConfig>& type);

  /// When each stage is reached.
  std::vector<float> stageDuration;
  std::vector<float> stageDamagePoint;
  std::vector<Ref<ParticleSystem>> changeFx;
  std::vector<Ref<ParticleSystem>> holdFx;
  std::vector<Ref<ParticleSystem>> releaseFx;
  std::vector<std::string> shakeEffects;
  /// When a full charge lets go by itself.
  float releasePoint = 0;
  Ref<ParticleSystem> chargeFx;

  float damagePoint = 0;
  VirtualButton enterInput = VirtualButton::None;
  int stage = 0;
};

/// The stagger and the knock-down.
struct HurtConfig {
  static void Describe(Type<HurtConfig>& type);

  float duration = 0;
  Curve curve;
  float distanceScale = 0;
  Ref<ParticleSystem> ignoreDamageFx;
  Curve knockDownCurve;
  float knockDownScale = 0;
  float knockBackTime = 0;
  float knockDownDuration = 0;

  /// Toward the attacker.
  Vec3 hurtDirection{};
  float additionScale = 1;
};

/// Holding up a new find.
struct PickItemConfig {
  static void Describe(Type<PickItemConfig>& type);

  float prepareDuration = 0;
  float loopDuration = 0;
  float endDuration = 0;
  Vec3 pickItemOffset{};
  Ref<ParticleSystem> topFx;
  std::string audioName;
};

/// The flourish and the blast of a new level.
struct LevelUpConfig {
  static void Describe(Type<LevelUpConfig>& type);

  float duration = 0;
  Vec2 attackRange{};
  Ref<combat::AttackBox> attackBox;
  std::vector<presentation::GenericEffectConfig> effectConfigs;
};

/// Getting up again, with a blast.
struct ReviveConfig {
  static void Describe(Type<ReviveConfig>& type);

  float duration = 0;
  float invicinbleTime = 0;
  Vec2 attackRange{};
  Ref<combat::AttackBox> attackBox;
  combat::EventDrivenController effectConfigs;

  /// 0 is full health.
  int overrideHp = 0;
};

/// Dying, the wait for the offer of a revival, and the wait for the end of the run.
struct DeadConfig {
  static void Describe(Type<DeadConfig>& type);

  float deadDuration = 0;
  float weakFxPoint = 0;
  Ref<ParticleSystem> weakFx;
  float debugRevieTime = 2;
  float deadDownTime = 2;
};

/// The stun, and the stagger that an enemy's counter puts before it.
struct DizzyConfig {
  static void Describe(Type<DizzyConfig>& type);

  float preDizzy = 0;
  Curve curve;
  float distanceScale = 0;
  /// Of the stun after a counter.
  float duration = 0;
  Ref<ParticleSystem> dizzyFx;

  /// How far into a counter's stun its blow lands.
  float counterEffectTime = 0;
  /// What the stun's blow takes; none for a plain stun.
  float damagePoint = 0;
  bool counterAttack = false;
  float actualDuration = 0;
  Ref<combat::IBuff> buff;
};

/// Fading from sight.
struct InvisibleConfig {
  static void Describe(Type<InvisibleConfig>& type);

  float prepareDuration = 0;
  float changeMaterialTime = 0;
  std::shared_ptr<Material> targetMaterial;
  combat::EventDrivenController prepareEffect;

  std::shared_ptr<Material> sourceMaterial;
  Ref<Renderer> renderer;
};

/// The dash through enemies.
struct BoostAttackConfig {
  static void Describe(Type<BoostAttackConfig>& type);

  float duration = 0;
  float moveDistance = 0;
  Curve moveCurve;
  Ref<combat::AttackBox> attackBox;
  combat::EventDrivenController effect;
};

/// The beam.
struct BeamAttackConfig {
  static void Describe(Type<BeamAttackConfig>& type);

  float duration = 0;
  /// The time of the turn toward a target, which lies within that angle and range.
  float prepareDuration = 0;
  float correctAngle = 0;
  float detectRange = 0;
  LayerMask targetLayer;
  float exitAnimationPoint = 0;
  Ref<combat::AttackBox> attackBox;
  combat::EventDrivenController effect;
};

/// Running about in terror.
struct FearConfig {
  static void Describe(Type<FearConfig>& type);

  float moveSpeed = 0;
  float rotateSpeed = 0;
  /// Seconds between turns.
  Vec2 randomRange{};

  float duration = 0;
  Vec3 direction{};
  Ref<combat::IBuff> buff;
};

/// Shooting and reloading.
struct ShootConfig {
  static void Describe(Type<ShootConfig>& type);

  float prepareTime = 0;
  float exitTime = 0;
  float attackTime = 0;
  /// For a whole magazine, and the pause after shooting before it begins.
  float reloadTime = 60;
  float idleTime = 5;
  float autoRotateSpeed = 10;

  Vec3 shootDirection{};
};

/// The freeze that is coming, or under way.
struct FrozenConfig {
  float duration = 0;
  Ref<combat::IBuff> buff;
};

/// All the records of the player.
struct PlayerConfig : AttackSet {
  static void Describe(Type<PlayerConfig>& type);

  SideStepConfig sideStepConfig;
  SideStepConfig rollBackConfig;
  AttributeConfig attributeConfig;
  ShieldAttackConfig shieldAttackConfig;
  ShootConfig shootConfig;
  std::vector<AttackPattern> attackPattern;
  AttackChargeConfig chargeConfig;
  HurtConfig hurtConfig;
  PickItemConfig pickItemConfig;
  LevelUpConfig levelUpConfig;
  ReviveConfig reviveConfig;
  DeadConfig deadConfig;
  DizzyConfig dizzyConfig;
  InvisibleConfig invisibleConfig;
  FearConfig fearConfig;
  BoostAttackConfig boostConfig;
  BeamAttackConfig beamConfig;

  FrozenConfig frozenConfig;
};

}  // namespace player
