#include "player/player_controller.h"

#include "client/objective_convertor.h"
#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff_controller.h"
#include "combat/characteristics/weapon_characteristic_controller.h"
#include "data/config/attribute_type.h"
#include "data/models/gear/weapon_item_model.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/reflect/format.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/time/time_controller.h"
#include "player/attributes/game_attribute_container.h"
#include "player/control/damage_intake.h"
#include "player/control/player_buttons.h"
#include "player/control/player_combo.h"
#include "player/control/player_motor.h"
#include "player/control/player_strikes.h"
#include "player/customization/customization_controller.h"
#include "player/player_animation.h"
#include "player/shooting/reloading_controller.h"
#include "player/states/player_states.h"
#include "player/targeting/combo_controllers.h"
#include "player/targeting/target_indicators.h"
#include "presentation/figures/custom_config.h"
#include "presentation/particles/particle_player.h"
#include "presentation/screen/screen_effect_controller.h"
#include "presentation/screen/stand_still_controller.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/pops/damage_pop_controller.h"

namespace player {

namespace Key = data::AttributeType;
namespace Condition = combat::CharacteristicCondition;
using Pop = screens::DamagePopElement::PopType;

REGISTER_TYPE(PlayerController, BindableBehaviour, PlayerConfig);

namespace {

bool IsFull(float value, float maximum) { return std::abs(value - maximum) < 0.001f; }

std::string OutOf(float value, float maximum) { return Format("{0:0}/{1:0}", value, maximum); }

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
  using T = PlayerController;
  DeclareSource(type);
  type.Fields<&T::attributeContainer, &T::characteristicController, &T::standStillController, &T::attackTimeScale,
              &T::hurtTimeScale, &T::runFx, &T::modelAngle, &T::beInjuredAudioName, &T::energySkillFx, &T::attackWeapon,
              &T::attackBweapon, &T::generalSkillDuration, &T::enableDebug>();
  type.Fields<&T::customization, &T::firearmIndicator, &T::indicator, &T::hintController, &T::comboController>();
  type.Getters<&T::HP, &T::Energy, &T::HPFillAmount, &T::EnergyFillAmount, &T::HpText, &T::EnergyText,
               &T::WeaponIconName, &T::IsDead, &T::CurrentHpState, &T::HpAnimationSpeed, &T::CurrentSealType>();
}

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

Ref<PlayerController> PlayerController::Existing() {
  if (const Ref<PlayerController> shown = SceneSingleton::Existing()) return shown;
  const auto run = dungeon::DungeonRoomManager::Existing();
  return run && run->player ? run->player->GetComponent<PlayerController>() : nullptr;
}

float HeroAttribute(std::string_view key) {
  const Ref<PlayerController> hero = PlayerController::Existing();
  return hero ? hero->Attribute(key) : 0;
}

Ref<PlayerController> PlayerController::Instance() {
  const Ref<PlayerController> found = Existing();
  return found ? found : SceneSingleton::Instance();
}

void PlayerController::OnWake() {
  buffController = GetComponent<combat::BuffController>();
  characterController = GetComponent<engine::CharacterController>();
  motor = std::make_unique<PlayerMotor>(*this);
  buttons = std::make_unique<PlayerButtons>(*this);
  combo = std::make_unique<PlayerCombo>(*this);
  strikes = std::make_unique<PlayerStrikes>(*this);
  intake = std::make_unique<DamageIntake>(*this);
  reloadingController = std::make_shared<ReloadingController>(*this);
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(MakePlayerStates(*this), "PrepareState");
  SetEnergy(attributeConfig.initEnergy);
}

void PlayerController::OnStart() {
  characteristicController->Init();
  motor->cahcedValidMoveDirection = Self().Forward();
  attributeConfig.shiled->SetParent(attributeConfig.backPoint, Keep::LocalPose);
  shieldAttackConfig.handAnimator = shieldAttackConfig.handEffect->GetComponent<engine::Animator>();
}

void PlayerController::OnFrame() {
  // There is no figure until the level has dressed the hero.
  if (!animator) return;
  motor->UpdateSpeedBonus();
  hsm.Update();
  buttons->UpdateInput();
  intake->UpdateInvincibility();
  motor->TiltModel();
  reloadingController->OnUpdate();
  ApplyChangedAttributes();
}

void PlayerController::OnDestroy() {
  reloadingController->Release();
  characteristicController->Release();
}

void PlayerController::OnCheckContent() {
  const auto require = [this](bool condition, std::string_view rule) {
    if (!condition) Log::Error(this, "{0}", rule);
  };
  const size_t stages = chargeConfig.stageDuration.size() + 1;
  require(attributeConfig.fallSpeed < 0, "fallSpeed must be negative");
  require(attributeConfig.hpEventPoint.size() == attributeConfig.animationSpeed.size(),
          "hpEventPoint and animationSpeed must be of one length");
  require(!attackPattern.empty() &&
              std::ranges::none_of(attackPattern, &std::vector<std::string>::empty, &AttackPattern::normalAttack),
          "attackPattern needs patterns, each with a normalAttack");
  require(std::min({chargeConfig.stageDamagePoint.size(), chargeConfig.changeFx.size(), chargeConfig.holdFx.size(),
                    chargeConfig.releaseFx.size(), chargeConfig.shakeEffects.size()}) >= stages,
          "The lists of chargeConfig need one more entry than stageDuration");
}

void PlayerController::Revive() {
  ResetAnimator();
  hsm.ChangeState("ReviveState");
}

void PlayerController::LevelUp() {
  const bool idle = hsm.In("IdleState");
  pendingStateName = idle ? "" : "LevelUpState";
  if (idle) hsm.ChangeState("LevelUpState");
}

void PlayerController::InitAdditionForSpeed() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto room = run ? run->CurrentRoom() : nullptr;
  if (room) clearAllEnemy = room->enemyAllDead || (!room->isBossRoom && !room->enemyAsset);
}

