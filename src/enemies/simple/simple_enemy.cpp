/*
 * Drives one enemy body from Init, through blows taken and attacks chosen, to its death and
 * recycling. Health, tenacity and attack points must be set before Init, which copies them into
 * the attributes, the shield and the attack boxes. After that OnFrame runs the state machine, and
 * sight, blows and finished attacks steer it by changing its state by name. Damage passes a blow
 * through a fixed chain of tests, and a blow ends either as a refusal, a push, dizziness, shield
 * loss or health loss. The methods share currentTarget, the invincibility timer and hurtConfig,
 * which carries the last push into the knock distance.
 */
#include "enemies/simple/simple_enemy.h"

#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff_controller.h"
#include "dungeon/drops/drop_controller.h"
#include "enemies/ai/field_of_view_controller.h"
#include "enemies/body/enemy_attribute.h"
#include "enemies/body/run_links.h"
#include "enemies/info/enemy_info_item.h"
#include "enemies/simple/enemy_attack.h"
#include "enemies/simple/walkers.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "foundation/sensors/sensor_controller.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

using combat::DamageFeedback;
using combat::GenericAttackType;

REGISTER_TYPE(SimpleEnemy, Component);

void SimpleEnemy::AttackWaitConfig::Describe(Type<AttackWaitConfig>& type) {
  type.Fields<&AttackWaitConfig::prepareDuration, &AttackWaitConfig::preferDistanceRange>();
}

void SimpleEnemy::ComboAttackConfig::Describe(Type<ComboAttackConfig>& type) {
  using T = ComboAttackConfig;
  type.Fields<&T::energy, &T::duration, &T::attackBox, &T::comboAnimationPoint, &T::attackValidRange, &T::moveCurve,
              &T::curveOffsetTime, &T::attackComponent, &T::effectConfigs>();
}

void SimpleEnemy::DashAttackConfig::Describe(Type<DashAttackConfig>& type) {
  using T = DashAttackConfig;
  type.Fields<&T::dashDistance, &T::preDashDuration, &T::dashDuration, &T::dashAttackDistance, &T::attackBox,
              &T::moveCurve, &T::preDashFx, &T::dashFx, &T::debuff>();
}

void SimpleEnemy::EnemyAttackAttribute::Describe(Type<EnemyAttackAttribute>& type) {
  using T = EnemyAttackAttribute;
  // tenacity, currentEnergy and currentProbality stay out of this list because they are running
  // values: Init fills the first two, and DecideWillStrikeBack moves the third.
  type.Fields<&T::energy, &T::energyRecoverSpeed, &T::strikeBackP, &T::accumulateP, &T::attackWaitRange,
              &T::maxBattleDistance, &T::attackTimeScale, &T::attackScaleDuration, &T::tenacityCD, &T::shieldBreak,
              &T::shieldDamaged, &T::shiledFxOffset, &T::brokenFxOffset>();
}

void SimpleEnemy::HurtConfig::Describe(Type<HurtConfig>& type) {
  // deadKnock, damageScale and direction are not settings; each blow that pushes the body writes
  // them before the state changes.
  type.Fields<&HurtConfig::duration, &HurtConfig::curve, &HurtConfig::distanceScale, &HurtConfig::heavyScale>();
}

void SimpleEnemy::DeathConfig::Describe(Type<DeathConfig>& type) {
  using T = DeathConfig;
  type.Fields<&T::dissolveInTime, &T::dissovlePoint, &T::dissovleMaterial, &T::meshRenderer, &T::ignoreCollision>();
}

void SimpleEnemy::DizzyConfig::Describe(Type<DizzyConfig>& type) {
  using T = DizzyConfig;
  type.Fields<&T::backDuration, &T::preDizzyDuration, &T::dizzyDuration, &T::preCurve, &T::curve, &T::distanceScale,
              &T::hurtFxOffset, &T::hurtFx>();
}

void SimpleEnemy::RandomAttackSequence::Describe(Type<RandomAttackSequence>& type) {
  // normalizedProbability is left out because NormalizeSequences works it out from the weights.
  type.Fields<&RandomAttackSequence::probabilityWeight, &RandomAttackSequence::attackStateName>();
}

void SimpleEnemy::AdditionConfig::Describe(Type<AdditionConfig>& type) {
  type.Fields<&AdditionConfig::enablePatrol, &AdditionConfig::patrolBounds>();
}

