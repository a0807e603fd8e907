/*
 * Raises a ring of spears, throws them one by one and finally sends them all into a dive. Two
 * levels step through phase lists kept in Phases: the controller's covers the whole attack, and
 * each spear has its own. The controller creates spears in SpearRotate, throws them in SpearShoot
 * and calls AllInShoot at End. A spear calls shotDone when it starts to hover, and the count of
 * those calls lets the controller leave WaitShootDone. The lists are settings, so the order of
 * phases is decided there.
 */
#include "bosses/book/book_attack_state.h"
#include "bosses/boss_parts.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/tag.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"

namespace bosses {
namespace {

using presentation::ParticlePlayer::PlayFx;
using presentation::ParticlePlayer::StopFx;

/// Phases in a row, each of which ends by its time or, when it ignores that, by an event.
template <class Kind>
class Phases {
 public:
  // One entry of the list. With ignoreDuration set, the phase lasts until its owner calls Next,
  // though duration still serves Share.
  struct TimelineAction {
    static void Describe(Type<TimelineAction>& type) {
      using T = TimelineAction;
      type.template Fields<&T::state, &T::duration, &T::ignoreDuration, &T::audioName>();
    }

    Kind state{};
    float duration = 0;
    bool ignoreDuration = false;
    std::string audioName;
  };

  static void Describe(Type<Phases>& type) {
    type.template Fields<&Phases::list>();
    type.template MainField<&Phases::list>();
  }

  void Restart() { index = 0, timeElapsed = 0; }
  // May step past the end; Current then gives null, and In and IsOver give false.
  void Next() { ++index, timeElapsed = 0; }
  void Advance() { timeElapsed += Time::Delta(); }
  /// Null past the last one.
  const TimelineAction* Current() const { return index < list.size() ? &list[index] : nullptr; }
  bool In(Kind kind) const { return Current() && Current()->state == kind; }
  bool IsOver() const { return Current() && !Current()->ignoreDuration && timeElapsed > Current()->duration; }
  // Needs a current phase with a duration other than 0. After 0.5 of 2 seconds it gives 0.25; it
  // can pass 1 on the last frame, as owners test IsOver afterwards.
  float Share() const { return timeElapsed / Current()->duration; }

 private:
  std::vector<TimelineAction> list;
  size_t index = 0;
  float timeElapsed = 0;
};

/// A spear that takes aim, flies past its target, hovers, and at last dives back with all the others.
class BossSpearBullet : public Summoned {
 public:
  // The order matters: AllInShoot skips whatever compares less than Rotate.
  enum class SpearState { IdleState, HintState, Shoot, Rotate, AllInPrepare, AllIn };

  static void Describe(Type<BossSpearBullet>& type) {
    using T = BossSpearBullet;
    type.Fields<&T::moveSpeed, &T::acceleration, &T::lifeTime, &T::rotateSpeed, &T::hintTemplate, &T::hitTemplate,
                &T::damage, &T::hintOffset, &T::targetTag, &T::damageTag, &T::timelineActionList, &T::allInPrepareCurve,
                &T::rotateFx, &T::moveFx>();
  }

  void InitSpear(const Ref<SceneObject>& newTarget, SceneObject& sender, Callback<> onShotDone, float damagePoint) {
    target = newTarget;
    // Set before EnterPhase, which calls it if the list opens with Rotate.
    shotDone = std::move(onShotDone);
    damage.sender = sender;
    damage.damagePoint = damagePoint;
    JoinSummoner(sender);
    timelineActionList.Restart();
    EnterPhase();
    StopFx(moveFx);
    StopFx(rotateFx);
  }
  /// Flies through walls.
  void ShootIgnoreKill() { Launch(true); }
  /// Breaks on them. A spear that has had no turn of its own goes straight to the dive.
  void AllInShoot() {
    // Uses Next, not NextPhase, so the skipped phases give no hint, sound or shotDone. In a list
    // that follows the order of SpearState, a waiting spear stops at Rotate, where a hovering one
    // already is, and Launch takes both on to AllInPrepare.
    while (timelineActionList.Current() && timelineActionList.Current()->state < SpearState::Rotate) {
      timelineActionList.Next();
    }
    Launch(false);
  }

 private:
  void Launch(bool passesWalls) {
    ignoreKill = passesWalls;
    // Leaves the shoot point it was created under, or it would go on moving with the ring.
    Self().SetParent(nullptr);
    NextPhase();
  }

  void NextPhase() {
    timelineActionList.Next();
    EnterPhase();
  }

