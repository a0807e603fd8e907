/*
 * Drives two skills as state machines: a sword that spins by the player, on the spot or towards an
 * enemy, and a ring of blades that turns about the player. TakeSkill begins the cast in
 * PrepareState, which leads to an attack state that lasts the skill's duration and then to
 * CoolDownState. Attack states switch boxes and effects on as they enter and off as they exit. The
 * blades' damage, width and interval are worked out from the player's talents beforehand and kept
 * in the skill for its states and boxes to use.
 */
#include "combat/skills/blade_skills.h"

#include <limits>

#include "combat/attacks/attack_box.h"
#include "combat/attacks/attack_box_variants.h"
#include "combat/damage/targets.h"
#include "combat/skills/skill_controller.h"
#include "combat/skills/skill_terms.h"
#include "data/config/attribute_type.h"
#include "data/models/items/skill_item_model.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/physics_utility.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"

namespace combat {

namespace Key = data::AttributeType;

namespace {

/// The skill time of an item, with the player's own added.
float SkillTimeOf(const data::SkillItemModel& item, const player::PlayerController* player) {
  // An item time of 3 and a player's 1 give 4; without a player it stays 3.
  return item.GetAttributeValue(Key::SkillTime) + (player ? player->Attribute(Key::SkillTime) : 0);
}

/// Runs for the skill's duration, then cools down; a skill says what begins, goes on and ends with it.
template <class Owner>
class TimedAttackState : public State<Owner> {
 public:
  using State<Owner>::State;

  // The duration is read afresh on each entry, so a new one counts from the next use.
  void OnEnter() override {
    timer = Timer(this->owner->Duration());
    Begin();
  }

  // Step still runs in the update that ends the time, after the change of state has been asked
  // for.
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) this->hsm->ChangeState("CoolDownState");
    Step();
  }

  void OnExit() override { End(); }

 protected:
  virtual void Begin() = 0;
  virtual void Step() {}
  virtual void End() = 0;

  // Open to derived states, since the blades turn by its elapsed time.
  Timer timer;
};

}  // namespace

// The sword.

/// The sword shows itself before it strikes.
class SwordRotateSkill::PrepareState : public State<SwordRotateSkill> {
 public:
  using State::State;

  void OnEnter() override { timer = Timer(owner->playerShowTime); }

  void OnUpdate() override {
    timer.Update();
    if (!timer.IsEnd()) return;
    switch (owner->movePattern) {
      case MovePattern::LockTarget:
        return hsm->ChangeState("TargetLockAttackState");
      case MovePattern::FollowPlayer:
        return hsm->ChangeState("SkillAttackState");
      // Any pattern but the two above strikes on the spot.
      default:
        return hsm->ChangeState("StaticAttackState");
    }
  }

 private:
  Timer timer;
};

/// Spins beside the player.
class SwordRotateSkill::SkillAttackState : public TimedAttackState<SwordRotateSkill> {
 public:
  using TimedAttackState::TimedAttackState;

 protected:
  void Begin() override { owner->StartAttack(); }
  void End() override { owner->EndAttack(); }
};

/// Spins where the player was.
class SwordRotateSkill::StaticAttackState : public SwordRotateSkill::SkillAttackState {
 public:
  StaticAttackState(SwordRotateSkill& owner, HierarchicalStateMachine& hsm)
      : SkillAttackState(owner, hsm, "StaticAttackState") {}

  void OnEnter() override {
    SkillAttackState::OnEnter();
    parent = owner->Detach();
  }

  // The strike ends before the sword is put back, so the box is off while it jumps to the player.
  void OnExit() override {
    SkillAttackState::OnExit();
    owner->Reattach(parent);
  }

 private:
  // Held from entry to exit, since a detached sword no longer knows its parent.
  Ref<SceneObject> parent;
};

