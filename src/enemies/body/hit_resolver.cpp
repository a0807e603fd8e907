/*
 * Decides what one hit does to an enemy by passing it through a fixed series of checks, each of
 * which may end it. Immunity and death come first, then a push without damage, the grace period,
 * decisions that ignore the hit, and tenacity. What gets through takes health and leads to death
 * or a reaction. The hit and the enemy are both changed on the way, so later steps depend on what
 * earlier ones wrote.
 */
#include "enemies/body/hit_resolver.h"

#include "client/objective_convertor.h"
#include "combat/buffs/buff_controller.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/reaction_states.h"
#include "enemies/body/run_links.h"
#include "enemies/body/strike_back_controller.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/animation/animator.h"
#include "presentation/audio/game_audio_manager.h"

namespace enemies {

using combat::AdditionalEffect;
using combat::AttackTypeFlag;
using combat::DamageFeedback;
using enum combat::GenericAttackType;

DamageFeedback HitResolver::Resolve() {
  if (enemy.invicinbleFlag) return DamageFeedback::Fail;
  if (enemy.isDead) return HitCorpse();
  if (enemy.Untouchable()) return DamageFeedback::Fail;

  TurnOnAttacker();
  // Stands before the grace period, so a shove works during it, and neither takes health nor
  // restarts it.
  if (IsMereShove()) {
    NoteKnock(Normalized(Flat(Direction())), false);
    enemy.hsm.ChangeState("HurtState");
    return DamageFeedback::Success;
  }
  if (!enemy.invincibleTimer.IsEnd() && !hit->Has(AdditionalEffect::IgnoreInvincible)) return DamageFeedback::Fail;

  ApplyModifiers();
  // Stored before the decisions are asked, so that they can find the current hit in the enemy.
  enemy.damageRecieved = hit;
  if (IsShruggedOff() || !AttackerFacesEnemy()) return DamageFeedback::Fail;
  if (hit->attackType == Dizzy && !enemy.bossEnemy) {
    Stun();
    return DamageFeedback::Success;
  }
  // While tenacity holds, the hit wears it down and health stays untouched, even when this hit
  // breaks it.
  if (MeetsTenacity()) {
    WearDownTenacity();
    return DamageFeedback::TenacityDefense;
  }

  TakeHealth();
  enemy.hp <= 0 ? Die() : React();
  presentation::PlaySound(enemy.audioName);
  return DamageFeedback::Success;
}

void HitResolver::TurnOnAttacker() {
  // A hit without a sender is put down to the enemy itself, because AttackerFacesEnemy reads the
  // sender's direction.
  if (!hit->sender) hit->sender = enemy.Self();
  if (const auto attacker = hit->sender->GetComponent<combat::IAITarget>()) enemy.currentTarget = attacker;
}

bool HitResolver::IsMereShove() const {
  constexpr float kNoDamage = 0.001f;
  return !enemy.bossEnemy && hit->attackType == SpecialSkill && std::abs(hit->damagePoint) < kNoDamage;
}

void HitResolver::ApplyModifiers() {
  const bool isMelee =
      hit->attackTypeFlag == AttackTypeFlag::Weapon || hit->attackTypeFlag == AttackTypeFlag::DoubleHandWeapon;
  if (enemy.bossEnemy && isMelee && hit->attackType != Bullet) hit->damagePoint += DragonToothBonus();
  if (hit->effectTag == combat::DamageArgs::LazyModifyTag) hit->EffectFunction(enemy, *hit);
}

bool HitResolver::IsShruggedOff() const {
  return std::ranges::any_of(enemy.ignoreHurtDecision,
                             [&](const auto& decision) { return decision && decision->Decide(enemy.Context()); });
}

bool HitResolver::AttackerFacesEnemy() const {
  // Measured between the attacker's forward and the line to the enemy: an attacker turned 90
  // degrees aside still hits, one turned 100 does not.
  constexpr float kWidestAngle = 100;
  const bool hitsAllRound =
      hit->attackType == AllArea || hit->attackType == AllAreaAndIgnoreTenacity || hit->Has(AdditionalEffect::AllArea);
  return hitsAllRound || Angle(hit->sender->Forward(), Flat(Direction())) < kWidestAngle;
}

bool HitResolver::MeetsTenacity() const {
  // These kinds reach health, or take control away, even while tenacity remains.
  constexpr std::array kBypassing{Dizzy,       SpecialSkill, Frozen,       DizzyWithDamage,         Fear,
                                  NormalDizzy, Poison,       ThornsDamage, AllAreaAndIgnoreTenacity};
  return enemy.tenacity > 0 && std::ranges::count(kBypassing, hit->attackType) == 0;
}

void HitResolver::WearDownTenacity() {
  // Tenacity is lowered before it is tested below: 30 less 10 leaves 20 and shows the damaged
  // shield, 30 less 30 shows the broken one.
  enemy.SetCurrentTenacity(enemy.tenacity - hit->tenacityDamage);
  enemy.infoItem->ActiveInfo();

  const DizzyConfig& config = enemy.dizzyConfig;
  const bool breaksArmor = hit->Has(AdditionalEffect::ArmorBreak);
  if (breaksArmor) ShowFx(enemy.armorBreakFx, enemy.breakFxOffset);
  if (enemy.tenacity > 0) return ShowFx(config.shieldDamaged, config.shiledFxOffset);
  ShowFx(config.shieldBreak, config.brokenFxOffset);
  ShowFx(breaksArmor ? enemy.armorShieldBrokenFx : enemy.nomalShieldBrokenFx, enemy.shieldBrokenOffset);
}

void HitResolver::TakeHealth() {
  const bool isPlayers = IsPlayer(hit->sender);
  if (isPlayers && enemy.bossEnemy && hit->attackType != Bullet) hit->damagePoint += PlayerAttribute("HurtBossValue");
  // Taken before SetHP changes hp. With 30 hp and 50 damage, hp falls to -20, but 30 is what the
  // popup, the objective and the caller see.
  const float dealt = std::min(enemy.hp, hit->damagePoint);
  enemy.SetHP(enemy.hp - hit->damagePoint);
  hit->damagePoint = dealt;
  if (isPlayers) client::ObjectiveConvertor::UpdateObjective(data::KPIType::ReachDamage, Truncate(dealt));

  enemy.invincibleTimer.Reset();
  enemy.infoItem->ActiveInfo();
  enemy.infoItem->StartScaleAnimation();
  PopDamage(enemy.Center(), dealt, hit->additionalEffect);
  enemy.animator->SetTrigger(hit->attackType == Bullet ? "HurtWhite" : "Hurt");
  NoteKnock(Flat(Direction()), false);
}

void HitResolver::Die() {
  // Clears any pending state request first, since the requests below do not overwrite one.
  enemy.MarkSlain();
  enemy.infoItem->HiddenInfo();
  enemy.killer = hit->sender;
  if (enemy.buffController) enemy.buffController->ClearBuff();
  // Has to follow TakeHealth, whose NoteKnock clears this flag. A knocked-back enemy passes
  // through HurtState before it dies.
  enemy.deadKnock = hit->Has(AdditionalEffect::KnockBack);
  enemy.deadKnock ? enemy.hsm.ChangeState("HurtState", false) : enemy.RequestDeath(false);
  ReportKill(enemy, *hit);
  RecoverPlayerHp(hit->attackTypeFlag);
}

void HitResolver::React() {
  // Loss of control is tried before the checks below, so a new freeze or stun can also reach an
  // enemy that is already frozen, dizzy or ignoring hurt. Bosses skip it.
  if (hit->attackType == Bullet || (!enemy.bossEnemy && LoseControl())) return;
  if (enemy.hsm.In("FrozenState", "DizzyState")) return;
  const auto state = enemy.hsm.CurrentState().As<StateController>();
  if (state && state->IgnoreHurt()) return;

  if (enemy.bossEnemy) {
    enemy.animator->SetTrigger("BigHurt");
  } else if (!enemy.strikeBackController || !enemy.strikeBackController->CheckWillStrikeBack(enemy)) {
    enemy.hsm.ChangeState("HurtState", false);
  }
}

bool HitResolver::LoseControl() {
  // Without a buff the duration is 0, unlike Stun, which falls back on the authored dizzyDuration.
  const auto durationOf = [](const Ref<combat::IBuff>& buff) { return buff ? buff->Duration() : 0; };
  switch (hit->attackType) {
    case NormalDizzy:
      enemy.fearConfig.direction = Flat(Direction());
      enemy.dizzyConfig.buff = AddDebuff();
      enemy.dizzyConfig.actualDuration = durationOf(enemy.dizzyConfig.buff);
      EnterOrProlong(enemy, "DizzyState");
      return true;
    case Fear:
      enemy.hsm.ChangeState("FearState");
      enemy.fearConfig.direction = Flat(Direction());
      enemy.fearConfig.buff = AddDebuff();
      return true;
    case Frozen:
      enemy.frozenConfig.buff = AddDebuff();
      enemy.frozenConfig.duration = durationOf(enemy.frozenConfig.buff);
      EnterOrProlong(enemy, "FrozenState");
      return true;
    case DizzyWithDamage:
      Stun();
      return true;
    default:
      return false;
  }
}

void HitResolver::Stun() {
  enemy.hsm.ChangeState("DizzyState");
  const Ref<combat::IBuff> buff = AddDebuff();
  enemy.dizzyConfig.actualDuration = buff ? buff->Duration() : enemy.dizzyConfig.dizzyDuration;
}

DamageFeedback HitResolver::HitCorpse() {
  if (!enemy.overrideDeadState.empty()) return DamageFeedback::Fail;
  // An enemy still on its way to death, such as one being knocked back, is sent straight to
  // DeadState by another hit.
  if (!enemy.hsm.In("DeadState", "OverState")) {
    enemy.hsm.ChangeState("DeadState");
    return DamageFeedback::Success;
  }
  // A body in DeadState can be thrown again; the fatal flag marks the throw as a dead one.
  // Otherwise the current state takes the hit if it can be damaged.
  if (enemy.hsm.In("DeadState") && enemy.enableDeadKnock) {
    NoteKnock(Normalized(Flat(Direction())), true);
    PopDamage(enemy.Center(), hit->damagePoint, hit->additionalEffect);
    enemy.hsm.ChangeState("HurtState", false);
    return DamageFeedback::Success;
  }
  const auto state = enemy.hsm.CurrentState().As<combat::IDamageable>();
  return state ? state->Damage(hit) : DamageFeedback::Fail;
}

Vec3 HitResolver::Direction() const {
  // Zero without a sender, which can happen for a corpse, since TurnOnAttacker has not run by
  // then.
  return hit->sender ? Normalized(enemy.Self().Position() - hit->sender->Position()) : Vec3{};
}

void HitResolver::NoteKnock(Vec3 direction, bool isFatal) {
  enemy.hurtDirection = direction;
  enemy.hurtBackDistanceScale = hit->knockDistance;
  enemy.deadKnock = isFatal;
}

Ref<combat::IBuff> HitResolver::AddDebuff() {
  // Null when there is no buff manager, so callers must allow for that.
  const auto manager = combat::BuffManager::Existing();
  return manager ? combat::ApplyBuff(enemy.Self(), manager->GetEnemyBuff(hit->attackType)) : nullptr;
}

void HitResolver::ShowFx(const Ref<SceneObject>& fx, Vec3 localPoint) const {
  combat::SpawnFx(fx, enemy.Self().TransformPoint(localPoint), enemy.Self().Rotation());
}

}  // namespace enemies
