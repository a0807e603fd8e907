#include "combat/damage/spawned.h"
#include "combat/timeline/timed_strike.h"
#include "dungeon/rooms/room_reach.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_player.h"

namespace bosses {
namespace {

/// Burrows, marks the place where it will come up, and is there when the state ends.
class PreWormOutController : public enemies::TimelineState {
 public:
  enum class TargetSelection { CloseTarget, Random };

  static void Describe(Type<PreWormOutController>& type) {
    using T = PreWormOutController;
    type.Fields<&T::idleFx, &T::preferDistance, &T::effectAnimator, &T::hintAnimator, &T::selection,
                &T::playDownAnim>();
    type.Methods<&T::StopIdleFx>();
  }

 private:
  void OnEnter() override {
    TimelineState::OnEnter();
    if (playDownAnim) owner->Animator().Play("Down", enemies::kActionLayer, 0);
    if (effectAnimator) effectAnimator->Play("Down", 0, 0);
    hintAnimator->Self().SetPosition(EmergePoint());
    hintAnimator->Self().SetActive(true);
    hintAnimator->Play("Up", 0, 0);
  }

  void OnExit() override {
    presentation::ParticlePlayer::PlayFx(idleFx);
    owner->Self().SetPosition(hintAnimator->Self().Position());
    owner->FaceTarget();
    TimelineState::OnExit();
    hintAnimator->Self().SetActive(false);
  }

  /// Past its quarry, else beside it, else under it: never beyond a wall or a shut door from it. The mesh goes on in
  /// the corridors, and a worm that came up behind a door of its room could be reached by no one, so the room would
  /// stay shut for good.
  Vec3 EmergePoint() const {
    constexpr float kReach = 1;
    const bool isAimed = selection == TargetSelection::CloseTarget;
    const Vec3 base = isAimed ? owner->AimPoint() : owner->Self().Position();
    const Vec3 offset = (isAimed ? owner->DirectionToTarget() : owner->Self().Forward()) * (2 * preferDistance);
    const float height = owner->Self().Position().y;
    for (const float turn : {0, 90, 270}) {
      const auto point = Navigation::NearestPoint(base + Yaw(turn) * offset, kReach);
      if (point && dungeon::InReach(base, *point)) return WithY(*point, height);
    }
    if (const auto under = Navigation::NearestPoint(base, kReach)) return WithY(*under, height);
    return Self().Position();
  }

  void StopIdleFx() { presentation::ParticlePlayer::StopFx(idleFx); }

  Ref<ParticleSystem> idleFx;
  /// Half of the way from its target, or from itself, at which it comes up.
  float preferDistance = 0;
  Ref<Animator> effectAnimator;
  Ref<Animator> hintAnimator;
  TargetSelection selection = TargetSelection::CloseTarget;
  bool playDownAnim = false;
};
REGISTER_TYPE(PreWormOutController, enemies::TimelineState);

/// Moves a part along the local vertical, reading its curve from the end to the start.
struct Fall {
  static void Describe(Type<Fall>& type) {
    type.Fields<&Fall::fallingItem, &Fall::fallingDuration, &Fall::height, &Fall::minHeight, &Fall::fallCurve>();
  }

  /// False once the fall is over.
  bool ShowFall(float seconds) const {
    fallingItem->SetLocalPosition(kUp *
                                  LerpUnclamped(minHeight, height, fallCurve.Evaluate(1 - seconds / fallingDuration)));
    return seconds <= fallingDuration;
  }

  Ref<SceneObject> fallingItem;
  float fallingDuration = 0;
  float height = 0;
  float minHeight = 0;
  Curve fallCurve;
};

/// A gob that hangs over its mark until its timeline lets it drop.
class SmallWormBullet : public combat::TimedStrike, public combat::IProjectile, public Fall {
 public:
  static void Describe(Type<SmallWormBullet>& type) { type.Methods<&SmallWormBullet::PrepareFalling>(); }

  void Init(const Ref<SceneObject>& owner, float damagePoint) override {
    startFalling = false;
    fallingItem->SetLocalPosition(kUp * height);
    Begin(owner, damagePoint);
  }

 private:
  void OnFrame() override {
    combat::TimedStrike::OnFrame();
    if (startFalling) startFalling = ShowFall(timeElapsed - fallStartTime);
  }
  void PrepareFalling() {
    startFalling = true;
    fallStartTime = timeElapsed;
  }

  bool startFalling = false;
  float fallStartTime = 0;
};
REGISTER_TYPE(SmallWormBullet, combat::TimedStrike, Fall);

/// The column of fire that a worm spits.
class WormFireController : public Component, public Fall {
 public:
  static void Describe(Type<WormFireController>& type) { type.Methods<&WormFireController::PrepareMoveUp>(); }

 private:
  void PrepareMoveUp() {
    enableMove = true;
    timer = 0;
    presentation::ParticlePlayer::PlayFx(fallingItem->GetComponent<ParticleSystem>());
  }
  void OnFrame() override {
    if (!enableMove) return;
    timer += Time::Delta();
    enableMove = ShowFall(timer);
    if (!enableMove) presentation::ParticlePlayer::StopFx(fallingItem->GetComponent<ParticleSystem>());
  }

  bool enableMove = false;
  float timer = 0;
};
REGISTER_TYPE(WormFireController, Component, Fall);

}  // namespace
}  // namespace bosses