/// Flies at the nearest enemy, and once close keeps going straight on.
class SwordRotateSkill::TargetLockAttackState : public State<SwordRotateSkill> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->Duration());
    owner->StartAttack();
    parent = owner->Detach();
    // Matters when the first target is already within closestDistance: Steer then sets no
    // direction, and the sword flies along this one. With no target at all, LockClosest clears it.
    moveDirection = kForward;
    tooClose = false;
    // The controller is on only for the flight; OnInitialize and OnExit switch it off.
    if (owner->characterController) owner->characterController->SetEnabled(true);
    LockClosest();
  }

  void OnUpdate() override {
    timer.Update();
    // Once the sword has come close it neither looks for another enemy nor turns, even if its
    // target dies.
    if (targetEnemy && targetEnemy->IsDead() && !tooClose) LockClosest();
    if (targetEnemy && !tooClose) Steer();
    if (owner->characterController) owner->characterController->MoveAtVelocity(moveDirection * owner->moveSpeed);
    if (timer.IsEnd()) hsm->ChangeState("CoolDownState");
  }

  void OnExit() override {
    // Switched off before Reattach, so that the controller takes no part in the jump back.
    if (owner->characterController) owner->characterController->SetEnabled(false);
    owner->EndAttack();
    owner->Reattach(parent);
  }

 private:
  // With no enemy in reach the direction becomes zero and the sword hangs where it is until the
  // time runs out, because OnUpdate looks again only when a target it holds has died.
  void LockClosest() {
    targetEnemy = owner->FindClosestTarget();
    if (!targetEnemy) moveDirection = {};
  }

  void Steer() {
    const Vec3 toTarget = targetEnemy->TargetPosition() - owner->Self().Position();
    const float closest = owner->closestDistance;
    // Compares squares, which spares a root: with a limit of 2, a distance of 1.9 gives 3.61,
    // below 4, and counts as close. The direction of the update before then stays.
    if (glm::dot(toTarget, toTarget) < closest * closest) {
      tooClose = true;
    } else {
      moveDirection = Normalized(toTarget);
    }
  }

  Timer timer;
  Ref<SceneObject> parent;
  Ref<IEnemy> targetEnemy;
  Vec3 moveDirection{};
  // Goes back to false only on the next entry.
  bool tooClose = false;
};

REGISTER_TYPE(SwordRotateSkill, BaseStateDrivenSkill);

void SwordRotateSkill::Describe(Type<SwordRotateSkill>& type) {
  using T = SwordRotateSkill;
  type.Fields<&T::attackBox, &T::movePattern, &T::moveSpeed, &T::characterController, &T::targetDetectRadius,
              &T::targetLayer, &T::closestDistance, &T::playerShowTime, &T::skillFx>();
}

void SwordRotateSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  // The sword's strike lasts the skill time, like the blades'.
  if (itemModel) SetDuration(SkillTimeOf(*itemModel, Player().Get()));
  if (attackBox) {
    // The box stays off until StartAttack, so a sword that is merely held hurts nobody.
    attackBox->SetEnable(false);
    attackBox->damage.sender = PlayerObject();
  }
  if (!characterController) return;
  characterController->SetEnabled(false);
  if (const Ref<player::PlayerController> player = Player(); player && player->CharacterController())
    characterController->IgnoreCollision(*player->CharacterController());
}

// States are changed by name, so each one that PrepareState can choose has to be in this list.
void SwordRotateSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<PrepareState>(*this, hsm));
  states.push_back(std::make_shared<SkillAttackState>(*this, hsm));
  states.push_back(std::make_shared<StaticAttackState>(*this, hsm));
  states.push_back(std::make_shared<TargetLockAttackState>(*this, hsm));
}

void SwordRotateSkill::TakeSkill() { BeginCast("PrepareState", attackBox ? &attackBox->damage.damagePoint : nullptr); }

void SwordRotateSkill::CancelSkill() {
  // Idle and cool-down are left alone, so cancelling cannot cut a cool-down short. A cast that is
  // cancelled goes straight to idle, without passing through the cool-down.
  if (!hsm.In(IdleStateName, "CoolDownState")) hsm.ForceChangeState(IdleStateName);
}

// Keeps the pose in the world, so the sword does not jump as it lets go. The caller has to keep
// the parent that this returns and hand it to Reattach.
Ref<SceneObject> SwordRotateSkill::Detach() {
  const Ref<SceneObject> parent = Self().Parent();
  Self().SetParent(nullptr, Keep::WorldPose);
  return parent;
}

// Whatever turn or distance the flight added is dropped: the sword returns to its parent's origin,
// unturned and at scale 1.
void SwordRotateSkill::Reattach(const Ref<SceneObject>& parent) {
  Self().SetParent(parent, Keep::LocalPose);
  Self().SetLocalPosition({});
  Self().SetLocalRotation(kNoRotation);
  Self().SetLocalScale({1, 1, 1});
}

