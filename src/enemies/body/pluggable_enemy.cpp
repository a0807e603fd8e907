/*
 * Runs an enemy from spawning to recycling. OnWake collects its components and binds its states
 * once; Init then starts each life, and OnFrame updates the state machine, animation, global
 * transitions and movement in that order. Damage arrives through HitResolver or directly through
 * DecreaseHP, and both change health by SetHP, which keeps the bars in step. The isDead flag is
 * shared by these paths: once it is set, global transitions stop and hits are treated as hits on a
 * corpse.
 */
#include "enemies/body/pluggable_enemy.h"

#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff_controller.h"
#include "enemies/ai/decisions.h"
#include "enemies/body/enemy_attribute.h"
#include "enemies/body/hit_resolver.h"
#include "enemies/body/reaction_states.h"
#include "enemies/body/run_links.h"
#include "enemies/body/strike_back_controller.h"
#include "enemies/info/enemy_info_item.h"
#include "enemies/states/life/hurt_states.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/tag.h"
#include "player/player_controller.h"

namespace enemies {
namespace {

using combat::DamageFeedback;

constexpr float kTolerance = 0.001f;
// The share of the remaining turn made per second: a frame of 0.02 seconds turns the enemy a tenth
// of the way.
constexpr float kSteeringRate = 5;
constexpr float kAbyssHeight = -10;

}  // namespace

REGISTER_TYPE(PluggableEnemy, Component);

void DizzyConfig::Describe(Type<DizzyConfig>& type) {
  using T = DizzyConfig;
  type.Fields<&T::backDuration, &T::preDizzyDuration, &T::dizzyDuration, &T::preCurve, &T::curve, &T::distanceScale,
              &T::hurtFxOffset, &T::dizzyFx, &T::shieldBreak, &T::shieldDamaged, &T::shiledFxOffset,
              &T::brokenFxOffset>();
}

void FearConfig::Describe(Type<FearConfig>& type) {
  using T = FearConfig;
  type.Fields<&T::duration, &T::moveSpeed, &T::rotateSpeed, &T::randomRange, &T::fearFx>();
}

void PluggableEnemy::Describe(Type<PluggableEnemy>& type) {
  using T = PluggableEnemy;
  type.Fields<&T::dizzyConfig, &T::fearConfig, &T::attribute, &T::infoItem, &T::navAgent, &T::strikeBackController,
              &T::generalStateController, &T::stateCheckTransition, &T::dizzyTransition, &T::dizzyOverState,
              &T::ignoreHurtDecision, &T::invincibleDecision, &T::armorBreakFx, &T::breakFxOffset,
              &T::armorShieldBrokenFx, &T::nomalShieldBrokenFx, &T::shieldBrokenOffset, &T::fallSpeed,
              &T::moveWithCurve, &T::bossEnemy, &T::enableDeadKnock, &T::overrideDeadState, &T::tenacityCD,
              &T::invincibleTime, &T::standStillTime, &T::modelAngle, &T::audioName>();
}

void PluggableEnemy::OnCheckContent() {
  if (!attribute || !infoItem || !navAgent) Log::Error(this, "attribute, infoItem and navAgent must be set");
  if (!GetComponent<CharacterController>()) Log::Error(this, "An enemy needs a CharacterController");
}

void PluggableEnemy::OnWake() {
  buffController = GetComponent<combat::BuffController>();
  animator = GetComponentInChildren<engine::Animator>();
  characterController = GetComponent<CharacterController>();
  obstacle = GetComponent<NavObstacle>();
  invincibleTimer = Timer(invincibleTime);
  tenacityTimer = Timer(tenacityCD);
  // Comes last, so that each state's InitState finds the components and timers in place.
  BindStates();
}

void PluggableEnemy::BindStates() {
  if (generalStateController.empty()) {
    generalStateController = GetComponentsInChildren<StateController>();
    std::erase_if(generalStateController, [this](const Ref<StateController>& state) {
      // Drops sub-states, those with another state above them, because their composite binds them
      // through InitStateWithin. States on the enemy's own object are kept.
      return &state->Self() != &Self() && state->Self().Parent()->GetComponentInParent<StateController>();
    });
  }
  reactionStates = MakeReactionStates(*this);
  std::vector<Ref<IState>> states(reactionStates.begin(), reactionStates.end());
  for (const Ref<StateController>& state : generalStateController) {
    state->InitState(hsm, *this);
    state->SetEnabled(false);
    states.push_back(state);
  }
  hsm.Init(states, "PendingState");
}

// Decisions need some state to be asked with, even outside that state's own update; the first one
// serves. At least one must exist, since at(0) throws on an empty list.
StateController& PluggableEnemy::Context() const { return *generalStateController.at(0); }

bool PluggableEnemy::Untouchable() const {
  return hsm.In("SpawnState") || (invincibleDecision && invincibleDecision->Decide(Context()));
}

const std::vector<std::string>& PluggableEnemy::DebugStates() {
  static const std::vector<std::string> states = {"DizzyState", "FrozenState", "FearState"};
  return states;
}

void PluggableEnemy::RequestDebugState(std::string_view stateName) {
  // Normally a hit fills in the direction and the duration. A state requested by hand has no hit
  // behind it, so both are given usable values here.
  fearConfig.direction = kForward;
  if (dizzyConfig.actualDuration <= 0) dizzyConfig.actualDuration = dizzyConfig.dizzyDuration;
  hsm.ChangeState(stateName, true);
}

void PluggableEnemy::OnStart() { startPosition = Self().Position(); }

void PluggableEnemy::OnDestroy() { LeavePositionMonitor(*this); }

void PluggableEnemy::Init(std::shared_ptr<const data::DropConfigData> drops) {
  // Runs again for each reuse of a recycled body, so whatever the last life left behind has to be
  // reset here.
  ++life;
  dropData = std::move(drops);
  startPosition = Self().Position();
  isDead = deadKnock = invicinbleFlag = false;
  attackStage = 0;
  killer = nullptr;
  damageRecieved = nullptr;
  animator->Self().SetActive(true);
  characterController->SetEnabled(true);
  // The current hp becomes the maximum, so it must be set before Init is called.
  attribute->SetAttribute("Hp", hp);
  hpAmount = 1;
  tenacity = attribute->Tenacity();
  infoItem->InitFillAmount();
  // A body that was recycled in mid-fight may still hold a request that nothing can replace.
  hsm.CleanPendingState();
  hsm.ChangeState("SpawnState");
}

void PluggableEnemy::Kill() {
  instanceID = kUnassignedID;
  LeavePositionMonitor(*this);
  RecycleEnemy(*this);
}

void PluggableEnemy::ForceKillEnemy(std::string_view stateName,
                                    const std::function<void(PluggableEnemy&)>& additionalAction) {
  // Ends the fight without reporting a kill or naming a killer. The extra action runs last, after
  // the state has been requested.
  isDead = true;
  infoItem->HiddenInfo();
  characterController->SetEnabled(false);
  hsm.ChangeState(stateName, false);
  if (additionalAction) additionalAction(*this);
}

void PluggableEnemy::KillDynamicItems() {
  // The list is emptied before the loop, so an item that touches it while being killed cannot
  // disturb the iteration.
  for (const auto& item : std::exchange(dynamicItemList, {})) {
    if (item) item->Kill();
  }
}

void PluggableEnemy::OnFrame() {
  hsm.Update();
  StepAnimator();
  invincibleTimer.Update();
  if (!isDead) CheckGlobalTransitions();
  TiltModel();
  // An enemy that is navigating but standing still is done for this frame. The height check below
  // is for one that has moved, is frozen or has its agent off.
  if (navAgent->Enabled() && !hsm.In("FrozenState") && !Steer()) return;
  if (!isDead && Self().Position().y < kAbyssHeight) {
    // A fall skips the death states and goes straight to recycling.
    isDead = true;
    Kill();
  }
}

// Stepped by hand, so that a slowed enemy also moves its legs more slowly.
void PluggableEnemy::StepAnimator() {
  if (hsm.In("FrozenState") || !animator->IsInitialized()) return;
  animator->SetEnabled(false);
  // The animation takes half of the slowdown: a speed factor of 0.5 plays it at 0.75. The animator
  // is switched off above so that it does not advance by itself as well.
  animator->Step(Time::Delta() * (acceptSlowDown ? (1 + SpeedFactor()) / 2 : 1));
}

void PluggableEnemy::CheckGlobalTransitions() {
  for (const auto& [decision, trueState] : stateCheckTransition) {
    // The first true decision wins. A state that is already active is passed over, so a condition
    // that stays true does not restart it every frame.
    if (!hsm.In(trueState) && decision && decision->Decide(Context())) return hsm.ChangeState(trueState, false);
  }
}

// Leans the model away from the camera, whichever way it faces, so that more of it shows from above.
void PluggableEnemy::TiltModel() {
  if (modelAngle == 0) return;
  const Vec3 forward = Self().Forward();
  animator->Self().SetLocalRotation(Euler(modelAngle * forward.z, 0, modelAngle * forward.x));
}

bool PluggableEnemy::Steer() {
  const Vec3 velocity = Flat(navAgent->Velocity());
  const bool shouldMove = !IsZero(velocity);
  // The animator is told only when moving starts or stops.
  if (std::exchange(isMoving, shouldMove) != shouldMove) animator->SetInteger("Speed", shouldMove);
  if (!shouldMove) return false;
  TurnToward(velocity, Time::Delta() * kSteeringRate);
  // The agent supplies the direction and speed, but the body walks along its own forward, so it
  // follows a curve while it is still turning.
  const Vec3 pace = Self().Forward() * navAgent->Speed() * SpeedFactor() * GaitFactor();
  characterController->Move(WithY(pace, fallSpeed) * Time::Delta());
  return true;
}

void PluggableEnemy::OnTriggerEnter(Collider& other) {
  if (other.Self().HasTag(Tag::Wall) || other.Self().HasTag(Tag::GPE)) TriggerEnter.Raise(other.Self());
}

Vec3 PluggableEnemy::AimPoint() const {
  return currentTarget ? currentTarget->TargetPosition() : Self().Position() + Self().Forward();
}

std::optional<float> PluggableEnemy::SquaredDistanceToTarget() const {
  // Squared, so it has to be compared with a squared range: a target 3 away gives 9. Empty without
  // a target.
  return currentTarget ? std::optional(SquaredLength(AimPoint() - Self().Position())) : std::nullopt;
}

void PluggableEnemy::IgnoreTargetCollision(bool ignore) {
  const Ref<Collider> collider = currentTarget ? currentTarget->TargetCollider() : nullptr;
  if (collider) characterController->IgnoreCollision(*collider, ignore);
}

void PluggableEnemy::TurnToward(Vec3 direction, float share) {
  // A share of 1 faces the direction at once; smaller ones go part of the way. Height is ignored,
  // so the enemy stays upright.
  Self().SetForward(Lerp(Self().Forward(), Flat(direction), share));
}

Contacts PluggableEnemy::Walk(Vec3 offset) { return characterController->Move(WithY(offset, fallSpeed)); }

void PluggableEnemy::SetEnableNavAgent(bool on) {
  // The obstacle is on just when the agent is off, so the enemy does not block its own path.
  if (obstacle) obstacle->SetEnabled(!on);
  navAgent->SetEnabled(on);
  if (!on) return;
  // The agent only plans; Steer moves and turns the body, and the two would otherwise compete.
  navAgent->SetMovesObject(false);
  navAgent->SetTurnsObject(false);
  navAgent->ResetPath();
}

void PluggableEnemy::StartNavigating(float speed, float acceleration) {
  SetEnableNavAgent(true);
  navAgent->SetSpeed(speed);
  navAgent->SetAcceleration(acceleration);
  animator->SetInteger("Speed", 1);
}

void PluggableEnemy::StopNavigating() {
  SetEnableNavAgent(false);
  animator->SetInteger("Speed", 0);
}

void PluggableEnemy::DisableObstacle() {
  if (obstacle) obstacle->SetEnabled(false);
}

// Slowdowns are negative: a value of -0.3 leaves 0.7 of the speed.
float PluggableEnemy::SpeedFactor() const { return 1 + attribute->GetAttributeValue("MoveSpeedDown"); }

float PluggableEnemy::GaitFactor() const { return moveWithCurve ? animator->GetFloat("SpeedCurve") : 1; }

void PluggableEnemy::ResetAnimator() {
  // Starts at 1, leaving the base layer as it is.
  for (int layer = 1; layer < animator->LayerCount(); ++layer) animator->Play("Null", layer);
}

float PluggableEnemy::MaxHP() const { return attribute->GetAttribute("Hp"); }

void PluggableEnemy::SetHP(float value) {
  hp = value;
  // With a maximum of 200, 50 hp fills a quarter of the bar. The share is clamped, but hp itself
  // may fall below zero; without a maximum the bar counts as full.
  hpAmount = MaxHP() > 0 ? Clamp01(hp / MaxHP()) : 1;
  infoItem->SetFillAmount(hpAmount);
  // The bar counts out the last whole hit points, where its template has signs for them.
  infoItem->SetHP(Ceil(hp));
  bossBars.health(hpAmount);
}

int PluggableEnemy::Tenacity() const { return Truncate(attribute->Tenacity()); }

void PluggableEnemy::SetTenacity(int value) {
  attribute->SetTenacity(value);
  infoItem->SetEnableTenacity(value != 0);
}

// An enemy whose maximum is zero has no tenacity to fill, so it never counts as full.
bool PluggableEnemy::IsTenacityFull() const { return Tenacity() != 0 && std::abs(tenacity - Tenacity()) < kTolerance; }

void PluggableEnemy::SetCurrentTenacity(float value) {
  tenacity = value;
  const float share = Tenacity() > 0 ? Clamp01(tenacity / Tenacity()) : 0;
  infoItem->SetTenacityFillAmount(share);
  bossBars.tenacity(share);
}

void PluggableEnemy::FullTenacity() {
  tenacityTimer.Reset();
  SetCurrentTenacity(Tenacity());
}

void PluggableEnemy::UpdateTenacityTimer() {
  // The recovery time runs only while tenacity is broken. FullTenacity restarts the timer for the
  // next break.
  if (tenacity > 0) return;
  tenacityTimer.Update();
  if (tenacityTimer.IsEnd()) FullTenacity();
}

DamageFeedback PluggableEnemy::Damage(const combat::SharedDamage& args) { return HitResolver(*this, args).Resolve(); }

DamageFeedback PluggableEnemy::DecreaseHP(float damagePoint, combat::GenericAttackType type) {
  // This path skips tenacity, facing and the grace period, and is stopped only by death or the
  // invincibility decision.
  if (isDead || (invincibleDecision && invincibleDecision->Decide(Context()))) return DamageFeedback::Fail;
  SetHP(hp - damagePoint);
  infoItem->ActiveInfo();
  type == combat::GenericAttackType::Poison ? PopPoisonDamage(Center(), damagePoint) : PopDamage(Center(), damagePoint);
  animator->SetTrigger("Hurt");
  if (hp > 0) return DamageFeedback::Success;

  MarkSlain();
  SetHP(0);
  // It dies the way that its hurt state would let it die.
  for (const Ref<StateController>& state : generalStateController) {
    if (!state.As<HurtBackStateController>()) continue;
    for (const auto& [decision, trueState] : state->TimeOverTransitions()) {
      // Found by the decision's type, so the content chooses which state it leads to.
      if (dynamic_cast<HurtDeadDecision*>(decision.get())) hsm.ChangeState(trueState);
    }
    return DamageFeedback::Success;
  }
  hsm.ChangeState("DeadState", false);
  return DamageFeedback::Success;
}

DamageFeedback PluggableEnemy::DecreaseHP(float damagePoint, combat::GenericAttackType type,
                                          combat::AttackTypeFlag flag) {
  const DamageFeedback feedback = DecreaseHP(damagePoint, type);
  if (feedback == DamageFeedback::Success) RecoverPlayerHp(flag);
  return feedback;
}

void PluggableEnemy::MarkSlain() {
  isDead = true;
  // A stagger from earlier in this frame would turn the death away, and leave a corpse that fights on.
  hsm.CleanPendingState();
}

void PluggableEnemy::RequestDeath(bool overwrite) {
  hsm.ChangeState(overrideDeadState.empty() ? "DeadState" : overrideDeadState, overwrite);
}

void PluggableEnemy::CalculateDamage(combat::DamageArgs& args) const {
  // A chance of 0 never gives a critical hit, as each roll is at least 0. With a scale of 1.5, 20
  // points become 30.
  if (Random::Value() >= attribute->GetAttribute("CriticalPropability")) return;
  args.damagePoint *= attribute->GetAttribute("CriticalDamageScale");
  args.additionalEffect |= combat::AdditionalEffect::Critical;
}

bool PluggableEnemy::CheckIfTargetDefenseAttack(const SceneObject& target, const combat::AttackBox& attack) {
  const auto hero = target.GetComponent<player::PlayerController>();
  if (!hero || !hero->IsShieldAttack()) return false;
  // Facing the same way as the enemy means that the target shows its back, which the shield does
  // not cover.
  const bool hasBackTurned = glm::dot(target.Forward(), Self().Forward()) > 0;
  if (hasBackTurned) {
    hero->DecreaseHP(attack.damage.damagePoint, combat::GenericAttackType::None);
    return false;
  }
  hero->DefenseAttack();
  // Stored before the stagger is requested, so that PreDizzyState can find the counter's damage
  // and effect.
  dizzyConfig.damagePoint = hero->shieldAttackConfig.damagePoint;
  dizzyConfig.hurtFx = hero->shieldAttackConfig.attackBoxFx;
  hsm.ChangeState("PreDizzyState");
  return true;
}

void PluggableEnemy::ApplyCounterAttackDamage(float damagePoint) {
  SetHP(hp - damagePoint);
  infoItem->ActiveInfo();
  SetCurrentTenacity(0);
  combat::SpawnFx(dizzyConfig.shieldBreak, Self().TransformPoint(dizzyConfig.brokenFxOffset), Self().Rotation());
  PopDamage(Center(), damagePoint);
  // Only marks the death; choosing the state that follows is left to the caller.
  if (hp <= 0) isDead = true;
}

}  // namespace enemies
