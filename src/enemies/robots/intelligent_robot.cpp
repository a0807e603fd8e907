/*
 * Runs a companion through a state machine: it idles near the hero, walks after them, slides back
 * when hit, and dies. OnWake gathers the parts and builds the states, OnStart ties the robot to
 * the hero, and OnFrame drives the current state. Damage breaks in from outside and forces the
 * hurt or the dead state; the dead state leads to OverState, whose Kill removes the object.
 * MoveState switches the navigation agent on when it begins and off when it ends, and the body
 * itself is moved by the character controller, except on links and in ForceClose.
 */
#include "enemies/robots/intelligent_robot.h"

#include "data/models/offers/reward_item_model.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "player/player_controller.h"
#include "screens/run/pops/damage_pop_controller.h"

namespace enemies {

REGISTER_TYPE(IntelligentRobot, Component);

void IntelligentRobot::HurtConfig::Describe(Type<HurtConfig>& type) {
  type.Fields<&HurtConfig::duration, &HurtConfig::curve, &HurtConfig::distanceScale, &HurtConfig::hurtDirection,
              &HurtConfig::additionScale>();
}

void IntelligentRobot::DeadConfig::Describe(Type<DeadConfig>& type) {
  type.Fields<&DeadConfig::duration, &DeadConfig::dissovlePoint, &DeadConfig::dissovleMaterial,
              &DeadConfig::meshRenderer>();
}

void IntelligentRobot::DeadTimer::Start(const DeadConfig& config) {
  timer = Timer(config.duration);
  faded = false;
}

void IntelligentRobot::DeadTimer::Update(const DeadConfig& config, Animator& animator) {
  timer.Update();
  // Nothing fades until the elapsed time is beyond dissovlePoint, and the flag then keeps the
  // trigger from being set again on later frames.
  if (faded || timer.Elapsed() <= config.dissovlePoint) return;
  faded = true;
  // Without a renderer the "Dissolve" trigger is left out too; without a material it still fires,
  // on the material the body already has.
  if (!config.meshRenderer) return;
  if (config.dissovleMaterial) config.meshRenderer->SetSharedMaterial(config.dissovleMaterial);
  animator.SetTrigger("Dissolve");
}

void IntelligentRobot::Describe(Type<IntelligentRobot>& type) {
  using T = IntelligentRobot;
  type.Fields<&T::hurtConfig, &T::deadConfig, &T::infoItem, &T::hp, &T::attackPoint, &T::followMinDistance,
              &T::followMaxDistance, &T::offLinkMoveTime, &T::enableDebug>();
  type.Getters<&T::HP>();
}

/// Stands by the hero, until it is too far from them or has an attack to begin.
class IntelligentRobot::IdleState : public State<IntelligentRobot> {
 public:
  using State::State;

  void OnUpdate() override {
    if (owner->DecideAttackState()) return;
    const float far = owner->followMaxDistance;
    // The two distances differ so that the robot does not flicker between states: with the
    // defaults it sets off beyond 3 and stops within 1.5, and at 2 it goes on with whatever it was
    // doing. Squares are compared, which saves the root.
    if (SquaredLength(owner->FollowedPosition() - owner->Self().Position()) > far * far) hsm->ChangeState("MoveState");
  }
};

/// Walks after the hero until it is near enough again.
class IntelligentRobot::MoveState : public State<IntelligentRobot> {
 public:
  using State::State;

  void OnEnter() override {
    owner->SetEnableNavAgent(true);
    owner->SetSpeed(1);
    // A blow can end this state halfway over a link. Without this reset the next walk would take
    // up the old crossing, with its timer and its starting point.
    owner->ResetNavMeshAgent();
  }
  void OnUpdate() override {
    if (!owner->DecideAttackState()) {
      const float near = owner->followMinDistance;
      const bool close = SquaredLength(owner->FollowedPosition() - owner->Self().Position()) < near * near;
      // On a link it goes on even when the hero is near, since stopping there would leave it
      // between the two ends.
      if (!owner->agent->CurrentLink() && close) hsm->ChangeState("IdleState");
    }
    // This also runs after a change of state was asked for above. If the change takes effect at
    // once, OnExit has already switched the agent off and the call returns at its first check.
    owner->UpdateNavMeshAgent(owner->FollowedPosition());
  }
  void OnExit() override {
    owner->SetEnableNavAgent(false);
    owner->SetSpeed(0);
  }
};

/// Slides back from a blow.
class IntelligentRobot::HurtState : public State<IntelligentRobot> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->hurtConfig.duration);
    owner->animator->SetTrigger("BigHurt");
    previousDistance = 0;
  }
  void OnUpdate() override {
    const HurtConfig& config = owner->hurtConfig;
    timer.Update();
    // The curve gives the whole way slid so far, and only the difference to the last frame is
    // moved. With a distanceScale of 2 and an additionScale of 1, curve values of 0.5 and then 0.8
    // make 1 and 1.6, so the second step is 0.6.
    const float distance = config.curve.Evaluate(timer.NormalizedTime()) * config.distanceScale * config.additionScale;
    owner->characterController->Move(WithY(-owner->Self().Forward() * (distance - previousDistance), -10));
    previousDistance = distance;
    // hurtDirection points away from the sender, so the robot turns to face the one who struck it
    // while it slides backwards.
    owner->TurnToward(-config.hurtDirection, timer.NormalizedTime());
    if (timer.IsEnd()) hsm->ChangeState("IdleState");
  }
  void OnExit() override { owner->animator->Play("Null", 2); }

 private:
  Timer timer;
  float previousDistance = 0;
};