void SwordRotateSkill::StartAttack() {
  if (attackBox) attackBox->SetEnable(true);
  presentation::ParticlePlayer::PlayFx(skillFx);
}

void SwordRotateSkill::EndAttack() {
  if (attackBox) attackBox->SetEnable(false);
  presentation::ParticlePlayer::StopFx(skillFx);
}

Ref<IEnemy> SwordRotateSkill::FindClosestTarget() const {
  const Vec3 from = Self().Position();
  Ref<IEnemy> closest;
  // Holds a squared distance and hides the field of the same name, which is the limit that Steer
  // uses.
  float closestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(from, targetDetectRadius, targetLayer)) {
    const Ref<IEnemy> enemy = collider->GetComponent<IEnemy>();
    // The layer may hold colliders that belong to no enemy.
    if (!enemy) continue;
    const Vec3 offset = enemy->TargetPosition() - from;
    const float distance = glm::dot(offset, offset);
    // Of two enemies equally far away, the first one found stays.
    if (distance >= closestDistance) continue;
    closestDistance = distance;
    closest = enemy;
  }
  return closest;
}

// The blades.

/// The blades gather before they turn.
class BladeCycloneSkill::PrepareState : public State<BladeCycloneSkill> {
 public:
  using State::State;

  void OnEnter() override { timer = Timer(owner->prepareTime); }

  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("SkillAttackState");
  }

 private:
  Timer timer;
};

/// The blades turn about the player.
class BladeCycloneSkill::SkillAttackState : public TimedAttackState<BladeCycloneSkill> {
 public:
  using TimedAttackState::TimedAttackState;

 private:
  void Begin() override { owner->ShowBlades(); }
  void Step() override { owner->RotateBlade(timer.Elapsed()); }
  void End() override { owner->HideBlades(); }
};

REGISTER_TYPE(BladeCycloneSkill, BaseStateDrivenSkill, IPassiveSkill);

void BladeCycloneSkill::BladeConfig::Describe(Type<BladeConfig>& type) {
  type.Fields<&BladeConfig::levelBladeNode, &BladeConfig::attackBox, &BladeConfig::fx>();
}

void BladeCycloneSkill::Describe(Type<BladeCycloneSkill>& type) {
  using T = BladeCycloneSkill;
  type.Fields<&T::conditionID, &T::basicSkillTime, &T::basicDamageInterval, &T::basicRotateSpeed, &T::basicBladeCount,
              &T::prepareTime, &T::parentNode, &T::bladeConfig>();
  type.Getters<&T::DamageInterval, &T::BladeCount, &T::RotateSpeed, &T::BladeWideAddition, &T::SkillDamagePoint,
               &T::PassiveSkillActive>();
}

// The talents have to be read before the loops: they set the count, width and interval used below,
// and the width starts from the first node's scale, which the second loop overwrites.
void BladeCycloneSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& item) {
  BaseStateDrivenSkill::OnInitialize(item);
  itemModel = item;
  if (item) SetDuration(basicSkillTime + SkillTimeOf(*item, Player().Get()));
  UpdateTalentAttribute();
  // Goes over all the configured blades, not only the used ones, so that those beyond the count
  // stay hidden too.
  for (const BladeConfig& blade : bladeConfig) {
    if (blade.levelBladeNode) blade.levelBladeNode->SetActive(false);
  }
  for (const BladeConfig& blade : UsedBlades()) {
    if (blade.levelBladeNode) blade.levelBladeNode->SetLocalScale(Vec3(1, 1, 1) * bladeWideAddition);
    if (blade.attackBox) blade.attackBox->InitInterval(damageInterval);
  }
}

void BladeCycloneSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<PrepareState>(*this, hsm));
  states.push_back(std::make_shared<SkillAttackState>(*this, hsm));
}

