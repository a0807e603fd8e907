/*
 * Three hero skills run as small state machines: a walking ghoul, a ring of thrown spears and a
 * burst of pages. TakeSkill asks BeginCast for the first state, and from there the states move
 * each other on by name until CoolDownState. A state keeps its timer and scratch values; what
 * several steps share, such as markStop, currentTarget or currentBulletIndex, lives on the skill.
 * The ghoul and the spears are lasting scene objects that leave their parent while they are out
 * and must be hung back under it, whereas pages are instantiated for each cast.
 */
#include "combat/skills/summon_skills.h"

#include <limits>

#include "combat/attacks/attack_box.h"
#include "combat/damage/area.h"
#include "combat/damage/targets.h"
#include "combat/skills/skill_controller.h"
#include "combat/skills/summoned_blade.h"
#include "combat/timeline/animation_events.h"
#include "data/config/attribute_type.h"
#include "data/models/items/skill_item_model.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/tag.h"
#include "player/player_controller.h"
#include "player/shooting/flying_bullets.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"

namespace combat {

namespace Key = data::AttributeType;

namespace {

/// Runs for a time that its owner gives; a state says what each step does and where it ends.
template <class Owner>
class TimedState : public State<Owner> {
 public:
  using State<Owner>::State;

 protected:
  // One state object can be entered many times, as PrepareSpearState is for each spear, so OnEnter
  // must call this or the step begins with its time already spent.
  void Restart(float duration) { timer = Timer(duration); }
  /// The normalised time after this frame.
  float Advance() {
    // The timer moves only here. An OnUpdate therefore calls Advance once, and before it asks
    // IsEnd or Elapsed, so that its decisions include the current frame.
    timer.Update();
    return timer.NormalizedTime();
  }

  Timer timer;
};

// Clearing the local pose after the change of parent puts the object exactly on its parent,
// however far it had walked or flown. The local scale is left alone.
void MakeChildOf(SceneObject& object, const Ref<SceneObject>& parent) {
  object.SetParent(parent, Keep::LocalPose);
  object.SetLocalPosition({});
  object.SetLocalRotation(kNoRotation);
}

}  // namespace

/// The summoning that opens a skill: its timeline plays while the hero holds the skill's pose, and then what was
/// summoned is let go.
template <class Owner>
class SummoningState : public TimedState<Owner> {
 public:
  // The name is fixed here, so each skill's own subclass answers to the "PlayAnimationState" that
  // its TakeSkill passes to BeginCast.
  SummoningState(Owner& owner, HierarchicalStateMachine& hsm) : TimedState<Owner>(owner, hsm, "PlayAnimationState") {}

  void OnEnter() override {
    this->Restart(this->owner->animationDuration);
    // The previous play used up the pending actions. Without this refill, a second cast would show
    // no timeline.
    this->owner->effect.ResetAction();
    if (const auto player = this->owner->Player()) player->ChangeToGeneralSkill();
  }

  void OnUpdate() override {
    this->Advance();
    // The timeline runs before the end is tested, so with a duration of 0.5 an action timed at 0.5
    // still plays on the last frame, ahead of Summoned.
    this->owner->effect.OnUpdate(this->timer.Elapsed());
    if (this->timer.IsEnd()) Summoned();
  }

  // Leaving gives the timeline's boxes their closing setting and stops its looping effects, even
  // if some of its actions never came due.
  void OnExit() override { this->owner->effect.ExitAction(); }

 protected:
  virtual void Summoned() = 0;
};

// The ghoul.

/// Rises through the floor, drifting forward, while its dissolve plays.
class SummonGhoulSkill::DissolveInState : public TimedState<SummonGhoulSkill> {
 public:
  using TimedState::TimedState;

  void OnEnter() override {
    Restart(owner->dissolveInDuration);
    // DissolveIn sets a trigger on this animator, so the model, hidden since OnInitialize or the
    // last PutAway, is made active first.
    if (owner->animator) owner->animator->Self().SetActive(true);
    owner->DissolveIn();
    owner->Self().SetParent(nullptr, Keep::WorldPose);
    // The rise is applied as differences of height, and the first one is measured from the buried
    // start.
    previousHeight = owner->startOffset.y;
    presentation::ParticlePlayer::PlayFx(owner->summonFx);
  }

