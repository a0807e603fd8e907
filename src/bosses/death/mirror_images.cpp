/*
 * Splits a boss into itself and several shades that each run a barrage of their own. On entry the
 * boss state works out directions round the room; its timeline then calls the registered methods
 * to fade the boss, place it among the shades and give back its look. A shade is pooled and runs
 * its own machine: dissolve in, barrage, dead, idle. It borrows its target, health display and
 * shield effects from the boss, and hands whatever it fires to the boss's group, so InitOwner has
 * to follow each spawn.
 */
#include "bosses/death/mirror_images.h"

#include "bosses/boss_parts.h"
#include "bosses/death/barrage.h"
#include "combat/hazards/point_patterns.h"
#include "dungeon/elements/game_element_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"

namespace bosses {

using combat::DamageFeedback;

REGISTER_TYPE(BossMirrorImageStateController, enemies::StateController);
REGISTER_TYPE(BossAMirrorImage, Component, IPooledObject, combat::IDamageable, enemies::IBarrageAttackOwner,
              combat::IDynamicGroupElement, combat::IDynamicController, dungeon::IPositionMonitorTarget);

namespace {

/// The animator layer of appearing and fading.
constexpr int kDissolveLayer = 4;

}  // namespace

void BossMirrorImageStateController::Describe(Type<BossMirrorImageStateController>& type) {
  using T = BossMirrorImageStateController;
  type.Fields<&T::mirrorImageCount, &T::pointDistance, &T::minAngle, &T::mirrorImageTemplate, &T::dissovleMaterial,
              &T::meshRenderer, &T::effect>();
  type.Methods<&T::CreateMirrorImage, &T::ClearMirrorImages, &T::DissolveOwner, &T::DissolveInOwner,
               &T::ResumeMaterial>();
}

void BossMirrorImageStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  StateController::InitState(machine, enemy);
  if (const auto elements = dungeon::GameElementController::Existing()) {
    // Registered with the last stage's count, which is the most needed at once as long as the
    // counts do not fall from stage to stage.
    elements->RegisterTemplate(mirrorImageTemplate->Self(), mirrorImageCount.back());
  }
  // Only its calls matter: the timeline arms no boxes.
  effect.Initialize(*this, enemy.Self());
}

void BossMirrorImageStateController::OnEnter() {
  StateController::OnEnter();
  const int count = ForStage(mirrorImageCount, owner->AttackStage());
  // One direction more than there are images: the first is the boss's own place. CreateMirrorImage
  // relies on this having run, as `at(0)` throws on an empty list.
  mirrorImagePosition = combat::BossPointTest::CalculateDirection(count + 1, owner->Self().Forward(), minAngle);
  effect.ResetAction();
}

void BossMirrorImageStateController::OnUpdate() {
  StateController::OnUpdate();
  effect.OnUpdate(stateTimeElapsed);
}

void BossMirrorImageStateController::OnExit() {
  ResumeMaterial();
  effect.ExitAction();
  RecordAttackTime();
}

void BossMirrorImageStateController::DissolveOwner() {
  // Taken before the swap. A second call without ResumeMaterial in between would keep the dissolve
  // material as the original.
  originalMaterial = meshRenderer->SharedMaterial();
  meshRenderer->SetSharedMaterial(dissovleMaterial);
  owner->Animator().SetTrigger("Dissolve");
}

void BossMirrorImageStateController::DissolveInOwner() { owner->Animator().Play("DissolveIn", kDissolveLayer); }

void BossMirrorImageStateController::ResumeMaterial() {
  // Null until DissolveOwner has first run, so an exit before that fade changes nothing.
  if (originalMaterial) meshRenderer->SetSharedMaterial(originalMaterial);
}

int BossMirrorImageStateController::ImageCount() const {
  // Five directions allow four images; should only three come back, there are two, even if the
  // stage asks for four. This keeps the index in CreateMirrorImage within the list.
  return std::min(ForStage(mirrorImageCount, owner->AttackStage()), static_cast<int>(mirrorImagePosition.size()) - 1);
}