/// Falls and burns away.
class IntelligentRobot::DeadState : public State<IntelligentRobot> {
 public:
  using State::State;

  void OnEnter() override {
    timer.Start(owner->deadConfig);
    owner->animator->SetTrigger("Dead");
  }
  void OnUpdate() override {
    timer.Update(owner->deadConfig, *owner->animator);
    if (timer.IsEnd()) hsm->ChangeState("OverState");
  }

 private:
  DeadTimer timer;
};

// Reached when the time for dying has run out; it has no update of its own, as Kill destroys the
// object.
class IntelligentRobot::OverState : public State<IntelligentRobot> {
 public:
  using State::State;

  void OnEnter() override { owner->Kill(); }
};

void IntelligentRobot::OnWake() {
  if (const auto run = dungeon::DungeonRoomManager::Existing())
    run->RegisterSerializer(Ref<dungeon::IDungeonSerializer>(this));
  animator = GetComponentInChildren<Animator>();
  characterController = GetComponent<CharacterController>();
  agent = GetComponent<NavAgent>();
  OwnedStates states = MakeStates<IdleState, MoveState, HurtState, DeadState, OverState>(*this, hsm);
  // The kinds must add their states here, before Init takes the list over.
  PushStates(states);
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(std::move(states), "IdleState");
  // Health starts from the described value, so hp stays the maximum that the bar is measured
  // against.
  currentHp = hp;
  SetEnableNavAgent(false);
}

void IntelligentRobot::OnStart() {
  // A hero has to exist by now. It replaces any target that InitRobot set before this.
  const Ref<player::PlayerController> hero = player::PlayerController::Instance();
  hero->robots.push_back(Ref<combat::IAITarget>(this));
  followTarget = hero;
  ForceClose();
}

void IntelligentRobot::OnFrame() {
  hsm.Update();
  UpdateRobot();
}

void IntelligentRobot::InitRobot(const Ref<player::PlayerController>& target, std::string robotName,
                                 std::shared_ptr<data::RewardItemModel> reward) {
  followTarget = target;
  itemStorageData.robotItemName = std::move(robotName);
  complateReward = std::move(reward);
}

// A step to the side of the target, where the mesh allows, so that it does not stand inside the hero.
void IntelligentRobot::ForceClose(const Ref<SceneObject>& target) {
  constexpr float kReach = 1;
  constexpr float kStep = 1;
  const Ref<SceneObject> beside = target ? target : followTarget ? &followTarget->Self() : nullptr;
  if (!beside) return;
  // Looks for the mesh within 0.5 of a point one unit to the target's right; if there is none, as
  // beside a wall or a ledge, the target's own position is used.
  const Vec3 side = Navigation::NearestPoint(beside->Position() + Flat(beside->Right()) * kStep, kReach * 0.5f)
                        .value_or(beside->Position());
  // For a side point found on the mesh this changes little; it matters for the fallback, which may
  // lie off the mesh. If this search fails as well, the robot is put there all the same.
  const Vec3 place = Navigation::NearestPoint(side, kReach).value_or(side);
  Self().SetPosition(place);
  // The agent keeps a position of its own. Left behind, it would pull the robot back towards the
  // old place at the next walking step.
  if (agent->Enabled()) agent->SetSimulatedPosition(place);
}

Ref<Collider> IntelligentRobot::TargetCollider() const { return characterController; }

combat::DamageFeedback IntelligentRobot::Damage(const combat::SharedDamage& args) {
  // A dying robot takes no more hits, so DeadState is not begun a second time and no further
  // damage numbers pop up.
  if (isDead) return combat::DamageFeedback::Fail;
  animator->SetTrigger("Hurt");
  currentHp -= args->damagePoint;
  // The bars must be shown before they are filled, because a hidden item ignores its fills.
  infoItem->ActiveInfo();
  // Health may fall below zero, and the clamp keeps the bar in range: at 20 of 100, a hit of 30
  // leaves -10 and an empty bar.
  infoItem->SetFillAmount(hp > 0 ? Clamp01(currentHp / hp) : 0);
  if (const auto pops = screens::DamagePopController::Existing()) {
    pops->PopElement(args->damagePoint, Self().Position() + characterController->Center(), args->additionalEffect,
                     true);
  }
  if (currentHp <= 0) {
    // The run lets go of the robot at the killing blow, not when the body is gone.
    if (const auto run = dungeon::DungeonRoomManager::Existing()) run->robotInstitante = nullptr;
    isDead = true;
    hsm.ChangeState("DeadState");
  } else if (!CheckIgnoreHurt()) {
    // A blow without a sender keeps the direction of the one before; if there was none, it is zero
    // and TurnToward leaves the heading alone.
    if (args->sender) hurtConfig.hurtDirection = Normalized(Flat(Self().Position() - args->sender->Position()));
    hsm.ChangeState("HurtState");
  }
  return combat::DamageFeedback::Success;
}