void SimpleEnemy::Describe(Type<SimpleEnemy>& type) {
  using T = SimpleEnemy;
  type.Fields<&T::attackWaitConfig, &T::attackAConfig, &T::attackBConfig, &T::attackCConfig, &T::dashAttackConfig,
              &T::skillAttackConfig, &T::enemyAttribute, &T::hurtConfig, &T::deathConfig, &T::dizzyConfig,
              &T::attackSequences, &T::deadFx, &T::attribute, &T::infoItem, &T::fovController, &T::navController,
              &T::patrolController, &T::dropController, &T::bodyAttackBox, &T::idleFx, &T::dizzyFx,
              &T::enableDashAttack, &T::attackDecideTime, &T::invincibleTime, &T::standStillTime, &T::firstAttackP,
              &T::deadDuration, &T::delayTime, &T::targetSensor, &T::attackSensor, &T::additionConfig,
              &T::enableDebug>();
}

float SimpleEnemy::MaxHP() const { return attribute->GetAttribute("Hp"); }

// The full value is the "Hp" attribute and not hp itself, so 30 of 120 gives 0.25. A full value of
// zero gives an empty bar instead of a division by zero, and health below zero is clamped to 0.
float SimpleEnemy::HpAmount() const {
  const float full = MaxHP();
  return full > 0 ? Clamp01(hp / full) : 0;
}

// Stores and redraws only. Death is decided in Damage and DecreaseHP, so setting zero here does
// not kill.
void SimpleEnemy::SetHP(float value) {
  hp = value;
  infoItem->SetFillAmount(HpAmount());
}

// Leaves the shield that blows are wearing down as it is; that takes the new strength in Init, or
// when a broken shield refills.
void SimpleEnemy::SetTenacity(int value) {
  exp = value;
  attribute->SetTenacity(static_cast<float>(value));
}

// Turns the weights into running upper bounds between 0 and 1, which DrawAttackSequence compares
// with one roll. Weights 1, 1 and 2 become 0.25, 0.5 and 1. If the weights add up to nothing, the
// bounds are left as they were.
void SimpleEnemy::NormalizeSequences() {
  float total = 0;
  for (const RandomAttackSequence& sequence : attackSequences) total += sequence.probabilityWeight;
  if (attackSequences.empty()) return;
  if (total <= 0) return Log::Error(this, "Invalid weight");
  float sum = 0;
  for (RandomAttackSequence& sequence : attackSequences) {
    sum += sequence.probabilityWeight;
    sequence.normalizedProbability = sum / total;
  }
}

void SimpleEnemy::OnStart() {
  startPosition = Self().Position();
  delayTimer = Timer(delayTime);
  tenacityTimer = Timer(enemyAttribute.tenacityCD);
}

void SimpleEnemy::OnFrame() {
  hsm.Update();
  invincibleTimer.Update();
  // The body's touch attack comes on late: while delayBodyAttack is set the delay runs, and the
  // box is enabled once, unless the body has died in the meantime.
  if (!delayBodyAttack || !bodyAttackBox) return;
  delayTimer.Update();
  if (!delayTimer.IsEnd() || isDead) return;
  bodyAttackBox->SetEnable(true);
  delayBodyAttack = false;
}

void SimpleEnemy::Init(std::shared_ptr<const data::DropConfigData> drops) {
  dropData = std::move(drops);
  if (patrolController) patrolController->SetMoveArea(additionConfig.patrolBounds);
  for (const auto& sensor : {targetSensor, attackSensor}) {
    if (sensor) sensor->SetEnable(true);
  }
  characterController->SetEnabled(true);
  // A body may be used again after Kill, so what its last death left behind is cleared, and the
  // start position is taken afresh.
  isDead = false;
  killingBlow = nullptr;
  startPosition = Self().Position();
  presentation::ParticlePlayer::PlayFx(idleFx);
  ArmBoxes();
  hsm.ChangeState("SpawnState");
  // The health given before Init becomes the full value that HpAmount divides by. The shield is
  // read only after the attributes are refreshed.
  attribute->SetAttribute("Hp", hp);
  attribute->RefreshData();
  enemyAttribute.tenacity = attribute->Tenacity();
  enemyAttribute.currentEnergy = enemyAttribute.energy;
  invincibleTimer = Timer(invincibleTime);
  invincibleTimer.IncreaseTimer(invincibleTime);
  infoItem->InitFillAmount();
  infoItem->SetEnableTenacity(enemyAttribute.tenacity > 0);
  if (const Ref<Renderer>& renderer = deathConfig.meshRenderer) {
    // On a second Init the renderer may still wear the dissolve material. The remembered one is
    // put back first, or the next line would record the dissolve material as the original.
    if (deathConfig.originalMaterial) renderer->SetSharedMaterial(deathConfig.originalMaterial);
    deathConfig.originalMaterial = renderer->SharedMaterial();
    if (deathConfig.dissovleMaterial) renderer->SetSharedMaterial(deathConfig.dissovleMaterial);
  }
  animator->Play("DissolveIn", 4);
}