int PlayerController::ReviveTime() const { return Truncate(Attribute(Key::Revive)); }

void PlayerController::SetHP(float value) {
  // A blow bigger than what is left takes it to nothing, never below: the health bar reads from the notice.
  if (!SetProperty(hp, std::max(value, 0.0f))) return;
  if (const auto screen = presentation::ScreenEffectController::Existing()) {
    screen->SetEnableLowHp(hp <= attributeConfig.lowHpPoint);
  }
  ApplyCharacteristics(Condition::HP);
  if (hp <= 0 && !isDead) {
    isDead = true;
    hsm.ChangeState("DeadState");
  }
  NotifyPropertyChanged("HPFillAmount");
  NotifyPropertyChanged("HpText");
  NotifyPropertyChanged("IsDead");
}

void PlayerController::SetEnergy(float value) {
  if (!SetProperty(energy, value)) return;
  NotifyPropertyChanged("EnergyFillAmount");
  NotifyPropertyChanged("EnergyText");
}

bool PlayerController::RecoverHP(float value) {
  if (IsFullHp()) return false;
  if (const auto pops = screens::DamagePopController::Existing())
    pops->PopElement(value, Self().Position(), Pop::PlayerHp);
  SetHP(std::min(hp + value, Attribute(Key::Hp)));
  ApplyCharacteristics(Condition::RecoverHp);
  screens::ReportKPI(data::KPIType::Hp);
  return true;
}

bool PlayerController::RecoverEnergy(float value) {
  if (IsFullEnergy()) return false;
  if (const auto pops = screens::DamagePopController::Existing()) {
    pops->PopElement(value, Self().Position(), Pop::PlayerMagic);
  }
  SetEnergy(std::min(energy + value, maxEnergy));
  return true;
}

bool PlayerController::RecoverBullet(float seconds) {
  if (reloadingController->CurrentBullet() == reloadingController->MaxBullet()) return false;
  reloadingController->RecoverBullet(seconds);
  return true;
}

void PlayerController::RecoverEnergyOnUpdate(float time) {
  maxEnergy = Attribute(Key::MagicPoint);
  SetEnergy(Clamp(energy + attributeConfig.energyRecoverSpeed * time, 0, maxEnergy));
}

void PlayerController::CollectBulletItem() { reloadingController->CollectBulletItem(); }

bool PlayerController::IsFullHp() const { return IsFull(hp, Attribute(Key::Hp)); }

bool PlayerController::IsFullEnergy() const { return IsFull(energy, maxEnergy); }

void PlayerController::ReturnToLife(float health) {
  isDead = false;
  SetHP(health);
  SetEnergy(Attribute(Key::MagicPoint));
  cachedAttributeChange = true;
}

combat::DamageFeedback PlayerController::Damage(const combat::SharedDamage& args) { return intake->Damage(args); }

combat::DamageFeedback PlayerController::DecreaseHP(float damagePoint, combat::GenericAttackType attackType) {
  return intake->DecreaseHP(damagePoint, attackType);
}

