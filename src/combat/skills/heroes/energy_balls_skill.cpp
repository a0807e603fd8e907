/*
 * Runs a timed cast that ends in a fan of projectiles, plus a passive throw outside that timeline.
 * TakeSkill restarts the timer, fixes aim and damage and lowers the one-shot flags; OnUpdate then
 * reads the timer to turn the hero, play the effect, release the balls and close the animation.
 * All of this hangs on startSkill: once it falls, OnUpdate goes no further than the base, so a
 * cancel before the release drops the balls.
 */
#include "combat/skills/heroes/energy_balls_skill.h"

#include <algorithm>

#include "combat/damage/spawned.h"
#include "combat/skills/heroes/hero_skill_targets.h"
#include "engine/animation/animator.h"
#include "player/player_animation.h"
#include "player/player_controller.h"

namespace combat {
namespace {

constexpr int kPassiveBalls = 3;

}  // namespace

REGISTER_TYPE(EnergyBallsShootSkill, BaseCharacterStateSkill);

void EnergyBallsShootSkill::TimeConfig::Describe(Type<TimeConfig>& type) {
  type.Fields<&TimeConfig::playEnergyFxTime, &TimeConfig::shootTime, &TimeConfig::endAnimTime,
              &TimeConfig::lockMoveTime>();
}

void EnergyBallsShootSkill::Describe(Type<EnergyBallsShootSkill>& type) {
  using T = EnergyBallsShootSkill;
  type.Fields<&T::conditionID, &T::validPlayerState, &T::offset, &T::ballTemplate, &T::passiveSkillBall,
              &T::constantAngle, &T::angle, &T::basicBallCount, &T::timeConfig, &T::detectRange, &T::targetLayer>();
}

void EnergyBallsShootSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseCharacterStateSkill::OnInitialize(itemModel);
  UpdateTalentAttribute();
  timer = Timer(timeConfig.endAnimTime);
}

// A talent counts when its attribute is above zero; without a player none does. The count is
// rebuilt from basicBallCount: from 4 balls, LV1 makes 5, LV2 alone 6, both 7.
void EnergyBallsShootSkill::UpdateTalentAttribute() {
  const Ref<player::PlayerController> player = Player();
  const auto talent = [&](std::string_view key) { return player && player->Attribute(key) > 0; };
  passiveSkill = talent("EnergyBallsShootPassiveSkill");
  ballCount = basicBallCount + (talent("EnergyBallsShootSkillLV1") ? 1 : 0);
  if (!talent("EnergyBallsShootSkillLV2")) return;
  // On the current values only: a later recomputation of the cost or the cool-down starts from the base ones.
  ballCount += 2;
  SetEnergyCost(energyCost + 3);
  SetCoolDownTime(CoolDownTime() - 2);
}

bool EnergyBallsShootSkill::CanTakeSkill() {
  const Ref<player::PlayerController> player = Player();
  return BaseCharacterStateSkill::CanTakeSkill() && player && player->CheckCanTakeSkill(validPlayerState);
}

void EnergyBallsShootSkill::TakeSkill() {
  BaseCharacterStateSkill::TakeSkill();
  const Ref<player::PlayerController> player = Player();
  if (!inputCheckResult || !player) return;
  timer.Reset();
  if (const Ref<Animator> animator = player->Animator()) {
    animator->Play("ATK_Skill_1_Start", player::AnimatorLayer::kAction, 0);
  }
  player->ChangeToSkillOverrideDuration(timeConfig.lockMoveTime, true);
  target = FindClosestTarget();
  const Vec3 toward = target ? Flat(Normalized(target->Position() - player->Self().Position())) : Vec3{};
  // With no target, or no flat direction to it, the hero's own facing serves, since a zero vector
  // could steer neither the turn nor the balls.
  targetDirection = glm::dot(toward, toward) > 0 ? toward : Flat(player->Self().Forward());
  startSkill = true;
  playEnergyFx = false;
  shootSkill = false;
  // Fixed at the cast, so a damage change before the release does not reach these balls.
  curDamagePoint = GetDamagePoint();
}

