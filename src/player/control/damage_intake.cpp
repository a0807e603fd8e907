/*
 * Decides what a blow does to the player. Damage takes a hit through the refusals, the guard, the
 * immunities and the reductions before health is lost, and then either records the cause of death
 * or moves the state machine to a reaction. DecreaseHP is the shorter way for a loss without a
 * sender: it passes by the invincibility and the guard, and brings no reaction. The invincibility
 * timer is shared by Damage and SetInvincible and runs down only in UpdateInvincibility, which
 * must be called regularly.
 */
#include "player/control/damage_intake.h"

#include "combat/buffs/buff_controller.h"
#include "combat/characteristics/weapon_characteristic_controller.h"
#include "combat/damage/spawned.h"
#include "combat/runes/rune_container.h"
#include "combat/skills/skill_controller.h"
#include "data/config/attribute_type.h"
#include "dungeon/dungeon_item.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/time/time_controller.h"
#include "player/attributes/base_attribute.h"
#include "player/player_animation.h"
#include "player/player_controller.h"
#include "player/targeting/combo_controllers.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/particles/particle_player.h"
#include "presentation/screen/screen_effect_controller.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/pops/damage_pop_controller.h"
#include "shell/level/game_play_state_controller.h"

namespace player {

using namespace combat;
namespace Key = data::AttributeType;

namespace {

Vec3 BodyCentre(const PlayerController& hero) {
  const engine::CharacterController& body = *hero.CharacterController();
  return body.Self().TransformPoint(body.Center());
}

/// What a hit costs when the reductions leave nothing of it.
constexpr float kLeastDamage = 1;

void ReportHurt(const Ref<SceneObject>& sender) {
  screens::ReportKPI(data::KPIType::GetHurt);
  // A hit without a sender counts only toward the general figure.
  if (!sender) return;
  const auto enemy = sender->GetComponent<IEnemy>();
  if (enemy && enemy->IsMonster()) screens::ReportKPI(data::KPIType::MonsterHurt);
  if (sender->GetComponent<dungeon::IDungeonItem>()) screens::ReportKPI(data::KPIType::GPEHurt);
}

std::string DeathCause(GenericAttackType attackType, const Ref<SceneObject>& sender) {
  using enum GenericAttackType;
  // The kind of attack is judged before the sender, so a death by fire is recorded as such even if
  // an enemy lit it. The enemy's ID is used only for the kinds not named here.
  if (attackType == Poison) return "Posion";
  if (attackType == Spikeweed || attackType == Fire || attackType == Boom || attackType == Curse) {
    return EnumName(attackType);
  }
  const Ref<IEnemy> enemy = sender ? sender->GetComponent<IEnemy>() : nullptr;
  return enemy ? "KilledBy" + enemy->EnemyItemID() : "Undefined";
}

void RecordDeath(GenericAttackType attackType, const Ref<SceneObject>& sender) {
  if (const auto play = shell::GamePlayStateController::Existing()) play->SetDeadType(DeathCause(attackType, sender));
}

}  // namespace

// The timer runs from construction, so the player starts with one spell of invincibility.
DamageIntake::DamageIntake(PlayerController& owner)
    : owner(owner), invincibleTimer(owner.attributeConfig.invincibleTime) {}

// The arguments are shared and `damagePoint` is reduced in place, so the caller and everything
// called later see the lowered value.
DamageFeedback DamageIntake::Damage(const SharedDamage& args) {
  if (Refuses(*args)) return DamageFeedback::Fail;
  // The timer restarts before the guard is looked at, so a parried or blocked hit also buys the
  // pause. At 0.5 seconds, a second hit 0.3 seconds later is refused unless it ignores
  // invincibility.
  invincibleTimer = Timer(owner->attributeConfig.invincibleTime);
  if (owner->hsm.In("ShieldAttackState")) return DamageFeedback::DefenseAttack;

  // Opposed headings make a hit frontal; positions are not compared. A hit without a sender is not
  // frontal, so the held shield does not stop it.
  const bool frontal = args->sender && glm::dot(args->sender->Forward(), owner->Self().Forward()) < 0;
  if (frontal && owner->hsm.In("ShieldDefenseState")) {
    BreakGuard(*args->sender);
    return DamageFeedback::Fail;
  }
  if (IsImmuneTo(args->attackType)) return DamageFeedback::Fail;
  // The rune works only on hits that are not frontal, and before armour: at a value of 0.25, a hit
  // of 40 goes on as 30.
  if (const auto runes = combat::RuneContainer::Existing(); runes && !frontal) {
    args->damagePoint -= runes->GetRuneEffectValue(data::RuneEffect::Ironpant) * args->damagePoint;
  }
  if (!ProcessDamageDecrease(args->damagePoint, args->attackType)) return DamageFeedback::Fail;

  TakeHit(args);
  // This can be asked only after TakeHit, which takes the health away. A dead player gets no
  // reaction, so no stagger replaces the death.
  if (owner->IsDead()) {
    RecordDeath(args->attackType, args->sender);
  } else {
    React(args);
  }
  presentation::PlaySound(owner->beInjuredAudioName);
  return DamageFeedback::Success;
}

DamageFeedback DamageIntake::DecreaseHP(float damagePoint, GenericAttackType attackType) {
  // The order matters: the buffs are asked only while the player lives, and the reductions come
  // last. They change the local `damagePoint`, so the loss and the number shown are the reduced
  // ones.
  if (owner->IsDead() || owner->buffController->ApplyDamage(damagePoint, attackType) || IsImmuneTo(attackType) ||
      !ProcessDamageDecrease(damagePoint, attackType)) {
    return DamageFeedback::Fail;
  }
  LoseHealth(damagePoint);
  if (const auto pops = screens::DamagePopController::Existing()) {
    const Vec3 centre = BodyCentre(*owner);
    if (attackType == GenericAttackType::Poison) {
      pops->PopElement(damagePoint, centre, screens::DamagePopController::PopType::Poison);
    } else {
      pops->PopElement(damagePoint, centre, AdditionalEffect::None, true);
    }
  }
  // There is no sender to name, so a kind of attack without a name of its own is recorded as
  // "Undefined".
  if (owner->IsDead()) RecordDeath(attackType, nullptr);
  return DamageFeedback::Success;
}

bool DamageIntake::Refuses(DamageArgs& args) const {
  const bool invincible =
      !invincibleTimer.IsEnd() || owner->sideStepConfig.invincible || owner->rollBackConfig.invincible;
  // The buffs come last, so they are asked only about a hit that nothing else has refused.
  // IgnoreInvincible gets past the timer and the rolls, but not past a level-up or a knock-down.
  return owner->IsDead() || (invincible && !args.Has(AdditionalEffect::IgnoreInvincible)) ||
         owner->hsm.In("LevelUpState", "KnockDownState") ||
         owner->buffController->ApplyDamage(args.damagePoint, args.attackType);
}

void DamageIntake::BreakGuard(const SceneObject& attacker) const {
  const ShieldAttackConfig& shield = owner->shieldAttackConfig;
  const Vec3 direction = DirectionTo(attacker);
  // The direction points at the attacker, so the effect stands between the two and is turned back
  // toward the player.
  SpawnFx(shield.damageFx, owner->TargetPosition() + shield.fxCenterPoint + direction * shield.fxDistance,
          LookRotation(-direction));
  owner->Animator()->SetTrigger("ShieldBreak");
  owner->hsm.ChangeState("IdleState");
}

bool DamageIntake::IsImmuneTo(GenericAttackType attackType) const {
  const bool immune = owner->characteristicController->CheckIgnoreDamage(attackType);
  if (immune) ShowResistance();
  return immune;
}

// False means that a trap was dodged by chance. In all other cases the hit goes on with at least
// the least damage, however strong the reductions.
bool DamageIntake::ProcessDamageDecrease(float& damagePoint, GenericAttackType attackType) const {
  damagePoint -= owner->Attribute(Key::Armor);
  // Armour that swallows the whole hit skips the dodge and the shares: 50 against an armour of 60
  // goes straight to the least damage of 1.
  if (damagePoint > 0) {
    const bool isTrap = attackType == GenericAttackType::Spikeweed;
    if (isTrap && BaseAttribute::TestPropability(owner->Attribute(Key::NoTrapHurtPR))) {
      ShowResistance();
      return false;
    }
    float share = owner->Attribute(Key::HarmReductionP);
    if (isTrap) share += owner->Attribute(Key::LessTrapHurtP);
    if (attackType == GenericAttackType::Poison) share += owner->Attribute(Key::LessPoisonDamageP);
    const float points = owner->Attribute(Key::HarmReductionV);
    if (share > 0 || points > 0) ShowResistance();
    // The shares are added together and taken from what armour left, and the fixed points come off
    // last. A hit of 50 with an armour of 10, a share of 0.25 and 5 points costs 40 - 10 - 5 = 25.
    damagePoint = damagePoint - damagePoint * share - points;
  }
  if (damagePoint <= 0) damagePoint = kLeastDamage;
  return true;
}

void DamageIntake::ShowResistance() const { presentation::ParticlePlayer::PlayFx(owner->hurtConfig.ignoreDamageFx); }

void DamageIntake::TakeHit(const SharedDamage& args) const {
  // Health goes first, so the passive skills and characteristics called below already find the
  // lowered value.
  LoseHealth(args->damagePoint);
  ReportHurt(args->sender);
  if (const auto pops = screens::DamagePopController::Existing()) {
    pops->PopElement(args->damagePoint, BodyCentre(*owner), args->additionalEffect, true);
  }
  if (const auto passive = combat::PassiveSkillController::Existing())
    passive->Apply(combat::PassiveCondition::PlayerHurt, args);
  if (args->Has(AdditionalEffect::Critical) && owner->hurtTimeScale) owner->hurtTimeScale->EnableTimeScale(true);
  owner->ExitInvisible();
  owner->ApplyCharacteristics(CharacteristicCondition::Hurt, args);
}

void DamageIntake::LoseHealth(float damagePoint) const {
  owner->SetHP(owner->HP() - damagePoint);
  owner->comboController->InterruptCombo();
  if (const auto play = shell::GamePlayStateController::Existing())
    play->SetHpConsumed(play->HpConsumed() + damagePoint);
}

void DamageIntake::React(const SharedDamage& args) const {
  HierarchicalStateMachine& hsm = owner->hsm;
  // A player already under control is not staggered and gets no second control state. Only a
  // knock-down breaks through, and not out of a stun.
  if (hsm.In("DizzyState", "FrozenState", "FearState")) {
    if (args->Has(AdditionalEffect::KnockDown) && !hsm.In("DizzyState")) hsm.ChangeState("KnockDownState");
  } else if (!ChangeToControlState(args)) {
    Stagger(*args);
  }
  presentation::PlayCameraEffect("SmallShake");
  if (const auto screen = presentation::ScreenEffectController::Existing()) screen->PlayHurtAnimation();
}

bool DamageIntake::ChangeToControlState(const SharedDamage& args) const {
  // A resisted control effect returns false, so the hit still staggers in the ordinary way.
  if (owner->ApplyCharacteristics(CharacteristicCondition::IgnoreControlState, args)) {
    ShowResistance();
    return false;
  }
  // The knock-down is tested first, so it wins over a stun, fear or freeze that the same hit
  // carries.
  if (args->Has(AdditionalEffect::KnockDown)) {
    owner->hsm.ChangeState("KnockDownState");
  } else if (args->attackType == GenericAttackType::Dizzy) {
    // This clears what an earlier stun may have left, as a plain stun deals no blow of its own.
    owner->dizzyConfig.damagePoint = 0;
    Afflict("DizzyState", args->attackType, owner->dizzyConfig.buff, owner->dizzyConfig.actualDuration);
  } else if (args->attackType == GenericAttackType::Fear) {
    Afflict("FearState", args->attackType, owner->fearConfig.buff, owner->fearConfig.duration);
  } else if (args->attackType == GenericAttackType::Frozen) {
    Freeze();
  } else {
    return false;
  }
  // This is also reached when Afflict got no buff. The hit then brings neither a control state nor
  // a stagger.
  return true;
}

void DamageIntake::Stagger(const DamageArgs& args) const {
  // A held shield or a roll is not interrupted; the player only flashes.
  if (owner->hsm.In("ShieldDefenseState", "SideStepState")) return owner->Animator()->SetTrigger("RedEffect");
  HurtConfig& hurt = owner->hurtConfig;
  // Without a sender the hit is treated as if it came from straight ahead.
  hurt.hurtDirection = args.sender ? DirectionTo(*args.sender) : owner->Self().Forward();
  hurt.additionScale = args.Has(AdditionalEffect::KnockBack) ? args.knockDistance : 1;
  owner->hsm.ChangeState("HurtState");
}

void DamageIntake::Freeze() const {
  Afflict("FrozenState", GenericAttackType::Frozen, owner->frozenConfig.buff, owner->frozenConfig.duration);
}

// `buff` and `duration` refer to fields of the state's own record. They are filled before the
// change of state, so that the state finds them on entry. If no buff is given, the state stays as
// it is and the record's buff is empty.
void DamageIntake::Afflict(std::string_view stateName, GenericAttackType attackType, Ref<IBuff>& buff,
                           float& duration) const {
  buff = owner->buffController->AddBuff(BuffManager::Instance()->GetPlayerBuff(attackType));
  if (!buff) return;
  duration = buff->Duration();
  owner->hsm.ChangeState(stateName);
}

void DamageIntake::RecieveCounter(const SharedDamage& args) const {
  // The kind is overwritten before the characteristics are asked, so that they judge the counter
  // as a stun. The change stays in the shared arguments.
  args->attackType = GenericAttackType::Dizzy;
  if (owner->ApplyCharacteristics(CharacteristicCondition::IgnoreControlState, args)) return;
  // A stun that is running or about to start is left alone, so repeated counters do not prolong
  // it.
  if (owner->hsm.In("DizzyState", "PreDizzyState")) return;
  DizzyConfig& stun = owner->dizzyConfig;
  stun.counterEffectTime = 0;
  stun.damagePoint = 0;
  stun.counterAttack = true;
  // Unlike a stunning hit, a counter adds no buff, so the length comes from the tuned value.
  stun.actualDuration = stun.duration;
  owner->hsm.ChangeState("PreDizzyState");
}

void DamageIntake::SetInvincible(float duration) {
  // The new duration replaces whatever was left of the old one, even if that was longer.
  invincibleTimer = Timer(duration);
  // The flag marks that the blink is playing. The short pause after a hit uses the same timer but
  // does not set it.
  doingInvincible = true;
  owner->Animator()->Play("Invincible", AnimatorLayer::kBlink);
}

void DamageIntake::UpdateInvincibility() {
  invincibleTimer.Update();
  // The exchange runs only once the timer has ended, and it clears the flag, so the blink is
  // stopped once and not on every later call.
  if (invincibleTimer.IsEnd() && std::exchange(doingInvincible, false)) {
    owner->Animator()->Play(kNoAnimation, AnimatorLayer::kBlink);
  }
}

Vec3 DamageIntake::DirectionTo(const SceneObject& other) const {
  return Normalized(Flat(other.Position() - owner->TargetPosition()));
}

}  // namespace player