  void OnUpdate() override {
    const float t = Advance();
    const float height = Lerp(owner->startOffset.y, 0.0f, t);
    // Only the change since the last frame is added, because the drift moves the same position.
    // With a start of -1.5, going from t = 0 to t = 0.5 takes the height from -1.5 to -0.75 and
    // lifts the ghoul by 0.75; over the whole rise the steps add up to 1.5 at any frame rate.
    owner->Self().Translate(owner->Drift(t) + Vec3{0, height - previousHeight, 0});
    previousHeight = height;
    if (timer.IsEnd()) hsm->ChangeState("GhoulMoveState");
  }

  // The usual material must be back before the sink begins, because Dissolve saves whatever
  // material it finds on the renderer.
  void OnExit() override { owner->ResumeMaterial(); }

 private:
  float previousHeight = 0;
};

/// Walks straight on, its swings switching its box through the animation's events.
class SummonGhoulSkill::GhoulMoveState : public TimedState<SummonGhoulSkill> {
 public:
  using TimedState::TimedState;

  void OnEnter() override {
    Restart(owner->skillDuration);
    // From here the clip's events can switch the box. PutAway and ResetSkill take it away again,
    // so a late swing event finds nothing to turn on.
    if (owner->animationEvent) owner->animationEvent->SetAttackBox(owner->attackBox);
  }

  void OnUpdate() override {
    Advance();
    // An obstacle ends the walking but not the state: the ghoul stands where it is until
    // skillDuration has run out.
    if (!owner->markStop) owner->Self().Translate(owner->Self().Forward() * Time::Delta() * owner->moveSpeed);
    if (timer.IsEnd()) hsm->ChangeState("DissolveOutState");
  }
};

/// Sinks back as it rose.
class SummonGhoulSkill::DissolveOutState : public TimedState<SummonGhoulSkill> {
 public:
  using TimedState::TimedState;

  void OnEnter() override {
    Restart(owner->dissolveOutDuration);
    owner->DissolveOut();
    // The sink starts at floor level, so its differences count from 0 down to startOffset.y, the
    // reverse of the rise.
    previousHeight = 0;
  }

  void OnUpdate() override {
    const float t = Advance();
    const float height = Lerp(0.0f, owner->startOffset.y, t);
    owner->Self().Translate(owner->Drift(t) + Vec3{0, height - previousHeight, 0});
    previousHeight = height;
    if (timer.IsEnd()) hsm->ChangeState("CoolDownState");
  }

  // PutAway waits for the exit so that the model stays visible until the sink is over.
  void OnExit() override { owner->PutAway(); }

 private:
  float previousHeight = 0;
};

REGISTER_TYPE(SummonGhoulSkill, BaseStateDrivenSkill);

void SummonGhoulSkill::Describe(Type<SummonGhoulSkill>& type) {
  using T = SummonGhoulSkill;
  type.Fields<&T::meshRenderer, &T::dissolveMaterial, &T::animator, &T::dissolveInDuration, &T::dissolveOutDuration,
              &T::recoverHpScale, &T::attackBox, &T::sensor, &T::obstacleTag, &T::moveSpeed, &T::dissolveSpeed,
              &T::startOffset, &T::animationEvent, &T::summonFx, &T::recoverAudioName, &T::skillDuration>();
  type.Getters<&T::MarkStop>();
}

// Must run while the ghoul still hangs under its controller: home is read from the parent here,
// and a cast then cuts that link. Without an item model, skillDuration keeps its configured value.
void SummonGhoulSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  home = Self().Parent();
  if (attackBox) attackBox->DamageEvent.Add(this, &SummonGhoulSkill::OnDamagedTarget);
  if (animator) animator->Self().SetActive(false);
  if (itemModel) skillDuration = itemModel->GetAttributeValue(Key::SkillTime);
}

void SummonGhoulSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<GhoulMoveState>(*this, hsm));
  states.push_back(std::make_shared<DissolveInState>(*this, hsm));
  states.push_back(std::make_shared<DissolveOutState>(*this, hsm));
}

void SummonGhoulSkill::TakeSkill() {
  // A refused cast returns before anything is touched, so a ghoul that is already out keeps its
  // place, its damage and its markStop.
  if (!BeginCast("DissolveInState")) return;
  // OnTriggerEnter switches the sensor off at the first obstacle, so each cast has to switch it on
  // again.
  if (sensor) sensor->SetEnabled(true);
  if (attackBox) {
    attackBox->SetEnable(false);
    attackBox->damage.sender = PlayerObject();
    // The damage is worked out once for each cast, and the same figure serves as the tenacity
    // damage.
    attackBox->damage.damagePoint = attackBox->damage.tenacityDamage = GetDamagePoint();
  }
  Self().SetParent(nullptr, Keep::WorldPose);
  if (home) {
    // The offset is in the controller's own space: the default {0, -1.5, 1.5} lies 1.5 below it
    // and 1.5 ahead of it, whichever way it faces. The ghoul has no parent from here on, so the
    // hero's later moves do not drag it along.
    Self().SetPosition(home->TransformPoint(startOffset));
    Self().SetRotation(home->Rotation());
  }
  markStop = false;
  if (const auto player = Player()) player->ChangeToGeneralSkill();
}

// The heal shows even at full health, so that every landed blow is felt.
void SummonGhoulSkill::OnDamagedTarget(SceneObject&, const SharedDamage& args) {
  const auto player = Player();
  if (!player) return;
  // The heal follows the damage carried by the blow's own arguments: with a scale of 0.2, a blow
  // of 50 gives back 10.
  player->RecoverHP(args->damagePoint * recoverHpScale);
  presentation::ParticlePlayer::PlayFx(player->attributeConfig.recoverHp);
  presentation::PlaySound(recoverAudioName);
}

void SummonGhoulSkill::OnTriggerEnter(Collider& other) {
  if (!Tag::CheckTag(other, obstacleTag)) return;
  // The stop holds for the rest of the cast, through the walk and the sink, and TakeSkill clears
  // it. One obstacle is enough, so the sensor goes off.
  markStop = true;
  if (sensor) sensor->SetEnabled(false);
}

void SummonGhoulSkill::Dissolve(const char* trigger) {
  if (meshRenderer) {
    // The material must be the usual one at this point. A second Dissolve without a restore in
    // between would save the dissolve material as the original and leave the ghoul wearing it.
    originalMaterial = meshRenderer->SharedMaterial();
    meshRenderer->SetSharedMaterial(dissolveMaterial);
  }
  if (animator) animator->SetTrigger(trigger);
}

void SummonGhoulSkill::ResumeMaterial() {
  if (meshRenderer && originalMaterial) meshRenderer->SetSharedMaterial(originalMaterial);
  if (!animator) return;
  // Layer 0 is left to go on with its own animation; the layers above it are sent to "Null" from
  // its beginning, which ends what the dissolve trigger started there.
  for (int layer = 1; layer < animator->LayerCount(); ++layer) animator->Play("Null", layer, 0);
}

// A material goes back only when one was saved: a cancel at the hero's death may come before any dissolve.
void SummonGhoulSkill::PutAway() {
  if (meshRenderer && originalMaterial) meshRenderer->SetSharedMaterial(originalMaterial);
  if (animator) animator->Self().SetActive(false);
  if (home) MakeChildOf(Self(), home);
  if (attackBox) attackBox->SetEnable(false);
  if (animationEvent) animationEvent->SetAttackBox(nullptr);
}

