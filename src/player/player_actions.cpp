/*
 * Answers requests from buttons and other systems by checking the hero's state and then moving hsm
 * to a new one. The skills enter through EnterSkillState, and their attack box or duration is set
 * only when it succeeds. Most actions end invisibility through ExitInvisible, which shares the
 * invisible flag with ChangeToVisible. The weapon methods choose between two weapons held by the
 * customization or by this object.
 */
#include "combat/attacks/attack_box.h"
#include "data/config/attribute_type.h"
#include "data/models/gear/weapon_item_model.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "player/control/player_buttons.h"
#include "player/control/player_motor.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "player/targeting/combo_controllers.h"
#include "presentation/particles/particle_player.h"

// What the hero does: his speed, what his buttons start (the escape, the shield, the skills, going unseen) and his
// weapons.

namespace player {

namespace Key = data::AttributeType;

void PlayerController::DefenseAttack() {
  if (!IsShieldAttack()) return;
  // Set before the state changes, so the success is already recorded when the counter state
  // begins.
  shieldAttackConfig.attackSuccess = true;
  hsm.ChangeState("DefenseAttackState");
  comboController->AddComboNumber();
}

void PlayerController::EnableSeal(SealType type, bool flag) {
  // Only the given seal's bits change: with bits 1 and 2 set, lifting 2 leaves 1.
  SetProperty(currentSealType, flag ? currentSealType | type : currentSealType & ~type, "CurrentSealType");
}

bool PlayerController::CheckCanRoll() const { return !isDead && (CanRollAgain() || IsHolstering()); }

bool PlayerController::CheckCanTakeSkill(const std::vector<std::string>& stateNames) const {
  return !isDead && (hsm.In(stateNames) || InAttackState() || IsHolstering());
}

void PlayerController::HandleSideStepButton() {
  // An escape may break off a shot, even where neither a skill nor a roll could start.
  if (isDead || !(CanStartSkill() || CanRollAgain() || hsm.In("ShootState"))) return;
  // A swing or a roll keeps the direction that it began with, but the escape goes where the stick points now.
  if (motor->IsSteering()) motor->cahcedValidMoveDirection = motor->moveDirection;
  attributeConfig.isMoving = false;
  hsm.ChangeState("SideStepState");
  ExitInvisible();
}

void PlayerController::HandleDefenseButton(float damagePoint) {
  if (isDead) return;
  // Only idling or attacking gives way to the shield state; the lines below run in other states
  // too.
  if (hsm.In("IdleState") || InAttackState()) hsm.ChangeState("ShieldAttackState");
  attributeConfig.isMoving = false;
  shieldAttackConfig.damagePoint = damagePoint;
  ExitInvisible();
}

void PlayerController::ChangeToBoostAttack(float damagePoint) {
  // The box is armed only after a successful entry, so a refused skill leaves its damage values
  // alone.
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
  // A refusal changes nothing, so callers must test the result before they set up their skill.
  if (!CanStartSkill()) return false;
  attributeConfig.isMoving = false;
  hsm.ChangeState(stateName);
  ExitInvisible();
  return true;
}

void PlayerController::ArmSkillBox(combat::AttackBox& box, float damagePoint) const {
  box.damage.sender = Self();
  box.damage.damagePoint = damagePoint;
  // The attribute is read now, so a later change reaches the box only when it is armed again.
  box.damage.tenacityDamage = Attribute(Key::TenacityBrokenValue);
}

// A true flag makes the hero go unseen, and false brings him back.
void PlayerController::ChangeToVisible(bool flag) {
  if (flag) {
    if (!isDead) invisible = true;
    if (CanStartSkill()) hsm.ChangeState("PreInvisibleState");
  } else if (hsm.In("PreInvisibleState")) {
    // The hero is still on his way to being unseen, so this path neither grants invisibleAttack
    // nor restores the look.
    invisible = false;
    hsm.ChangeState("IdleState");
  } else {
    ExitInvisible();
  }
}

void PlayerController::ExitInvisible() {
  // The exchange lets callers run this unconditionally: only the first call after going unseen has
  // an effect.
  if (!std::exchange(invisible, false)) return;
  invisibleAttack = true;
  RestoreLook();
}

void PlayerController::RestoreLook() const {
  customization->SetEnableAllEquipment(true);
  // The renderer is null after SetupAnimator has taken on a figure, until one is set again; there
  // is no material to put back then.
  if (invisibleConfig.renderer) invisibleConfig.renderer->SetSharedMaterial(invisibleConfig.sourceMaterial);
}

void PlayerController::PlayEnergySkillFx() const { presentation::ParticlePlayer::PlayFx(energySkillFx); }

void PlayerController::AcceptInput(bool resetProtectTimer) { buttons->AcceptInput(resetProtectTimer); }

bool PlayerController::IsInteractableButtonDown() const { return buttons->IsPendingAttackInput(); }

void PlayerController::DoChangeWeapon() { buttons->DoChangeWeapon(); }

bool PlayerController::CanChangeWeapon() const {
  // During an attack the weapon may change only once attackEnd is set, so a swing in progress
  // keeps its weapon.
  return !isDead && (hsm.In("IdleState") || (InAttackState() && attributeConfig.attackEnd));
}

void PlayerController::InitAdditionForSpeed() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto room = run ? run->CurrentRoom() : nullptr;
  // A room counts as cleared when its enemies are dead, or when it is no boss room and has no
  // enemyAsset. With no current room the flag keeps its value.
  if (room) clearAllEnemy = room->enemyAllDead || (!room->isBossRoom && !room->enemyAsset);
}

std::shared_ptr<data::WeaponItemModel> PlayerController::FirearmWeaponModel() const {
  return customization->firearmWeaponModel;
}

// With external data this toggles between the main and second models, and anything that is not the
// main one leads back to it. Otherwise attackWeapon is preferred, attackBweapon follows when that
// is already in hand, and nothing happens if both are the same.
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

std::string PlayerController::WeaponIconName() const {
  return currentWeaponModel ? currentWeaponModel->TemplateIconName() : "BG_duanjian";
}

void PlayerController::Prepare(const Preparation& preparation) const {
  // An icon that cannot be found is skipped, leaving nothing to prepare.
  if (const std::shared_ptr<Sprite> icon = Sprite::Find(WeaponIconName())) preparation.use(icon->GetTexture());
}

}  // namespace player