// The row's attack points are what each box deals, so that the table tunes this body as it does the others.
void SimpleEnemy::ArmBoxes() {
  for (const Ref<combat::AttackBox>& box : {attackAConfig.attackBox, attackBConfig.attackBox, attackCConfig.attackBox,
                                            dashAttackConfig.attackBox, skillAttackConfig.attackBox, bodyAttackBox}) {
    if (!box) continue;
    box->damage.damagePoint = static_cast<float>(attackPoint);
    box->damage.sender = Self();
  }
  // These boxes and the dash box roll for a critical hit through CalculateDamage. The skill box
  // and the body box get no such hook here and deal the plain attack points.
  for (const ComboAttackConfig* config : {&attackAConfig, &attackBConfig, &attackCConfig}) {
    if (config->attackBox) config->attackBox->DamageCalculateFunc = {this, &SimpleEnemy::CalculateDamage};
  }
  if (dashAttackConfig.attackBox)
    dashAttackConfig.attackBox->DamageCalculateFunc = {this, &SimpleEnemy::CalculateDamage};
}

// Takes the body away without reporting a kill or counting a death; Die does both.
void SimpleEnemy::Kill() {
  LeavePositionMonitor(*this);
  RecycleEnemy(*this);
}

void SimpleEnemy::CalculateDamage(combat::DamageArgs& args) const {
  // With a chance of 0.2, a roll of 0.1 is critical and a roll of 0.2 is not. A critical blow of
  // 10 with a scale of 1.5 deals 15.
  if (Random::Value() >= attribute->GetAttribute("CriticalPropability")) return;
  args.damagePoint *= attribute->GetAttribute("CriticalDamageScale");
  args.additionalEffect |= combat::AdditionalEffect::Critical;
}

bool SimpleEnemy::CheckIfTargetDefenseAttack(const SceneObject& target) {
  const auto hero = target.GetComponent<player::PlayerController>();
  // A positive dot product means that both look the same way, so the hero is not facing this enemy
  // and cannot parry. Exactly side-on, at 0, still counts as a parry.
  if (!hero || !hero->IsShieldAttack() || glm::dot(target.Forward(), Self().Forward()) > 0) return false;
  hero->DefenseAttack();
  dizzyConfig.hurtFx = hero->shieldAttackConfig.attackBoxFx;
  hsm.ChangeState("PreDizzyState");
  return true;
}