void EnergyBallsShootSkill::OnUpdate() {
  BaseCharacterStateSkill::OnUpdate();
  const Ref<player::PlayerController> player = Player();
  if (!startSkill || !player) return;
  timer.Update();
  if (!playEnergyFx && timer.Exceed(timeConfig.playEnergyFxTime)) {
    playEnergyFx = true;
    player->PlayEnergySkillFx();
  }
  // Tested before the end of the timer, so a long frame that passes both shootTime and endAnimTime
  // still releases the balls.
  if (!shootSkill && timer.Exceed(timeConfig.shootTime)) {
    shootSkill = true;
    InstantiateBalls();
  }
  if (timer.IsEnd()) {
    startSkill = false;
    if (const Ref<Animator> animator = player->Animator()) {
      animator->Play("ATK_Skill_1_End", player::AnimatorLayer::kAction, 0);
    }
  }
  // The share grows to 1 at playEnergyFxTime and stays there: 0.15 s of 0.3 gives 0.5. It is
  // applied to the current facing, not the one at the start, so the turn runs ahead of a linear
  // one. A zero time turns the hero at once.
  const float turn = timeConfig.playEnergyFxTime > 0 ? timer.Elapsed() / timeConfig.playEnergyFxTime : 1;
  player->Self().SetForward(Lerp(player->Self().Forward(), targetDirection, std::min(turn, 1.0f)));
}

// With constantAngle the whole fan spans `angle`; otherwise `angle` is the gap between neighbours.
// Four balls at 20 give -30, -10, 10, 30 in the second case and about -10, -3.3, 3.3, 10 in the
// first. One ball or none returns early, which keeps the division by `gaps` off zero.
std::vector<float> EnergyBallsShootSkill::FanAngles() const {
  if (ballCount <= 1) return std::vector<float>(static_cast<size_t>(std::max(ballCount, 0)), 0.0f);
  const float gaps = static_cast<float>(ballCount - 1);
  const float step = constantAngle ? angle / gaps : angle;
  const float span = constantAngle ? angle : angle * gaps;
  std::vector<float> angles;
  for (int i = 0; i < ballCount; ++i) angles.push_back(step * static_cast<float>(i) - span / 2);
  return angles;
}

void EnergyBallsShootSkill::InstantiateBalls() {
  const Ref<player::PlayerController> player = Player();
  if (!player) return;
  for (const float yaw : FanAngles()) {
    const Vec3 forward = Yaw(yaw) * targetDirection;
    const Ref<SceneObject> ball = SpawnElement(ballTemplate, player->Self().Position() + offset, LookRotation(forward));
    if (ball) InitBall(*ball, curDamagePoint);
  }
}

void EnergyBallsShootSkill::InitBall(SceneObject& ball, float damagePoint) const {
  if (const Ref<IProjectile> projectile = ball.GetComponent<IProjectile>())
    projectile->Init(PlayerObject(), damagePoint);
}

bool EnergyBallsShootSkill::Apply(player::PlayerController& owner, const Ref<SceneObject>&, const SharedDamage&) {
  if (!passiveSkill) return false;
  std::vector<int> yaws;
  // Repeated yaws are drawn again, so no two balls share a direction. The loop ends only while
  // kPassiveBalls stays within the number of different yaws the draw can give.
  while (std::ssize(yaws) < kPassiveBalls) {
    const int yaw = Random::Range(0, 360);
    if (std::ranges::find(yaws, yaw) == yaws.end()) yaws.push_back(yaw);
  }
  for (const int yaw : yaws) {
    const Ref<SceneObject> ball =
        SpawnElement(passiveSkillBall, owner.Self().Position() + offset, Yaw(static_cast<float>(yaw)));
    if (ball) InitBall(*ball, GetDamagePoint());
  }
  return true;
}

Ref<SceneObject> EnergyBallsShootSkill::FindClosestTarget() const {
  return hero_skill_targets::NearestToPlayer(detectRange, targetLayer);
}

}  // namespace combat