// The height is dropped because the rising and sinking states own it. With a moveSpeed of 2, a
// curve value of 0.5 and a frame of 0.02 seconds, level ground gives a step of 0.02. After a stop
// the drift is zero while the rise or sink goes on.
Vec3 SummonGhoulSkill::Drift(float t) const {
  if (markStop) return {};
  const Vec3 d = Self().Forward() * Time::Delta() * dissolveSpeed.Evaluate(t) * moveSpeed;
  return {d.x, 0, d.z};
}

void SummonGhoulSkill::CancelSkill() {
  PutAway();
  BaseStateDrivenSkill::CancelSkill();
}

// Only the blows are switched off here; the ghoul's place, model and material are left to PutAway.
bool SummonGhoulSkill::ResetSkill() {
  if (attackBox) attackBox->SetEnable(false);
  if (animationEvent) animationEvent->SetAttackBox(nullptr);
  return BaseStateDrivenSkill::ResetSkill();
}

// The spears.

/// Shows the ring while the summoning plays.
class SummonSpearSkill::PlayAnimationState : public SummoningState<SummonSpearSkill> {
 public:
  using SummoningState::SummoningState;

 private:
  void Summoned() override {
    for (const Ref<player::CharacterBullet>& spear : owner->bullets) {
      spear->Self().SetActive(true);
      // The spears are now visible and ride the ring, but their bullet component and collider stay
      // off until Launch, so they neither fly nor hit.
      spear->SetEnabled(false);
      // This is the way home for a thrown spear: RecycleBullet hides it and hangs it on its pivot
      // again.
      spear->RecycleAction = {owner.Get(), &SummonSpearSkill::RecycleBullet};
      if (spear->colldier) spear->colldier->SetEnabled(false);
    }
    hsm->ChangeState("PrepareSpearState");
  }
};

/// Spins the ring, and after a moment looks for an enemy for the next spear.
class SummonSpearSkill::PrepareSpearState : public TimedState<SummonSpearSkill> {
 public:
  using TimedState::TimedState;

  void OnEnter() override { Restart(owner->prepareDuration); }

  void OnUpdate() override {
    Advance();
    owner->Spin(true);
    // The search starts only after prepareDuration and is then repeated every frame until it
    // succeeds. With the defaults, a spear looks for an enemy from 0.5 to 3 seconds.
    if (timer.IsEnd() && owner->SearchValidTarget()) return hsm->ChangeState("ShootState");
    if (timer.Elapsed() < owner->maxPrepareTime) return;
    // The spear is fetched before NextSpear moves the index on; afterwards the same lookup would
    // give the next spear, or run past the end after the last one.
    const Ref<player::CharacterBullet> dropped = owner->bullets.at(static_cast<size_t>(owner->currentBulletIndex));
    owner->NextSpear();
    owner->RecycleBullet(*dropped);
  }
};

/// Turns one spear toward its enemy, and throws it.
class SummonSpearSkill::ShootState : public TimedState<SummonSpearSkill> {
 public:
  using TimedState::TimedState;

  void OnEnter() override {
    Restart(owner->attackDuration);
    // The spear is held for the whole state, so the turn and the throw work on the same one even
    // though NextSpear changes the index.
    bullet = owner->bullets.at(static_cast<size_t>(owner->currentBulletIndex));
    presentation::PlaySound(owner->spearAudioName);
  }

  void OnUpdate() override {
    const float t = Advance();
    // Without a target the spear keeps the way it already points.
    const Vec3 dir = owner->currentTarget
                         ? Normalized(owner->currentTarget->TargetPosition() - owner->Self().Position())
                         : bullet->Self().Forward();
    owner->Spin(false);
    // Each frame blends from the direction already reached, so the turn speeds up: a frame at t =
    // 0.5 covers half of what is left, not half of the whole. Launch then sets the direction
    // exactly.
    if (!timer.IsEnd()) return bullet->Self().SetForward(Lerp(bullet->Self().Forward(), dir, t));
    Launch(dir);
    owner->NextSpear();
  }