DamageFeedback SimpleEnemy::Damage(const combat::SharedDamage& args) {
  constexpr float kMaxAngle = 100;
  if (isDead) return DamageFeedback::Fail;
  // A blow without a sender is treated as coming from just behind, so it pushes the body forward.
  const Vec3 from = args->sender ? args->sender->Position() : Self().Position() - Self().Forward();
  // Flattening comes after normalizing, so d is shorter than one when the heights differ: a sender
  // 3 away and 4 above gives a length of 0.6.
  const Vec3 d = Flat(Normalized(Self().Position() - from));
  // A special skill without damage only pushes. It is handled before the invincibility and shield
  // tests, so neither stops it, and it costs no health.
  if (args->attackType == GenericAttackType::SpecialSkill && std::abs(args->damagePoint) < 0.001f) {
    hurtConfig.direction = Normalized(d);
    hurtConfig.damageScale = args->knockDistance;
    hurtConfig.deadKnock = false;
    hsm.ChangeState("HurtState");
    return DamageFeedback::Success;
  }
  if (!invincibleTimer.IsEnd()) return DamageFeedback::Fail;
  // Without a sender, d stands in as the forward direction, so the facing test passes. Otherwise
  // the attacker may look up to just under 100 degrees away from the line to this body: 95 lands,
  // 100 does not.
  const Vec3 attackerForward = args->sender ? args->sender->Forward() : d;
  // A blow sent all round its sender, such as a skill's ring, comes from no side, like an all-round attack.
  const bool valid = args->attackType == GenericAttackType::AllArea || args->Has(combat::AdditionalEffect::AllArea) ||
                     glm::dot(attackerForward, d) >= 0 || Angle(attackerForward, d) < kMaxAngle;
  if (!valid) return DamageFeedback::Fail;
  // Dizziness is tested before the shield, so it works through tenacity and wears none of it down.
  if (args->attackType == GenericAttackType::Dizzy) {
    hsm.ChangeState("DizzyState");
    return DamageFeedback::Success;
  }
  // The value before the blow decides who takes it. With 5 left, a blow of 8 breaks the shield but
  // the rest does not spill over into health; the next blow is the first to hurt.
  const float tenacityBefore = enemyAttribute.tenacity;
  if (tenacityBefore > 0) {
    enemyAttribute.tenacity -= args->tenacityDamage;
    infoItem->SetTenacityFillAmount(attribute->Tenacity() > 0 ? Clamp01(enemyAttribute.tenacity / attribute->Tenacity())
                                                              : 0);
    infoItem->ActiveInfo();
  }
  // Even a blow that the shield absorbs turns the enemy on the hero who struck it. Any other
  // sender leaves the target as it was.
  if (const auto hero = args->sender ? args->sender->GetComponent<player::PlayerController>() : nullptr) {
    currentTarget = hero->GetComponent<combat::IAITarget>();
  }
  if (tenacityBefore > 0) {
    const bool broken = enemyAttribute.tenacity <= 0;
    combat::SpawnFx(broken ? enemyAttribute.shieldBreak : enemyAttribute.shieldDamaged,
                    Self().TransformPoint(broken ? enemyAttribute.brokenFxOffset : enemyAttribute.shiledFxOffset),
                    Self().Rotation());
    hsm.ChangeState("AttackWaitState");
    return DamageFeedback::TenacityDefense;
  }
  SetHP(hp - args->damagePoint);
  // Only a blow that costs health starts this timer; shield hits return earlier, so they can
  // follow each other without a pause.
  invincibleTimer = Timer(invincibleTime);
  infoItem->ActiveInfo();
  PopDamage(Self().Position() + characterController->Center(), args->damagePoint, args->additionalEffect);
  animator->SetTrigger("Hurt");
  hurtConfig.direction = {d.x, 0, d.z};
  hurtConfig.damageScale = args->knockDistance;
  hurtConfig.deadKnock = false;
  if (hp <= 0) {
    Die(args);
    return DamageFeedback::Success;
  }
  if (hsm.In("IdleState")) {
    DecideAttackWhenAttackByRemote();
  } else if (hsm.In("AttackWaitState")) {
    // A hit while waiting may provoke a strike back. A dash, a combo or dizziness is not
    // interrupted by the hurt state, though the health is already lost.
    DecideWillStrikeBack();
  } else if (!hsm.In("PreDashState", "DashAttackState", "ComboAttackState", "DizzyState")) {
    hsm.ChangeState("HurtState", false);
  }
  return DamageFeedback::Success;
}

// Ignores invincibility and does not renew it, and changes no state unless the body dies. Die
// needs a blow to report, so one is made here without a sender.
DamageFeedback SimpleEnemy::DecreaseHP(float damagePoint, GenericAttackType type) {
  if (isDead) return DamageFeedback::Fail;
  SetHP(hp - damagePoint);
  infoItem->ActiveInfo();
  PopDamage(Self().Position() + characterController->Center(), damagePoint);
  if (hp <= 0) Die(combat::DamageArgs{.damagePoint = damagePoint, .attackType = type}.Clone());
  return DamageFeedback::Success;
}

void SimpleEnemy::Die(const combat::SharedDamage& blow) {
  // Set before anything else, so that further damage is refused and the kill is reported once.
  isDead = true;
  killingBlow = blow;
  infoItem->HiddenInfo();
  ReportKill(enemyItemID, *blow);
  CountDeath(enemyItemID);
  if (blow->additionalEffect == combat::AdditionalEffect::KnockBack) {
    hurtConfig.deadKnock = true;
    hsm.ChangeState("HurtState");
  } else {
    hsm.ChangeState("DeadState");
  }
}

// With a damageScale of 2, a distanceScale of 1 and a heavyScale of 3, an ordinary hit knocks the
// body back 2 and a deadly knock 6.
float SimpleEnemy::KnockDistance() const {
  return hurtConfig.damageScale * (hurtConfig.deadKnock ? hurtConfig.heavyScale : hurtConfig.distanceScale);
}

void SimpleEnemy::UpdateTenacityTimer() {
  // Counts only while the shield is broken, and not at all for a body whose full strength is zero.
  // The shield then comes back whole, not bit by bit.
  if (enemyAttribute.tenacity > 0 || attribute->Tenacity() <= 0) return;
  tenacityTimer.Update();
  if (!tenacityTimer.IsEnd()) return;
  tenacityTimer.Reset();
  enemyAttribute.tenacity = attribute->Tenacity();
  infoItem->SetTenacityFillAmount(1);
}