void IntelligentRobot::Kill() {
  // The list holds a reference to this robot and has to lose it before the object is destroyed.
  // The hero may be gone already, hence the check.
  if (const auto hero = player::PlayerController::Existing()) std::erase(hero->robots, Ref<combat::IAITarget>(this));
  Destroy(Self());
}

// One that is dying or fading away is no longer kept: the stored run would bring it back whole.
void IntelligentRobot::Serialize(data::GameStorageMessage& storage) {
  if (isDead) return;
  // The reward is kept as JSON text inside the record, which is itself written as JSON.
  // Deserialize therefore parses the record first and then the text within it.
  itemStorageData.rewardItemModelJson = JsonExtension::ToJson(complateReward);
  itemStorageData.remainHp = currentHp;
  storage.robotStorageData = JsonExtension::ToJson(itemStorageData);
}

void IntelligentRobot::Deserialize(const data::GameStorageMessage& storage) {
  // No stored companion is a normal case and leaves everything as it was.
  if (storage.robotStorageData.empty()) return;
  try {
    itemStorageData = JsonExtension::FromJson<StorageData>(storage.robotStorageData);
    complateReward =
        JsonExtension::FromJson<std::shared_ptr<data::RewardItemModel>>(itemStorageData.rewardItemModelJson);
  } catch (const JsonError& error) {
    Log::Warning("The stored companion is dropped: {}", error.what());
  }
}

Vec3 IntelligentRobot::FollowedPosition() const {
  // Without a target the robot follows its own position: the distance is then 0, so an idle robot
  // stays idle and a walking one comes to rest.
  return followTarget ? followTarget->TargetPosition() : Self().Position();
}

void IntelligentRobot::SetEnableNavAgent(bool on) {
  agent->SetEnabled(on);
  if (!on) return;
  // The agent may not move the object, as UpdateNavMeshAgent does that through the controller. Its
  // simulated position starts from the body, which may have been pushed while the agent was off.
  agent->SetMovesObject(false);
  agent->SetTurnsObject(true);
  agent->SetSimulatedPosition(Self().Position());
  if (agent->IsOnMesh()) agent->ResetPath();
}

void IntelligentRobot::ResetNavMeshAgent() {
  offLinkMoveTimer = 0;
  startPosition = Self().Position();
  offLinkMove = false;
}

// The agent only plans: the robot walks by its character controller, and crosses links at the hero's pace.
void IntelligentRobot::UpdateNavMeshAgent(Vec3 targetPosition) {
  if (!agent->Enabled() || !agent->IsOnMesh()) return;
  const auto& link = agent->CurrentLink();
  if (!link) {
    agent->SetDestination(targetPosition);
    // Renewed on each walking step, so that when a link begins startPosition holds the last point
    // before it, from which the crossing is measured.
    startPosition = agent->SimulatedPosition();
    // Only the flat part of the agent's step is taken; the height is left to the controller, with
    // a steady downward push to hold the robot to the ground.
    characterController->Move(WithY(Flat(startPosition - Self().Position()), -10));
    // The controller may have been stopped by an obstacle. Setting the agent back to where the
    // body really is keeps the plan from running ahead of it.
    agent->SetSimulatedPosition(Self().Position());
    return;
  }
  if (!offLinkMove) {
    offLinkMove = true;
    agent->SetTurnsObject(false);
    const float pace = followTarget ? followTarget->attributeConfig.currentSpeed : 0;
    // The time is worked out once, as the link begins: a link of length 6 at a speed of 3 takes 2
    // seconds, so after half a second t is 0.25. Without a target or a speed it is 0, and the
    // crossing ends as soon as any time has passed.
    offLinkMoveTime = pace > 0 ? glm::length(link->end - link->start) / pace : 0;
  }
  offLinkMoveTimer += Time::Delta();
  const float t = offLinkMoveTime > 0 ? std::min(offLinkMoveTimer / offLinkMoveTime, 1.0f) : 1;
  TurnToward(Normalized(Flat(link->end - link->start)), t);
  // Completing the link hands the robot back to the walking branch above; timer and flag are
  // cleared so that the next link measures its own time.
  if (offLinkMoveTimer > offLinkMoveTime) {
    agent->CompleteLink();
    offLinkMoveTimer = 0;
    offLinkMove = false;
    return;
  }
  // Placed directly and not through the controller, whose downward push would drag the robot into
  // the gap that the link spans.
  Self().SetPosition(Lerp(startPosition, link->end, t));
}

void IntelligentRobot::SetSpeed(int speed) const { animator->SetInteger("Speed", speed); }

void IntelligentRobot::TurnToward(Vec3 direction, float share) {
  // A direction without a flat part has no heading to turn to and is ignored. A share of 1 faces
  // it at once, a smaller one goes that part of the way from the present heading.
  if (Flat(direction) != Vec3{}) Self().SetForward(Lerp(Self().Forward(), Flat(direction), share));
}

}  // namespace enemies