 private:
  void Launch(Vec3 dir) {
    SceneObject& spear = bullet->Self();
    spear.SetForward(dir);
    bullet->SetEnabled(true);
    // Once it has no parent, the spear is no longer carried round by the ring; the world pose is
    // kept so that it starts from where it was seen.
    spear.SetParent(nullptr, Keep::WorldPose);
    if (bullet->colldier) bullet->colldier->SetEnabled(true);
    bullet->target = owner->currentTarget;
    const float damagePoint = owner->GetDamagePoint();
    bullet->Init(damagePoint, owner->bulletMaxDistance, 0, damagePoint, owner->PlayerObject(), nullptr);
  }

  Ref<player::CharacterBullet> bullet;
};

REGISTER_TYPE(SummonSpearSkill, BaseStateDrivenSkill);

void SummonSpearSkill::Describe(Type<SummonSpearSkill>& type) {
  using T = SummonSpearSkill;
  type.Fields<&T::animationDuration, &T::prepareDuration, &T::maxPrepareTime, &T::attackDuration, &T::searchRadius,
              &T::bulletMaxDistance, &T::bullets, &T::bulletsPivot, &T::targetLayer, &T::targetTag, &T::wallLayer,
              &T::rotatePivot, &T::rotateSpeed, &T::rootRotateSpeed, &T::effect, &T::spearAudioName>();
  type.Getters<&T::CurrentBulletIndex>();
}

void SummonSpearSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  effect.Initialize(*this, PlayerObject());
  for (const Ref<player::CharacterBullet>& spear : bullets) {
    spear->Self().SetActive(false);
    spear->SetEnabled(false);
  }
}

void SummonSpearSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<PrepareSpearState>(*this, hsm));
  states.push_back(std::make_shared<ShootState>(*this, hsm));
  states.push_back(std::make_shared<PlayAnimationState>(*this, hsm));
}

void SummonSpearSkill::TakeSkill() {
  if (!BeginCast("PlayAnimationState")) return;
  // Setting the index after BeginCast is early enough, because it is first read in
  // PrepareSpearState, once the summoning has ended.
  currentBulletIndex = 0;
  if (!rotatePivot) rotatePivot = Self();
}

void SummonSpearSkill::NextSpear() {
  ++currentBulletIndex;
  // With three spears the index goes 1, 2 and then 3; the first two lead to another wait, and 3
  // equals the size and leads to the cool-down.
  hsm.ChangeState(currentBulletIndex < static_cast<int>(bullets.size()) ? "PrepareSpearState" : "CoolDownState");
}

// While a spear is aimed only the ring turns, so that the spear keeps its aim.
void SummonSpearSkill::Spin(bool spears) const {
  const float delta = Time::Delta();
  // The speed is per second and is scaled by the frame: 180 gives 3.6 for a frame of 0.02 seconds,
  // a full turn in two seconds.
  if (rotatePivot) rotatePivot->SetLocalRotation(rotatePivot->LocalRotation() * Euler(rootRotateSpeed * delta));
  if (!spears) return;
  for (const Ref<player::CharacterBullet>& spear : bullets) {
    spear->Self().SetLocalRotation(spear->Self().LocalRotation() * Euler(rotateSpeed * delta));
  }
}

// Keeps the nearest collider that passes every test, and clears the old target first so that a
// failed search leaves none. Distances are compared squared: an enemy 4 away sets best to 16, and
// one 3 away replaces it with 9. On a tie the one found first stays.
bool SummonSpearSkill::SearchValidTarget() {
  currentTarget = nullptr;
  float best = std::numeric_limits<float>::max();
  const Vec3 from = Self().Position();
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(from, searchRadius, targetLayer)) {
    if (!Tag::CheckTag(*collider, targetTag)) continue;
    const float distance = SquaredLength(collider->Self().Position() - from);
    if (distance >= best) continue;
    const Ref<IEnemy> enemy = collider->GetComponent<IEnemy>();
    if (!enemy || !enemy->ValidLockState()) continue;
    // The line is raised at both ends and ignores triggers. The best distance is updated only
    // after this test, so a near enemy behind a wall does not shut out a farther one in plain
    // view.
    if (Physics::Linecast(from + kUp, enemy->TargetPosition() + kUp, wallLayer, Triggers::Ignore)) continue;
    currentTarget = enemy;
    best = distance;
  }
  return bool(currentTarget);
}

