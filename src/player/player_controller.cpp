/*
 * Assembles the hero from helpers that each hold a reference to this object, and drives them once
 * a frame. OnWake builds the helpers and then starts the state machine, OnStart links up the scene
 * objects, and OnFrame does nothing until SetupAnimator has supplied an animator. Attribute
 * changes come in through NotifyAttrributeChanged, which updates the derived values at once and
 * leaves a flag for the end of the frame. Much of the remaining code forwards calls to the helper
 * or component that does the work.
 */
#include "player/player_controller.h"

#include "client/objective_convertor.h"
#include "combat/buffs/buff_controller.h"
#include "combat/characteristics/weapon_characteristic_controller.h"
#include "data/config/attribute_type.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderers/particle_system.h"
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
#include "presentation/screen/stand_still_controller.h"

namespace player {

namespace Key = data::AttributeType;
namespace Condition = combat::CharacteristicCondition;

REGISTER_TYPE(PlayerController, BindableBehaviour, PlayerConfig);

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

// A std::unique_ptr can destroy its object only where the type is complete, as the helper types
// are here.
PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

// When the singleton lookup finds nothing, the hero is taken from the current run. The result is
// null if there is no run, or if the run has no player.
Ref<PlayerController> PlayerController::Existing() {
  if (const Ref<PlayerController> shown = SceneSingleton::Existing()) return shown;
  const auto run = dungeon::DungeonRoomManager::Existing();
  return run && run->player ? run->player->GetComponent<PlayerController>() : nullptr;
}

float HeroAttribute(std::string_view key) {
  const Ref<PlayerController> hero = PlayerController::Existing();
  // Callers get 0 rather than a failure when there is no hero.
  return hero ? hero->Attribute(key) : 0;
}

Ref<PlayerController> PlayerController::Instance() {
  const Ref<PlayerController> found = Existing();
  // SceneSingleton::Instance is the last resort, asked only after both lookups of Existing have
  // failed.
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
  // The states are given this object, so the helpers are created first and are there when a state
  // reaches for them.
  hsm.Init(MakePlayerStates(*this), "PrepareState");
  SetEnergy(attributeConfig.initEnergy);
}

void PlayerController::OnStart() {
  characteristicController->Init();
  // Until the player steers, the hero's own facing serves as the last valid direction.
  motor->cahcedValidMoveDirection = Self().Forward();
  attributeConfig.shiled->SetParent(attributeConfig.backPoint, Keep::LocalPose);
  shieldAttackConfig.handAnimator = shieldAttackConfig.handEffect->GetComponent<engine::Animator>();
}

void PlayerController::OnFrame() {
  // There is no figure until the level has dressed the hero.
  if (!animator) return;
  motor->UpdateSpeedBonus();
  // The states update before the buttons are read, so a state entered by a press in UpdateInput
  // gets its first update from this method in the next frame.
  hsm.Update();
  buttons->UpdateInput();
  intake->UpdateInvincibility();
  motor->TiltModel();
  reloadingController->OnUpdate();
  // Coming last, this also settles attribute changes made by the steps above in the same frame.
  ApplyChangedAttributes();
}

void PlayerController::OnDestroy() {
  reloadingController->Release();
  characteristicController->Release();
}

void PlayerController::OnCheckContent() {
  const auto require = [this](bool condition, std::string_view rule) {
    // A broken rule is only logged, and the remaining rules are still checked.
    if (!condition) Log::Error(this, "{0}", rule);
  };
  // The durations separate the stages, so three durations make four stages and each list below
  // needs at least four entries.
  const size_t stages = chargeConfig.stageDuration.size() + 1;
  require(attributeConfig.fallSpeed < 0, "fallSpeed must be negative");
  require(attributeConfig.hpEventPoint.size() == attributeConfig.animationSpeed.size(),
          "hpEventPoint and animationSpeed must be of one length");
  // The empty list is tested on its own, because none_of is true when there is nothing to look at.
  require(!attackPattern.empty() &&
              std::ranges::none_of(attackPattern, &std::vector<std::string>::empty, &AttackPattern::normalAttack),
          "attackPattern needs patterns, each with a normalAttack");
  // Comparing the shortest of the five lists is enough to cover them all.
  require(std::min({chargeConfig.stageDamagePoint.size(), chargeConfig.changeFx.size(), chargeConfig.holdFx.size(),
                    chargeConfig.releaseFx.size(), chargeConfig.shakeEffects.size()}) >= stages,
          "The lists of chargeConfig need one more entry than stageDuration");
}

void PlayerController::Revive() {
  // Whatever still plays on the higher layers would cover the revival, so they are emptied first.
  ResetAnimator();
  hsm.ChangeState("ReviveState");
}

void PlayerController::LevelUp() {
  // Read once before the change, since entering LevelUpState leaves IdleState. A hero who is busy
  // only has the state's name stored as pending, while an idle one clears it and enters at once.
  const bool idle = hsm.In("IdleState");
  pendingStateName = idle ? "" : "LevelUpState";
  if (idle) hsm.ChangeState("LevelUpState");
}

Ref<Collider> PlayerController::TargetCollider() const { return characterController; }

float PlayerController::Attribute(std::string_view key) const { return attributeContainer->GetAttributeValue(key); }

bool PlayerController::ApplyCharacteristics(std::string_view condition, const combat::SharedDamage& args) {
  return characteristicController->Apply(condition, args);
}

void PlayerController::CalculateShootDamage(combat::DamageArgs& args) { strikes->CalculateShootDamage(args); }

void PlayerController::NotifyAttrributeChanged() {
  // Updated before the notification, so that whoever reads the energy properties in response sees
  // the new maximum.
  maxEnergy = Attribute(Key::MagicPoint);
  NotifyAllPropertiesChanged();
  // The bonus is kept out of this sum, because the objective counts only lasting speed. A
  // moveSpeed of 4, an attribute of 1.5 and a bonus of 1 give a currentSpeed of 6.5, but report 5
  // to the objective.
  const float speed = attributeConfig.moveSpeed + Attribute(Key::MoveSpeed);
  attributeConfig.currentSpeed = speed + motor->SpeedBonus();
  client::ObjectiveConvertor::UpdateObjective(data::KPIType::ReachAttribute, Truncate(speed));
  // The characteristics wait for ApplyChangedAttributes, so several changes within a frame cost a
  // single pass.
  cachedAttributeChange = true;
  reloadingController->RecalculateBulletCount();
}

// The flag is cleared last, because these characteristics refresh the attributes themselves.
void PlayerController::ApplyChangedAttributes() {
  if (!cachedAttributeChange) return;
  ApplyCharacteristics(Condition::MoveSpeed);
  ApplyCharacteristics(Condition::HP);
  // A flag raised again during the two calls is wiped here; otherwise the pass would repeat in
  // every frame.
  cachedAttributeChange = false;
}

void PlayerController::UpdateAttribute(bool initialize) {
  const float maxHp = Attribute(Key::Hp);
  // Health is filled at the start and afterwards only cut down to the maximum. At 80 health, a
  // maximum that falls from 100 to 60 leaves 60, and raising it again does not give the 20 back.
  if (initialize || maxHp < hp) SetHP(maxHp);
  maxEnergy = Attribute(Key::MagicPoint);
  if (initialize) energy = maxEnergy;
  NotifyAllPropertiesChanged();
}

Ref<combat::ICharacteristicController> PlayerController::CharacteristicController() const {
  return characteristicController;
}

void PlayerController::SetupAnimator() {
  animator = customization->customConfig->GetComponent<engine::Animator>();
  // The renderer belonged to the earlier figure, so RestoreLook must not reach it any more.
  invisibleConfig.renderer = nullptr;
}

void PlayerController::ResetAnimator() const {
  // Layer 0 is left out because it stands and runs; the empty state on the others lets it show
  // through. The animator must already be set.
  for (int layer = 1; layer < animator->LayerCount(); ++layer) animator->Play(kNoAnimation, layer);
}

}  // namespace player