void BossMirrorImageStateController::CreateMirrorImage() {
  const Vec3 center = enemies::RoomCenter(*owner);
  SceneObject& boss = owner->Self();
  boss.SetPosition(center + mirrorImagePosition.at(0) * pointDistance);
  boss.SetForward(-mirrorImagePosition.at(0));
  for (int place = 1; place <= ImageCount(); ++place) {
    const Vec3 direction = mirrorImagePosition[place];
    const Ref<SceneObject> object = combat::SpawnElement(mirrorImageTemplate->Self(), center, LookRotation(-direction));
    // Only x and z come from the circle; the shade keeps the height it has after spawning.
    object->SetPosition(WithY(center + direction * pointDistance, object->Position().y));
    const Ref<BossAMirrorImage> image = object->GetComponent<BossAMirrorImage>();
    image->InitOwner(*owner);
    owner->Add(image);
    mirrorImageContainer.push_back(image);
  }
}

void BossMirrorImageStateController::ClearMirrorImages() {
  // Emptied before the loop, so a later call finds nothing to end twice. ForceDead only starts the
  // fade, and the shades free themselves when it is over.
  for (const Ref<BossAMirrorImage>& image : std::exchange(mirrorImageContainer, {})) {
    if (image && image->Self().Active()) image->ForceDead();
  }
}

void BossMirrorImageStateController::OnCheckContent() {
  if (mirrorImageCount.empty()) Log::Error(this, "mirrorImageCount is empty");
  if (!mirrorImageTemplate || !meshRenderer) Log::Error(this, "mirrorImageTemplate and meshRenderer must be set");
}

/// Comes out of the air before it fights.
class BossAMirrorImage::DissolveInState : public enemies::TimedPhase<BossAMirrorImage> {
 public:
  DissolveInState(BossAMirrorImage& image, HierarchicalStateMachine& hsm)
      : TimedPhase(image, hsm, image.dissolveInDuration) {}

 private:
  void Begin() override {
    owner->originalMaterial = owner->meshRenderer->SharedMaterial();
    owner->meshRenderer->SetSharedMaterial(owner->dissovleMaterial);
    owner->animator->Play("DissolveIn", kDissolveLayer);
  }
  void TimeIsUp() override { hsm->ChangeState(owner->attackController->Name()); }
  void OnExit() override { owner->meshRenderer->SetSharedMaterial(owner->originalMaterial); }
};

/// Fades away, and goes back to the pool.
class BossAMirrorImage::DeadState : public enemies::TimedPhase<BossAMirrorImage> {
 public:
  DeadState(BossAMirrorImage& image, HierarchicalStateMachine& hsm) : TimedPhase(image, hsm, image.deadDuration) {}

 private:
  void Begin() override {
    owner->meshRenderer->SetSharedMaterial(owner->dissovleMaterial);
    owner->animator->SetTrigger("Dissolve");
    owner->infoItem->HiddenInfo();
  }
  void TimeIsUp() override {
    owner->Kill();
    // Idling keeps this phase from timing out again and leaves the machine ready for the next
    // InitInstance. The change also runs OnExit below, which gives the look back.
    hsm->ChangeState("IdleState");
  }
  /// Also gives back its look, or a shade lent again would take the fading one for its own.
  void OnExit() override {
    owner->animator->ResetTrigger("Dissolve");
    owner->meshRenderer->SetSharedMaterial(owner->originalMaterial);
  }
};

/// In the pool.
class BossAMirrorImage::IdleState : public State<BossAMirrorImage> {
 public:
  using State::State;
};

void BossAMirrorImage::Describe(Type<BossAMirrorImage>& type) {
  using T = BossAMirrorImage;
  type.Fields<&T::animator, &T::dissovleMaterial, &T::meshRenderer, &T::tenacityValue, &T::infoItem, &T::invincibleTime,
              &T::deadDuration, &T::dissolveInDuration, &T::attackController, &T::enableDebug>();
  type.Getters<&T::IsDead, &T::CurrentStateName>();
}

// Restores what an earlier life used up. The first call builds the states, and `hsm.Init` starts
// the dissolve itself; later calls find the machine built and only change its state.
void BossAMirrorImage::InitInstance() {
  currentTenacity = tenacityValue;
  invincibleTimer = Timer(invincibleTime);
  isDead = false;
  if (ownStates.empty()) return BuildStates();
  hsm.ChangeState("DissolveInState");
}

void BossAMirrorImage::BuildStates() {
  ownStates = {std::make_shared<DissolveInState>(*this, hsm), std::make_shared<DeadState>(*this, hsm),
               std::make_shared<IdleState>(*this, hsm)};
  std::vector<Ref<IState>> states(ownStates.begin(), ownStates.end());
  states.emplace_back(attackController);
  const auto barrage = attackController.As<BarrageAttackStateController>();
  // The barrage's phases and attacker must be set before the machine enters it at the end of the
  // dissolve.
  barrage->InitStateWithoutBody(hsm);
  barrage->SetAttackOwner(this);
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(states, "DissolveInState");
}