void SummonSpearSkill::RecycleBullet(player::CharacterBullet& spear) {
  spear.Self().SetActive(false);
  spear.SetEnabled(false);
  const auto found = std::ranges::find(bullets, Ref(&spear));
  if (found == bullets.end()) return;
  const size_t index = static_cast<size_t>(found - bullets.begin());
  // A spear and its pivot share an index. A spear without a pivot is hidden but keeps the parent
  // it has.
  if (index < bulletsPivot.size()) MakeChildOf(spear.Self(), bulletsPivot[index]);
}

void SummonSpearSkill::CancelSkill() {
  BaseStateDrivenSkill::CancelSkill();
  // Goes through the whole ring, so spears still waiting and spears already in flight are both
  // hidden and brought back.
  for (size_t index = 0; index < bullets.size(); ++index) {
    SceneObject& spear = bullets[index]->Self();
    spear.SetActive(false);
    bullets[index]->SetEnabled(false);
    if (index < bulletsPivot.size()) MakeChildOf(spear, bulletsPivot[index]);
  }
}

// The pages.

/// Plays the summoning, then lets the pages go.
class SummonPageSkill::PlayAnimationState : public SummoningState<SummonPageSkill> {
 public:
  using SummoningState::SummoningState;

 private:
  void Summoned() override {
    // Shoot may return without making a page; the skill goes on to its cool-down either way.
    owner->Shoot();
    hsm->ChangeState("CoolDownState");
  }
};

REGISTER_TYPE(SummonPageSkill, BaseStateDrivenSkill);

void SummonPageSkill::Describe(Type<SummonPageSkill>& type) {
  using T = SummonPageSkill;
  type.Fields<&T::animationDuration, &T::shootCount, &T::targetTag, &T::damageTag, &T::damageArgs,
              &T::pageBulletTemplate, &T::shootOffset, &T::effect, &T::bulletLifeTime>();
}

void SummonPageSkill::OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) {
  BaseStateDrivenSkill::OnInitialize(itemModel);
  effect.Initialize(*this, PlayerObject());
  // Without an item model the configured life and count stand. The count is rounded because the
  // attribute need not be a whole number.
  if (!itemModel) return;
  bulletLifeTime = itemModel->GetAttributeValue(Key::SkillTime);
  shootCount = Round(itemModel->GetAttributeValue(Key::BulletNum));
}

void SummonPageSkill::PushStates(OwnedStates& states) {
  BaseStateDrivenSkill::PushStates(states);
  states.push_back(std::make_shared<PlayAnimationState>(*this, hsm));
}

// Nothing else needs preparing, as Shoot reads the damage, count and position when the pages are
// let go.
void SummonPageSkill::TakeSkill() { BeginCast("PlayAnimationState"); }

// The pages steer toward the skill's own place, so they circle the hero.
void SummonPageSkill::Shoot() {
  const Ref<SceneObject> sender = PlayerObject();
  if (!pageBulletTemplate || !sender) return;
  const float damagePoint = GetDamagePoint();
  // Set before the loop, so that every page is armed with this cast's figure.
  damageArgs.tenacityDamage = damagePoint;
  for (int i = 0; i < shootCount; ++i) {
    // The pages start at one point and differ only in facing: three of them are turned by 0, 120
    // and 240 degrees. With a count of zero the loop never runs, so the division is not reached.
    const Quat facing = Yaw(360.0f / static_cast<float>(shootCount) * static_cast<float>(i)) * Self().Rotation();
    const Ref<SceneObject> page = Instantiate(pageBulletTemplate, Self().Position() + shootOffset, facing);
    const auto blade = page->GetComponent<ISummonedBlade>();
    if (!blade) continue;
    blade->Arm(bulletLifeTime, targetTag, damageTag, damageArgs);
    blade->InitBookBullet(Self(), *sender, damagePoint);
  }
}

}  // namespace combat
