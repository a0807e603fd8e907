/*
 * Runs a barrage as a loop of phases: one charge, then aim and hint, then fire, and back to
 * aiming. The lines worked out when a volley is announced are stored and read again when it is
 * fired, so hints and shots share them. Attacker details come through `barrageAttackOwner`, which
 * serves a boss and a mirror image alike, while the barrage's own `owner` is null without an enemy
 * body. The phases never end the loop themselves; broken tenacity opens the time-over transitions.
 */
#include "bosses/death/barrage.h"

#include "bosses/boss_parts.h"
#include "bosses/death/mirror_images.h"
#include "dungeon/elements/game_element_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/audio/game_audio_manager.h"

namespace bosses {

REGISTER_TYPE(BarrageAttackStateController, enemies::CompositeMonoState);
REGISTER_TYPE(BarrageBullet, combat::LinearBullet);

/// Gathers its power before the first volley.
class BarrageAttackStateController::ChargeState : public enemies::TimedPhase<BarrageAttackStateController> {
 public:
  using TimedPhase::TimedPhase;

 private:
  void TimeIsUp() override { owner->ChangeSubState("PrepareState"); }
  void OnExit() override { owner->SetHandFx(true); }
};

/// Shows where the next volley will fly.
class BarrageAttackStateController::PrepareState : public enemies::TimedPhase<BarrageAttackStateController> {
 public:
  using TimedPhase::TimedPhase;

 private:
  void Begin() override {
    // Must come first: the hints read the lines and the count that this stores.
    owner->AimShotLines();
    owner->ShowHints();
  }
  void OnUpdate() override {
    TimedPhase::OnUpdate();
    owner->AlignHandFx();
  }
  void TimeIsUp() override { owner->ChangeSubState("AttackState"); }
};

/// Looses the volley, and waits before the next is shown.
class BarrageAttackStateController::AttackState : public enemies::TimedPhase<BarrageAttackStateController> {
 public:
  using TimedPhase::TimedPhase;

 private:
  void Begin() override {
    // No new aim here: a target that has moved since the hints can be missed, though the shots
    // start from the attacker's present position.
    owner->FireVolley();
    presentation::PlaySound(owner->audioName);
  }
  void OnUpdate() override {
    TimedPhase::OnUpdate();
    owner->AlignHandFx();
  }
  void TimeIsUp() override { owner->ChangeSubState("PrepareState"); }
};

void BarrageAttackStateController::Describe(Type<BarrageAttackStateController>& type) {
  using T = BarrageAttackStateController;
  type.Fields<&T::bulletCount, &T::angle, &T::chargeDuration, &T::prepareDuration, &T::attackInterval,
              &T::shootPointDistance, &T::hintDistance, &T::shootOffset, &T::bulletTemplate, &T::hintTemplate,
              &T::maxBulletCount, &T::preloadCount, &T::handFx, &T::mirrorImageAttack, &T::audioName>();
  type.Getters<&T::CurrentBulletCount>();
}

void BarrageAttackStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  CompositeMonoState::InitState(machine, enemy);
  BuildPhases(machine);
  barrageAttackOwner = &enemy;
}

void BarrageAttackStateController::InitStateWithoutBody(HierarchicalStateMachine& machine) {
  // Stands in for the base class's InitState, which takes an enemy. SetAttackOwner must still be
  // called before the state is entered, as OnEnter uses the attacker unchecked.
  hsm = machine;
  owner = nullptr;
  BuildPhases(machine);
}

void BarrageAttackStateController::BuildPhases(HierarchicalStateMachine& machine) {
  Init({std::make_shared<PrepareState>(*this, machine, prepareDuration),
        std::make_shared<AttackState>(*this, machine, attackInterval),
        std::make_shared<ChargeState>(*this, machine, chargeDuration)},
       "ChargeState");
  // Sized once for the largest fan. The floor of 0 matters because a negative count would turn
  // into a huge unsigned size.
  shootPointsDirection.assign(std::max(0, maxBulletCount), Vec3{});
  if (const auto elements = dungeon::GameElementController::Existing()) {
    elements->RegisterTemplate(bulletTemplate, preloadCount);
  }
}

void BarrageAttackStateController::OnEnter() {
  CompositeMonoState::OnEnter();
  engine::Animator& animator = barrageAttackOwner->Animator();
  animator.Play("ATK3_Start", 1, 0);
  // A trigger that an earlier exit set and no transition used up could otherwise end this run's
  // clip early.
  animator.ResetTrigger("ExitAttackA");
  barrageAttackOwner->FullTenacity();
}