void SimpleEnemy::OnTargetInSight() {
  if (isDead || fovController->TargetList().empty()) return;
  const Ref<SceneObject> seen = fovController->TargetList().front();
  // A seen object without a target component leaves the old target in place, but the decision
  // below is still made.
  if (const auto target = seen ? seen->GetComponent<combat::IAITarget>() : nullptr) currentTarget = target;
  DecideAttackWhenPlayEnter();
}

void SimpleEnemy::DecideAttackWhenPlayEnter() {
  if (hsm.In("HurtState")) return;
  if (Random::Value() < firstAttackP) return HandleAttack();
  hsm.ChangeState("AttackWaitState");
}

// The order sets the priority: dash at a far target, then a ready skill at any distance, then a
// combo within reach, else wait. Distances are compared squared: a reach of 2.5 is 6.25, so a
// target 2 away (4) gets a combo and one 3 away (9) does not. With no target the distance counts
// as 0, which rules out the dash.
void SimpleEnemy::HandleAttack() {
  const float distance2 = SquaredDistanceToTarget().value_or(0);
  const float far = dashAttackConfig.dashAttackDistance;
  const float reach = attackWaitConfig.preferDistanceRange.y;
  if (enableDashAttack && distance2 > far * far) return hsm.ChangeState("PreDashState");
  if (skillAttackConfig.attack && skillAttackConfig.attack->CheckCanAttack())
    return hsm.ChangeState("SkillAttackState");
  if (distance2 < reach * reach) return hsm.ChangeState("ComboAttackState");
  // Already waiting, it stays there rather than entering the state again.
  if (!hsm.In("AttackWaitState")) hsm.ChangeState("AttackWaitState");
}

void SimpleEnemy::DecideAttackWhenAttackByRemote() {
  if (Random::Value() < firstAttackP && enableDashAttack) return hsm.ChangeState("PreDashState");
  hsm.ChangeState("HurtState", false);
}

void SimpleEnemy::DecideWillStrikeBack() {
  if (Random::Value() < enemyAttribute.currentProbality) {
    HandleAttack();
    enemyAttribute.currentProbality = enemyAttribute.strikeBackP;
    return;
  }
  enemyAttribute.currentProbality += enemyAttribute.accumulateP;
  hsm.ChangeState("HurtState", false);
}

void SimpleEnemy::DrawAttackSequence() {
  currentAttackSequence.clear();
  const float p = Random::Value();
  for (const RandomAttackSequence& sequence : attackSequences) {
    // Takes the first bound above the roll: with bounds 0.25, 0.5 and 1, a roll of 0.25 picks the
    // second. If no bound is above it, the queue stays empty and SwitchAttackComboState falls back
    // to waiting.
    if (sequence.normalizedProbability <= p) continue;
    currentAttackSequence.assign(sequence.attackStateName.begin(), sequence.attackStateName.end());
    return;
  }
}

void SimpleEnemy::SwitchAttackComboState() {
  if (currentAttackSequence.empty()) return hsm.ChangeState("AttackWaitState");
  // Copied, not referenced, because pop_front destroys the element. A sequence of two names thus
  // gives two blows, and the third call returns to waiting.
  const std::string next = currentAttackSequence.front();
  currentAttackSequence.pop_front();
  hsm.ChangeState("ComboAttackState::" + next);
}

void SimpleEnemy::ResetAnimator() const {
  constexpr int kLayers = 6;
  // Starts at 1, so the base layer 0 keeps playing while layers 1 to 5 are emptied.
  for (int layer = 1; layer < kLayers; ++layer) animator->Play("Null", layer);
}

std::optional<float> SimpleEnemy::SquaredDistanceToTarget() const {
  if (!currentTarget) return std::nullopt;
  return SquaredLength(currentTarget->TargetPosition() - Self().Position());
}

Vec3 SimpleEnemy::FlatDirectionToTarget() const {
  // Without a target it keeps its own direction, so FaceTarget then turns nothing.
  return currentTarget ? Normalized(Flat(currentTarget->TargetPosition() - Self().Position())) : Self().Forward();
}

void SimpleEnemy::FaceTarget() { Self().SetForward(FlatDirectionToTarget()); }

void SimpleEnemy::TurnToward(Vec3 direction, float share) {
  // A share of 0 keeps the present facing and 1 gives the new direction.
  Self().SetForward(Lerp(Self().Forward(), direction, share));
}

void SimpleEnemy::SetBodyAttack(bool on) const {
  if (bodyAttackBox) bodyAttackBox->SetEnable(on);
}

void SimpleEnemy::SetSpeed(int speed) const { animator->SetInteger("Speed", speed); }

}  // namespace enemies