void PlayerController::RecieveCounter(combat::HurtCounterType, const combat::SharedDamage& args, float) {
  if (!isDead) intake->RecieveCounter(args);
}

void PlayerController::OnHooked(float duration) {
  if (isDead) return;
  dizzyConfig.actualDuration = duration;
  dizzyConfig.buff = nullptr;
  hsm.ChangeState("DizzyState", /*overwriteFlag=*/false);
}

void PlayerController::ChangePlayerFrozenState() {
  if (!isDead) intake->Freeze();
}

void PlayerController::SetPlayerInvicinble(float duration) { intake->SetInvincible(duration); }

void PlayerController::DefenseAttack() {
  if (!IsShieldAttack()) return;
  shieldAttackConfig.attackSuccess = true;
  hsm.ChangeState("DefenseAttackState");
  comboController->AddComboNumber();
}

void PlayerController::EnableSeal(SealType type, bool flag) {
  SetProperty(currentSealType, flag ? currentSealType | type : currentSealType & ~type, "CurrentSealType");
}

bool PlayerController::CheckCanRoll() const { return !isDead && (CanRollAgain() || IsHolstering()); }

bool PlayerController::CheckCanTakeSkill(const std::vector<std::string>& stateNames) const {
  return !isDead && (hsm.In(stateNames) || InAttackState() || IsHolstering());
}

void PlayerController::HandleSideStepButton() {
  if (isDead || !(CanStartSkill() || CanRollAgain() || hsm.In("ShootState"))) return;
  // A swing or a roll keeps the direction that it began with, but the escape goes where the stick points now.
  if (motor->IsSteering()) motor->cahcedValidMoveDirection = motor->moveDirection;
  attributeConfig.isMoving = false;
  hsm.ChangeState("SideStepState");
  ExitInvisible();
}

void PlayerController::HandleDefenseButton(float damagePoint) {
  if (isDead) return;
  if (hsm.In("IdleState") || InAttackState()) hsm.ChangeState("ShieldAttackState");
  attributeConfig.isMoving = false;
  shieldAttackConfig.damagePoint = damagePoint;
  ExitInvisible();
}

void PlayerController::ChangeToBoostAttack(float damagePoint) {
  if (EnterSkillState("BoostAttackState")) ArmSkillBox(*boostConfig.attackBox, damagePoint);
}

void PlayerController::ChangeToBeamAttack(float damagePoint) {
  if (EnterSkillState("BeamAttackState")) ArmSkillBox(*beamConfig.attackBox, damagePoint);
}

void PlayerController::ChangeToGeneralSkill() {
  if (!EnterSkillState("SkillState")) return;
  ResetAnimator();
  overrideSkillDuration = generalSkillDuration;
}

void PlayerController::ChangeToSkillOverrideDuration(float duration, bool ignoreAnimation) {
  if (!EnterSkillState("SkillState")) return;
  ignoreSkillAnimation = ignoreAnimation;
  overrideSkillDuration = duration;
}

bool PlayerController::EnterSkillState(std::string_view stateName) {
  if (!CanStartSkill()) return false;
  attributeConfig.isMoving = false;
  hsm.ChangeState(stateName);
  ExitInvisible();
  return true;
}

void PlayerController::ArmSkillBox(combat::AttackBox& box, float damagePoint) const {
  box.damage.sender = Self();
  box.damage.damagePoint = damagePoint;
  box.damage.tenacityDamage = Attribute(Key::TenacityBrokenValue);
}

void PlayerController::ChangeToVisible(bool flag) {
  if (flag) {
    if (!isDead) invisible = true;
    if (CanStartSkill()) hsm.ChangeState("PreInvisibleState");
  } else if (hsm.In("PreInvisibleState")) {
    invisible = false;
    hsm.ChangeState("IdleState");
  } else {
    ExitInvisible();
  }
}

void PlayerController::ExitInvisible() {
  if (!std::exchange(invisible, false)) return;
  invisibleAttack = true;
  RestoreLook();
}

void PlayerController::RestoreLook() const {
  customization->SetEnableAllEquipment(true);
  if (invisibleConfig.renderer) invisibleConfig.renderer->SetSharedMaterial(invisibleConfig.sourceMaterial);
}

void PlayerController::PlayEnergySkillFx() const { presentation::ParticlePlayer::PlayFx(energySkillFx); }

void PlayerController::AcceptInput(bool resetProtectTimer) { buttons->AcceptInput(resetProtectTimer); }