void BarrageAttackStateController::OnUpdate() {
  CompositeMonoState::OnUpdate();
  // The phases have had their update for this frame already; once tenacity is gone, the
  // transitions are checked on each update until one leads out.
  if (barrageAttackOwner->CurrentTenacity() > 0) return;
  // Broken: the boss reels for its whole dizzy time, and the transitions say where it goes from here.
  if (owner) owner->Dizzy().actualDuration = owner->Dizzy().dizzyDuration;
  CheckTimeOverTransitions(*this);
}

void BarrageAttackStateController::OnExit() {
  CompositeMonoState::OnExit();
  barrageAttackOwner->Animator().SetTrigger("ExitAttackA");
  if (mirrorImageAttack) mirrorImageAttack->ClearMirrorImages();
  SetHandFx(false);
  // For the cool-down that keeps the boss from casting again at once; a shade keeps none.
  if (owner) RecordAttackTime();
}

void BarrageAttackStateController::OnCheckContent() {
  if (std::ranges::any_of(bulletCount, [this](int count) { return count > maxBulletCount; })) {
    Log::Error(this, "no entry of bulletCount may exceed maxBulletCount");
  }
  if (!bulletTemplate) Log::Error(this, "bulletTemplate must be set");
}

std::vector<Vec3> BarrageAttackStateController::ShotLines() const {
  // The vector keeps its full length, so entries past the current count may be left from a larger
  // volley. Before the first aim the count is 0 and the result empty.
  return {shootPointsDirection.begin(), shootPointsDirection.begin() + std::max(0, currentBulletCount)};
}

void BarrageAttackStateController::AimShotLines() {
  const SceneObject& attacker = barrageAttackOwner->TargetTransform();
  const auto& target = barrageAttackOwner->CurrentTarget();
  const Vec3 aim = target ? Normalized(target->TargetPosition() - attacker.Position()) : attacker.Forward();
  currentBulletCount = ForStage(bulletCount, barrageAttackOwner->AttackStage());
  // Integer division: an even fan has its extra line on the positive side.
  const int first = -(currentBulletCount / 2);
  for (int line = 0; line < currentBulletCount; ++line) {
    shootPointsDirection.at(line) = Yaw(static_cast<float>(first + line) * angle) * aim;
  }
}

Vec3 BarrageAttackStateController::ShotPoint(Vec3 line, float distance) const {
  // `shootOffset` is added in world axes and does not turn with the line. From (5, 0, 5) along (0,
  // 0, 1), a distance of 2 and an offset of (0, 1, 0) give (5, 1, 7).
  return barrageAttackOwner->TargetTransform().Position() + line * distance + shootOffset;
}

void BarrageAttackStateController::ShowHints() const {
  for (const Vec3 line : ShotLines()) combat::SpawnFx(hintTemplate, ShotPoint(line, hintDistance), LookRotation(line));
}

void BarrageAttackStateController::FireVolley() const {
  const Ref<SceneObject> shooter = barrageAttackOwner->TargetTransform();
  for (const Vec3 line : ShotLines()) {
    const Ref<SceneObject> bullet =
        combat::SpawnElement(bulletTemplate, ShotPoint(line, shootPointDistance), LookRotation(line));
    // BarrageBullet looks on the shooter for the group to join.
    if (const auto projectile = bullet->GetComponent<combat::IProjectile>()) projectile->Init(shooter, 0);
  }
}

void BarrageAttackStateController::SetHandFx(bool play) const {
  for (const Ref<engine::ParticleSystem>& fx : handFx) {
    if (fx) play ? fx->Play() : fx->Stop();
  }
}

void BarrageAttackStateController::AlignHandFx() const {
  for (const Ref<engine::ParticleSystem>& fx : handFx) {
    if (fx) fx->Self().SetRotation(kNoRotation);
  }
}

void BarrageBullet::Init(const Ref<SceneObject>& owner, float damagePoint) {
  LinearBullet::Init(owner, damagePoint);
  summoner = owner ? owner->GetComponent<combat::IDynamicController>() : nullptr;
  if (summoner) summoner->Add(this);
}

void BarrageBullet::Kill() {
  // Cleared before the call, so a Kill that comes again, even from within Remove, does not leave
  // the group twice.
  if (const auto left = std::exchange(summoner, nullptr)) left->Remove(this);
  LinearBullet::Kill();
}

}  // namespace bosses