void BladeCycloneSkill::UpdateTalentAttribute() {
  const Ref<player::PlayerController> player = Player();
  // A talent counts as learnt when its attribute is above 0; without a player none is.
  const auto learnt = [&](const char* key) { return player && player->Attribute(key) > 0; };
  passiveSkillActive = learnt(Key::BladeCyclonePassiveSkill);
  bladeCount = basicBladeCount;
  rotateSpeed = basicRotateSpeed;
  damageInterval = basicDamageInterval;
  // Interval and damage start again from their basic values on each call, so the talents below do
  // not compound. With all four learnt, an interval of 0.5 becomes 0.44 and a damage of 100
  // becomes 138.
  skillDamagePoint = RealGetDamagePoint();
  if (!bladeConfig.empty() && bladeConfig.front().levelBladeNode)
    bladeWideAddition = bladeConfig.front().levelBladeNode->LocalScale().x;
  if (learnt(Key::BladeCycloneSkillLV1)) damageInterval -= 0.03f;
  if (learnt(Key::BladeCycloneSkillLV2)) skillDamagePoint *= 1.2f;
  if (learnt(Key::BladeCycloneSkillLV3)) {
    bladeWideAddition += 0.25f;
    damageInterval -= 0.03f;
  }
  if (learnt(Key::BladeCycloneSkillLV4)) skillDamagePoint *= 1.15f;
  // An interval of 0.05 less both reductions would be -0.01; it becomes 0.
  damageInterval = std::max(0.0f, damageInterval);
}

void BladeCycloneSkill::NotifyAttrributeChanged() {
  BaseStateDrivenSkill::NotifyAttrributeChanged();
  UpdateTalentAttribute();
}

bool BladeCycloneSkill::CanTakeSkill() {
  // Lets the skill through without looking at state, energy or input, which is why TakeSkill tests
  // the energy itself in the tutorial room.
  if (skill_terms::TutorialAsksForSpecialSkill()) return true;
  return BaseStateDrivenSkill::CanTakeSkill();
}

void BladeCycloneSkill::TakeSkill() {
  const Ref<player::PlayerController> player = Player();
  if (skill_terms::InTutorialRoom() && player && energyCost > player->Energy()) return;
  // A cast that does not begin must not reach the payment below.
  if (!BeginCast("PrepareState")) return;
  // Only for the FellingAxe rune's payment: the blades' damage was worked out with the talents.
  GetDamagePoint();
}

void BladeCycloneSkill::CancelSkill() {
  if (!hsm.In(IdleStateName, "CoolDownState")) hsm.ForceChangeState(IdleStateName);
}

// Once the passive talent is learnt, each call adds one to the critical counter. It answers
// whether the talent is active, even when there is no skill controller to count for.
bool BladeCycloneSkill::Apply(player::PlayerController&, const Ref<SceneObject>&, const SharedDamage&) {
  if (!passiveSkillActive) return false;
  if (const Ref<SkillController> skills = SkillController::Instance())
    skills->SetCriticalTimes(skills->CriticalTimes() + 1);
  return true;
}

void BladeCycloneSkill::ShowBlades() {
  const Ref<SceneObject> sender = PlayerObject();
  for (const BladeConfig& blade : UsedBlades()) {
    if (blade.levelBladeNode) blade.levelBladeNode->SetActive(true);
    if (blade.attackBox) {
      // Written at each showing, so a talent learnt since the last cast counts in this one.
      blade.attackBox->damage.damagePoint = skillDamagePoint;
      blade.attackBox->damage.sender = sender;
    }
    presentation::ParticlePlayer::PlayFx(blade.fx);
  }
}

void BladeCycloneSkill::HideBlades() {
  for (const BladeConfig& blade : UsedBlades()) {
    // Stopped while the node is still active, before it is hidden.
    presentation::ParticlePlayer::StopFx(blade.fx);
    if (blade.levelBladeNode) blade.levelBladeNode->SetActive(false);
  }
}

void BladeCycloneSkill::RotateBlade(float elapsed) {
  // Set from the whole elapsed time instead of added step by step, so the frame rate does not
  // matter and each cast starts from the same angle. At a speed of 90, two seconds give 180.
  if (parentNode) parentNode->SetRotation(Yaw(rotateSpeed * elapsed));
}

std::span<BladeCycloneSkill::BladeConfig> BladeCycloneSkill::UsedBlades() {
  // Negative counts become 0 before the change to an unsigned type, where -1 would turn into a
  // huge number. A count of 5 with 3 blades configured gives 3.
  const size_t used = std::clamp<size_t>(std::max(bladeCount, 0), 0, bladeConfig.size());
  // A view into bladeConfig, not a copy; it holds only as long as the list is not resized.
  return std::span(bladeConfig).first(used);
}

}  // namespace combat