void BossAMirrorImage::OnStart() {
  if (ownStates.empty()) InitInstance();
}

void BossAMirrorImage::OnFrame() {
  invincibleTimer.Update();
  hsm.Update();
}

void BossAMirrorImage::OnCheckContent() {
  if (!attackController.As<BarrageAttackStateController>()) Log::Error(this, "attackController must be a barrage");
  if (!animator || !meshRenderer || !infoItem) Log::Error(this, "animator, meshRenderer and infoItem must be set");
  if (tenacityValue <= 0) Log::Error(this, "tenacityValue must be above 0, or no blow could end it");
}

const Ref<combat::IAITarget>& BossAMirrorImage::CurrentTarget() const {
  static const Ref<combat::IAITarget> kNone;
  return mirrorImageOwner ? mirrorImageOwner->CurrentTarget() : kNone;
}

void BossAMirrorImage::InitOwner(enemies::PluggableEnemy& boss) {
  mirrorImageOwner = boss;
  // Shades stand all round the room: the edge of the screen points to those out of sight.
  enemies::JoinPositionMonitor(*this);
  dizzyConfig = boss.Dizzy();
  boss.InfoItem().Shown() ? infoItem->ActiveInfo() : infoItem->HiddenInfo();
  infoItem->SetFillAmount(boss.HpAmount());
}

DamageFeedback BossAMirrorImage::Damage(const combat::SharedDamage& args) {
  if (isDead || !invincibleTimer.IsEnd()) return DamageFeedback::Fail;
  // Health never changes: only its tenacity can be broken, and once it is, blows pass through.
  if (currentTenacity <= 0) return DamageFeedback::Success;
  return WearDownTenacity(args->tenacityDamage);
}

DamageFeedback BossAMirrorImage::WearDownTenacity(float tenacityDamage) {
  currentTenacity -= tenacityDamage;
  // From a tenacity of 100, a blow of 30 leaves 70 and a fill of 0.7; a further 80 leaves -10,
  // clamped to an empty bar, and breaks it.
  const float fill = Clamp01(currentTenacity / tenacityValue);
  infoItem->SetTenacityFillAmount(fill);
  // Shades of one boss share its bar, so the latest one hit sets it.
  if (mirrorImageOwner) mirrorImageOwner->bossBars.tenacity(fill);
  infoItem->ActiveInfo();
  if (currentTenacity > 0) {
    ShowFx(dizzyConfig.shieldDamaged, dizzyConfig.shiledFxOffset);
  } else {
    ShowFx(dizzyConfig.shieldBreak, dizzyConfig.brokenFxOffset);
    Die();
  }
  return DamageFeedback::TenacityDefense;
}

void BossAMirrorImage::ShowFx(const Ref<SceneObject>& fxTemplate, Vec3 offset) const {
  // The offset is in the shade's own axes, so it turns with the shade.
  combat::SpawnFx(fxTemplate, Self().TransformPoint(offset), Self().Rotation());
}

void BossAMirrorImage::Die() {
  // Leaving the barrage runs its OnExit, which stops the hand effects; leaving the dissolve puts
  // the look back before DeadState swaps it.
  hsm.ChangeState("DeadState");
  isDead = true;
}

void BossAMirrorImage::ForceDead() {
  // One that is dying already keeps to its time.
  if (!isDead) Die();
}

// Ends the shade at once, without a fade; DeadState calls it when its time is up. It leaves the
// boss's group before being freed, or the group would still hold a pooled object.
void BossAMirrorImage::Kill() {
  enemies::LeavePositionMonitor(*this);
  if (mirrorImageOwner) mirrorImageOwner->Remove(this);
  combat::FreeElement(Self());
}

void BossAMirrorImage::Add(const Ref<combat::IDynamicGroupElement>& item) {
  // A shade keeps no group of its own. Passing its shots on to the boss lets them outlive the
  // shade yet end with the boss; without a boss they join no group.
  if (mirrorImageOwner) mirrorImageOwner->Add(item);
}

void BossAMirrorImage::Remove(const Ref<combat::IDynamicGroupElement>& item) {
  if (mirrorImageOwner) mirrorImageOwner->Remove(item);
}

}  // namespace bosses