bool PlayerController::IsInteractableButtonDown() const { return buttons->IsPendingAttackInput(); }

void PlayerController::DoChangeWeapon() { buttons->DoChangeWeapon(); }

bool PlayerController::CanChangeWeapon() const {
  return !isDead && (hsm.In("IdleState") || (InAttackState() && attributeConfig.attackEnd));
}

Ref<Collider> PlayerController::TargetCollider() const { return characterController; }

float PlayerController::Attribute(std::string_view key) const { return attributeContainer->GetAttributeValue(key); }

bool PlayerController::ApplyCharacteristics(std::string_view condition, const combat::SharedDamage& args) {
  return characteristicController->Apply(condition, args);
}

void PlayerController::CalculateShootDamage(combat::DamageArgs& args) { strikes->CalculateShootDamage(args); }

void PlayerController::NotifyAttrributeChanged() {
  maxEnergy = Attribute(Key::MagicPoint);
  NotifyAllPropertiesChanged();
  const float speed = attributeConfig.moveSpeed + Attribute(Key::MoveSpeed);
  attributeConfig.currentSpeed = speed + motor->SpeedBonus();
  client::ObjectiveConvertor::UpdateObjective(data::KPIType::ReachAttribute, Truncate(speed));
  cachedAttributeChange = true;
  reloadingController->RecalculateBulletCount();
}

// The flag is cleared last, because these characteristics refresh the attributes themselves.
void PlayerController::ApplyChangedAttributes() {
  if (!cachedAttributeChange) return;
  ApplyCharacteristics(Condition::MoveSpeed);
  ApplyCharacteristics(Condition::HP);
  cachedAttributeChange = false;
}

void PlayerController::UpdateAttribute(bool initialize) {
  const float maxHp = Attribute(Key::Hp);
  if (initialize || maxHp < hp) SetHP(maxHp);
  maxEnergy = Attribute(Key::MagicPoint);
  if (initialize) energy = maxEnergy;
  NotifyAllPropertiesChanged();
}

Ref<combat::ICharacteristicController> PlayerController::CharacteristicController() const {
  return characteristicController;
}

std::shared_ptr<data::WeaponItemModel> PlayerController::FirearmWeaponModel() const {
  return customization->firearmWeaponModel;
}

void PlayerController::DrawOtherWeapon() {
  CustomizationController& gear = *customization;
  if (gear.useExternalData) {
    gear.ChangeWeapon(currentWeaponModel == gear.mainWeaponModel ? gear.secondWeaponModel : gear.mainWeaponModel);
  } else if (currentAttackWeapon != attackWeapon) {
    gear.ChangeWeapon(attackWeapon);
  } else if (currentAttackWeapon != attackBweapon) {
    gear.ChangeWeapon(attackBweapon);
  }
}

void PlayerController::SetupAnimator() {
  animator = customization->customConfig->GetComponent<engine::Animator>();
  invisibleConfig.renderer = nullptr;
}

void PlayerController::ResetAnimator() const {
  for (int layer = 1; layer < animator->LayerCount(); ++layer) animator->Play(kNoAnimation, layer);
}

float PlayerController::HPFillAmount() {
  const float maxHp = Attribute(Key::Hp);
  if (maxHp == 0 || std::isnan(hp / maxHp)) return 0;
  const float fill = Clamp01(hp / maxHp);
  const std::vector<float>& thresholds = attributeConfig.hpEventPoint;
  const auto reached = std::ranges::find_if(thresholds, [fill](float threshold) { return fill >= threshold; });
  if (reached != thresholds.end()) {
    const auto band = reached - thresholds.begin();
    SetProperty(currentHpState, static_cast<HpState>(band), "CurrentHpState");
    SetProperty(hpAnimationSpeed, attributeConfig.animationSpeed.at(band), "HpAnimationSpeed");
  }
  return fill;
}

std::string PlayerController::HpText() const { return OutOf(hp, Attribute(Key::Hp)); }

std::string PlayerController::EnergyText() const { return OutOf(energy, maxEnergy); }

std::string PlayerController::WeaponIconName() const {
  return currentWeaponModel ? currentWeaponModel->TemplateIconName() : "BG_duanjian";
}

void PlayerController::Prepare(const Preparation& preparation) const {
  if (const std::shared_ptr<Sprite> icon = Sprite::Find(WeaponIconName())) preparation.use(icon->GetTexture());
}

}  // namespace player
