#pragma once

#include "combat/damage/targets.h"
#include "engine/render/preparable.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "player/config/player_config.h"
#include "player/customization/customization_owner.h"
#include "player/player_enums.h"

namespace engine {
class CharacterController;
}
namespace combat {
class BuffController;
class WeaponCharacteristicController;
}  // namespace combat
namespace presentation {
class StandStillController;
}  // namespace presentation

namespace player {

class CharacterTargetIndicator;
class ComboController;
class ComboHintController;
class CustomizationController;
class DamageIntake;
class FirearmTargetIndicator;
class PlayerButtons;
class PlayerCombo;
class PlayerMotor;
class PlayerStrikes;
class ReloadingController;

/// The hero of a run, and the one door through which the rest of the game acts on it. It keeps health, energy and the
/// state machine, and leaves movement, buttons, combos and damage to the classes in player/control.
class PlayerController final : public BindableBehaviour,
                               public SceneSingleton<PlayerController>,
                               public PlayerConfig,
                               public combat::IDamageable,
                               public combat::ICreature,
                               public combat::IHurtCounterTarget,
                               public combat::IAITarget,
                               public ICustomizationOwner,
                               public IPreparable {
 public:
  static void Describe(Type<PlayerController>& type);

  /// These also find a hero who is hidden while a floor loads.
  static Ref<PlayerController> Instance();
  static Ref<PlayerController> Existing();

  PlayerController();
  ~PlayerController() override;

  // The course of a level.
  void GameStart(bool flag) { hsm.ChangeState(flag ? "IdleState" : "PrepareState"); }
  void GameOver() { hsm.ChangeState("GameOverState"); }
  void Revive();
  void LevelUp();
  /// Holds up the selected item; at once, since the level is about to pause.
  void PickUpItem() { hsm.ForceChangeState("PrePickItemState"); }
  /// Takes from the current room whether it is cleared.
  void InitAdditionForSpeed();
  /// The revivals that the player carries.
  int ReviveTime() const;
  bool LockRevivePanel() const { return lockRevivePanel; }
  void SetLockRevivePanel(bool value) { lockRevivePanel = value; }

  // Health and energy. The three that recover answer false when there was nothing to fill.
  float HP() const { return hp; }
  void SetHP(float value);
  float Energy() const { return energy; }
  /// Does not clamp.
  void SetEnergy(float value);
  float MaxEnergy() const { return maxEnergy; }
  bool RecoverHP(float value);
  bool RecoverEnergy(float value);
  bool RecoverBullet(float seconds);
  void RecoverEnergyOnUpdate(float time);
  void CollectBulletItem();
  bool IsFullHp() const;
  bool IsFullEnergy() const;
  bool IsDead() const override { return isDead; }
  /// Ends a death, with that much health and full energy.
  void ReturnToLife(float health);

  // Being attacked.
  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;
  combat::DamageFeedback DecreaseHP(float damagePoint, combat::GenericAttackType attackType) override;
  void RecieveCounter(combat::HurtCounterType type, const combat::SharedDamage& args, float delayTime) override;
  void OnHooked(float duration);
  void ChangePlayerFrozenState();
  void SetPlayerInvicinble(float duration);
  /// Whether an attack would be parried now; the attacker then calls DefenseAttack.
  bool IsShieldAttack() const { return hsm.In("ShieldAttackState") && shieldAttackConfig.validAttackState; }
  void DefenseAttack();
  SealType CurrentSealType() const { return currentSealType; }
  void EnableSeal(SealType type, bool flag);
  /// Alive, and not sealed against that.
  bool CheckInputValid(SealType type) const { return !isDead && !HasFlag(currentSealType, type); }

  // What skills ask and do.
  bool CheckCanRoll() const;
  bool CheckCanTakeSkill(const std::vector<std::string>& stateNames) const;
  void HandleSideStepButton();
  void HandleDefenseButton(float damagePoint);
  void ChangeToBoostAttack(float damagePoint);
  void ChangeToBeamAttack(float damagePoint);
  void ChangeToGeneralSkill();
  void ChangeToSkillOverrideDuration(float duration, bool ignoreAnimation);
  void ChangeToRollbackSkill() { EnterSkillState("RollBackState"); }
  /// True turns the player invisible.
  void ChangeToVisible(bool flag);
  void ExitInvisible();
  /// Brings back the gear and the material that invisibility took.
  void RestoreLook() const;
  void PlayEnergySkillFx() const;

  // Buttons.
  /// Takes the waiting press; `resetProtectTimer` also ignores the attack button for a moment.
  void AcceptInput(bool resetProtectTimer = false);
  bool IsInteractableButtonDown() const;
  void DoChangeWeapon();
  bool InAttackState() const { return hsm.In("AttackAState", "AttackBState", "AttackCState"); }
  /// Idle, behind the shield or in a normal swing: where skills may cut in.
  bool CanStartSkill() const { return !isDead && (hsm.In("IdleState", "ShieldDefenseState") || InAttackState()); }
  bool CanChangeWeapon() const;
  bool CanCollectItem() const { return IsAtRest() && !ignorePickItem; }
  bool CheckCanCollectForTutorial() const { return IsAtRest() && pendingStateName.empty(); }

  // As a target.
  Vec3 TargetPosition() const override { return Self().Position(); }
  SceneObject& TargetSceneObject() const override { return Self(); }
  Ref<Collider> TargetCollider() const override;
  bool Invisible() const override { return invisible; }

  // Attributes and gear.
  float Attribute(std::string_view key) const;
  /// Tells whether any characteristic of that condition has acted.
  bool ApplyCharacteristics(std::string_view condition, const combat::SharedDamage& args = nullptr);
  void CalculateShootDamage(combat::DamageArgs& args);
  void NotifyAttrributeChanged();
  void NotifyCurrentWeaponChanged() { NotifyPropertyChanged("WeaponIconName"); }
  void UpdateAttribute(bool initialize) override;
  Ref<GameAttributeContainer> AttributeContainer() const override { return attributeContainer; }
  Ref<combat::ICharacteristicController> CharacteristicController() const override;
  void SetAttackAWeapon(std::string templateID) override { attackWeapon = std::move(templateID); }
  void SetAttackBWeapon(std::string templateID) override { attackBweapon = std::move(templateID); }
  void SetCurrentWeapon(std::string templateID) override { currentAttackWeapon = std::move(templateID); }
  std::shared_ptr<data::WeaponItemModel> CurrentWeaponModel() const override { return currentWeaponModel; }
  void SetCurrentWeaponModel(std::shared_ptr<data::WeaponItemModel> model) override { currentWeaponModel = model; }
  std::shared_ptr<data::WeaponItemModel> FirearmWeaponModel() const override;
  /// Puts the other melee weapon into the hand.
  void DrawOtherWeapon();

  // The body.
  Ref<engine::Animator> Animator() const override { return animator; }
  void SetupAnimator() override;
  /// Empties every layer but the lowest.
  void ResetAnimator() const;
  const Ref<engine::CharacterController>& CharacterController() const { return characterController; }

  // For views. Reading the fill of the health bar also settles the band that it is in.
  float HPFillAmount();
  float EnergyFillAmount() const { return maxEnergy == 0 ? 0 : Clamp01(energy / maxEnergy); }
  std::string HpText() const;
  std::string EnergyText() const;
  std::string WeaponIconName() const;
  /// The HUD shows the weapon's icon from the floor's first pictures, and binds it only as it opens.
  void Prepare(const Preparation& preparation) const override;
  HpState CurrentHpState() const { return currentHpState; }
  float HpAnimationSpeed() const { return hpAnimationSpeed; }

  PlayerMotor& Motor() const { return *motor; }
  PlayerButtons& Buttons() const { return *buttons; }
  PlayerCombo& Combo() const { return *combo; }
  PlayerStrikes& Strikes() const { return *strikes; }

  HierarchicalStateMachine hsm{this};
  Event<InputType> NotifyPlayerInput;

  // Set in content.
  Ref<FirearmTargetIndicator> firearmIndicator;
  Ref<CharacterTargetIndicator> indicator;
  Ref<ComboHintController> hintController;
  Ref<ComboController> comboController;
  Ref<CustomizationController> customization;
  Ref<GameAttributeContainer> attributeContainer;
  Ref<combat::WeaponCharacteristicController> characteristicController;
  Ref<presentation::StandStillController> standStillController;
  Ref<TimeScaleController> attackTimeScale;
  Ref<TimeScaleController> hurtTimeScale;
  Ref<ParticleSystem> runFx;
  /// How far the model leans, so that the camera sees more of it.
  float modelAngle = 0;
  std::string beInjuredAudioName;

  Ref<combat::BuffController> buffController;
  std::shared_ptr<ReloadingController> reloadingController;
  /// The companions that are alive.
  std::vector<Ref<combat::IAITarget>> robots;
  /// The room is cleared, which lets the player run faster.
  bool clearAllEnemy = false;
  bool stopUpdateAngle = false;
  bool ignorePickItem = false;
  /// The player has come out of hiding, so the next opening swing is critical.
  bool invisibleAttack = false;
  /// Entered as soon as the player is idle.
  std::string pendingStateName;
  // What the next SkillState is to do.
  float overrideSkillDuration = 0;
  bool ignoreSkillAnimation = false;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnCheckContent() override;

  bool IsAtRest() const { return hsm.In("IdleState") && !attributeConfig.comboValid; }
  bool IsHolstering() const { return hsm.CurrentStateName() == "ShootState::ExitShootState"; }
  bool CanRollAgain() const { return hsm.In("SideStepState") && sideStepConfig.acceptInput; }
  /// Tells whether the player was free to.
  bool EnterSkillState(std::string_view stateName);
  void ArmSkillBox(combat::AttackBox& box, float damagePoint) const;
  void ApplyChangedAttributes();

  Ref<SceneObject> energySkillFx;
  std::string attackWeapon;
  std::string attackBweapon;
  float generalSkillDuration = 0.5f;
  bool enableDebug = false;

  std::unique_ptr<PlayerMotor> motor;
  std::unique_ptr<PlayerButtons> buttons;
  std::unique_ptr<PlayerCombo> combo;
  std::unique_ptr<PlayerStrikes> strikes;
  std::unique_ptr<DamageIntake> intake;
  Ref<engine::CharacterController> characterController;
  Ref<engine::Animator> animator;

  std::shared_ptr<data::WeaponItemModel> currentWeaponModel;
  std::string currentAttackWeapon;
  float hp = 0;
  float energy = 0;
  float maxEnergy = 0;
  bool isDead = false;
  bool invisible = false;
  bool lockRevivePanel = false;
  bool cachedAttributeChange = false;
  SealType currentSealType = SealType::None;
  HpState currentHpState = HpState::Normal;
  float hpAnimationSpeed = 0;
};

/// An attribute of the hero in the scene; 0 when there is none.
float HeroAttribute(std::string_view key);

}  // namespace player