  void EnterPhase() {
    const auto* phase = timelineActionList.Current();
    // Running out of phases is how a spear ends; the return also keeps the null phase from being
    // read.
    if (!phase) return InternalKill();
    switch (phase->state) {
      case SpearState::IdleState:
        break;
      case SpearState::HintState:
        TakeAim();
        hintInstance =
            combat::SpawnFx(hintTemplate, Self().Position() + Self().Forward() * hintOffset, Self().Rotation());
        break;
      case SpearState::Shoot:
        // The aim is fixed from here on. HintState was the last to refresh targetPosition, so a
        // target that moves now can be missed.
        Self().SetForward(Flat(targetPosition - Self().Position()));
        currentMoveSpeed = moveSpeed;
        PlayFx(moveFx);
        break;
      case SpearState::Rotate:
        StopFx(moveFx);
        PlayFx(rotateFx);
        Self().SetForward(Flat(Self().Forward()));
        // Tells the controller that this throw is finished.
        shotDone();
        break;
      case SpearState::AllInPrepare:
        StopFx(moveFx);
        StopFx(rotateFx);
        // Aims once for the dive; AllIn does not correct it.
        TakeAim();
        // Fly has raised the speed during the throw, so the dive starts again from moveSpeed.
        currentMoveSpeed = moveSpeed;
        break;
      case SpearState::AllIn:
        PlayFx(moveFx);
        StopFx(rotateFx);
        break;
    }
    presentation::PlaySound(phase->audioName);
  }

  void OnFrame() override {
    // timeElapsed grows only in AllIn, so lifeTime does not limit waiting, throwing or hovering.
    if (timeElapsed > lifeTime || !timelineActionList.Current()) return InternalKill();
    timelineActionList.Advance();
    switch (timelineActionList.Current()->state) {
      case SpearState::IdleState:
        Spin(kForward);
        break;
      case SpearState::HintState:
        TakeAim();
        if (hintInstance) hintInstance->SetForward(Self().Forward());
        break;
      case SpearState::Shoot:
        // A negative dot product means the target point lies behind. Heading along x towards 5, a
        // spear at 4.8 flies on, and one at 5.2 goes to the next phase.
        glm::dot(targetPosition - Self().Position(), Self().Forward()) < 0 ? NextPhase() : Fly();
        break;
      case SpearState::Rotate:
        Spin(kUp);
        break;
      case SpearState::AllInPrepare: {
        const float drawn = allInPrepareCurve.Evaluate(timelineActionList.Share());
        // The curve gives a total offset, so only the change since the last frame is applied: from
        // -0.5 to -0.8 moves it 0.3 back.
        Self().Translate(Self().Forward() * (drawn - std::exchange(previousScale, drawn)));
        break;
      }
      case SpearState::AllIn:
        Fly();
        timeElapsed += Time::Delta();
        break;
    }
    // After the switch, so a phase entered above is tested with its own time, which starts at 0.
    if (timelineActionList.IsOver()) NextPhase();
  }

  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override {
    const bool isFlesh = Tag::CheckTag(other, damageTag);
    // While drawing back it touches nothing.
    if (timelineActionList.In(SpearState::AllInPrepare) || !Tag::CheckTag(other, targetTag)) return;
    // A hovering spear hurts those who run into it but ignores walls.
    if (timelineActionList.In(SpearState::Rotate) && !isFlesh) return;
    if (const auto victim = combat::ReceiverOf(other)) victim->Damage(damage.Clone());
    combat::SpawnFx(hitTemplate, Self().Position());
    // Hitting a victim never ends the spear; only a wall does, and only after AllInShoot has
    // cleared ignoreKill.
    if (!isFlesh && !ignoreKill) InternalKill();
  }

  void TakeAim() {
    // If the target is gone, the last known point is kept.
    if (target) targetPosition = target->Position();
    Self().SetForward(Flat(targetPosition - Self().Position()));
  }
  void Spin(Vec3 axis) { Self().Rotate(AngleAxis(rotateSpeed * Time::Delta(), axis)); }
  void Fly() {
    Spin(kForward);
    Self().Translate(Self().Forward() * currentMoveSpeed * Time::Delta());
    // Raised after the move, so the first frame flies at moveSpeed: with 10, an acceleration of 20
    // and frames of 0.02 seconds, the next flies at 10.4.
    currentMoveSpeed += acceleration * Time::Delta();
  }

  float moveSpeed = 0;
  float acceleration = 0;
  /// Of the last dive.
  float lifeTime = 0;
  float rotateSpeed = 0;
  Ref<SceneObject> hintTemplate;
  Ref<SceneObject> hitTemplate;
  combat::DamageArgs damage;
  float hintOffset = 2;
  std::vector<std::string> targetTag;
  std::vector<std::string> damageTag;
  Phases<SpearState> timelineActionList;
  /// How far it draws back before the dive.
  Curve allInPrepareCurve;
  Ref<ParticleSystem> rotateFx;
  Ref<ParticleSystem> moveFx;

  Callback<> shotDone;
  Ref<SceneObject> target;
  Ref<SceneObject> hintInstance;
  Vec3 targetPosition{};
  float timeElapsed = 0;
  float currentMoveSpeed = 0;
  float previousScale = 0;
  // True from the start, so walls do not break a spear still waiting on the ring.
  bool ignoreKill = true;
};
REGISTER_TYPE(BossSpearBullet, Component);

/// Wheels a ring of spears about the boss and throws each as it comes to face the target.
class SpearAttackStateController : public BookAttackState {
 public:
  enum class AttackState { Prepare, SpearRotate, SpearShoot, WaitShootDone, AllIn, End };

  FIXED_STATE_NAME("SpearAttackState");

  static void Describe(Type<SpearAttackStateController>& type) {
    using T = SpearAttackStateController;
    type.Fields<&T::spearTemplate, &T::spearCount, &T::bulletRotation, &T::rotateSpeed, &T::shootMinAngle,
                &T::attackInterval, &T::damageDistance, &T::shootPoint, &T::shootRoot, &T::timelineActionList>();
  }

 private:
  void OnEnter() override {
    BookAttackState::OnEnter();
    currentShootCount = 0;
    lastAttackTime = 0;
    timelineActionList.Restart();
    EnterPhase();
  }

  void Act() override {
    timelineActionList.Advance();
    if (timelineActionList.In(AttackState::SpearRotate) || timelineActionList.In(AttackState::SpearShoot)) {
      // The ring turns before ThrowSpear runs, which therefore judges this frame's angles.
      shootRoot->Rotate(Yaw(rotateSpeed * Time::Delta()));
    }
    if (timelineActionList.In(AttackState::SpearShoot) && Time::Game() - lastAttackTime >= attackInterval) ThrowSpear();
    if (timelineActionList.IsOver()) NextPhase();
  }

  void NextPhase() {
    timelineActionList.Next();
    EnterPhase();
  }

  void EnterPhase() {
    if (timelineActionList.In(AttackState::SpearRotate)) CreateSpears();
    if (!timelineActionList.In(AttackState::End)) return;
    pendingSpearList.clear();
    // The list is emptied as it is walked, so the next attack starts with none of these spears.
    // Those already gone are skipped.
    for (const Ref<BossSpearBullet>& spear : std::exchange(spearList, {})) {
      if (spear) spear->AllInShoot();
    }
    // The attack may end now; the diving spears finish on their own.
    CheckTimeOverTransitions(*this);
  }

  void CreateSpears() {
    for (int index = 0; index < spearCount; ++index) {
      // There must be at least spearCount shoot points, as at() throws beyond the last.
      const Ref<BossSpearBullet> spear = Instantiate(spearTemplate, shootPoint.at(index));
      spear->Self().SetLocalPosition({});
      spear->Self().SetLocalRotation(bulletRotation);
      // Comes after placing the spear, because its first phase may already aim from that position.
      spear->InitSpear(Quarry(), owner->Self(), {this, &SpearAttackStateController::BulletShootDone},
                       owner->AttackPoint());
      spearList.push_back(spear);
      // spearList keeps all spears for the dive, this one only those not yet thrown.
      pendingSpearList.push_back(spear);
      ++currentShootCount;
    }
  }

  // Throws at most one spear a call: the first in the list that has the target both near enough
  // and in front.
  void ThrowSpear() {
    const auto facing = std::ranges::find_if(pendingSpearList, [&](const Ref<BossSpearBullet>& spear) {
      if (!spear) return false;
      const Vec3 offset = Flat(owner->AimPoint() - spear->Self().Position());
      // The parent's direction is used because the spear itself is turned by bulletRotation and
      // spins while it waits.
      return glm::length(offset) <= damageDistance && Angle(offset, spear->Self().Parent()->Forward()) <= shootMinAngle;
    });
    if (facing != pendingSpearList.end()) {
      // Copied out first, since erase makes the iterator invalid.
      const Ref<BossSpearBullet> spear = *facing;
      pendingSpearList.erase(facing);
      spear->Self().SetLocalRotation(kNoRotation);
      spear->ShootIgnoreKill();
      lastAttackTime = Time::Game();
    }
    // Steps on with Next alone, so the phase after SpearShoot gets no entry work.
    if (pendingSpearList.empty()) timelineActionList.Next();
  }

  void BulletShootDone() {
    // With three spears the count goes 2, 1, 0, and the last to hover moves the attack on.
    if (--currentShootCount == 0 && timelineActionList.In(AttackState::WaitShootDone)) NextPhase();
  }

  Ref<BossSpearBullet> spearTemplate;
  int spearCount = 0;
  Quat bulletRotation = kNoRotation;
  float rotateSpeed = 0;
  // The widest angle at which a spear is still thrown, despite the name.
  float shootMinAngle = 0;
  float attackInterval = 1;
  // How near the target must be for a throw; it has no part in the damage.
  float damageDistance = 10;
  std::vector<Ref<SceneObject>> shootPoint;
  Ref<SceneObject> shootRoot;
  Phases<AttackState> timelineActionList;

  std::vector<Ref<BossSpearBullet>> spearList;
  std::vector<Ref<BossSpearBullet>> pendingSpearList;
  /// Spears that have yet to come to a hover.
  int currentShootCount = 0;
  float lastAttackTime = 0;
};
REGISTER_TYPE(SpearAttackStateController, BookAttackState);

}  // namespace
}  // namespace bosses
