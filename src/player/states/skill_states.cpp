/*
 * Holds the player's timed skills: a general cast, the fade into invisibility, the beam and the
 * charge. Each state starts its timer on entry, advances it with Tick, and accepts input again on
 * exit, also when it is cut short. All but the general cast drive an effect as well, which is
 * reset on entry, fed the elapsed time in each update and closed on exit. Their settings live on
 * the player, so they outlast a single cast.
 */
#include "engine/physics/collider.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "foundation/sensors/physics_utility.h"
#include "player/customization/customization_controller.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "presentation/figures/custom_config.h"

namespace player {

/// The pose in which most skills are cast.
class SkillState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->overrideSkillDuration);
    // The flag serves one cast and is cleared as it is read. The early return skips the pose and
    // keeps the weapons in view, but the timer is already running, so the cast lasts as long as
    // usual.
    if (std::exchange(owner->ignoreSkillAnimation, false)) return;
    owner->customization->SetEnableAllWeapon(false);
    PlayFromStart("ATK_Skill_2", AnimatorLayer::kAction);
  }

  void OnUpdate() override { Tick(); }

  void OnExit() override {
    owner->customization->SetEnableAllWeapon(true);
    owner->AcceptInput();
  }
};

/// Fades the player from sight. The look outlasts the state only when that runs to its end.
class PreInvisibleState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    InvisibleConfig& config = owner->invisibleConfig;
    Begin(config.prepareDuration);
    materialChanged = false;
    config.prepareEffect.ResetAction();
    // Done on the first cast only, before this state has swapped any material, so that
    // sourceMaterial holds the normal look and not the invisible one.
    if (!config.renderer) {
      config.renderer = owner->customization->customConfig->meshRenderer;
      config.sourceMaterial = config.renderer->SharedMaterial();
    }
    owner->customization->SetEnableAllEquipment(false);
    PlayFromStart("ATK_Skill_2", AnimatorLayer::kAction);
  }

  void OnUpdate() override {
    InvisibleConfig& config = owner->invisibleConfig;
    Tick();
    config.prepareEffect.OnUpdate(Elapsed());
    if (timer.Exceed(config.changeMaterialTime) && !std::exchange(materialChanged, true)) {
      config.renderer->SetSharedMaterial(config.targetMaterial);
    }
  }

  void OnExit() override {
    owner->invisibleConfig.prepareEffect.ExitAction();
    // The look stays only if the timer ran out and the player counts as invisible. Leaving 0.3 s
    // into a preparation of 0.8 s restores it.
    if (!timer.IsEnd() || !owner->Invisible()) owner->RestoreLook();
    owner->AcceptInput();
  }

  bool materialChanged = false;
};

/// Turns to the nearest enemy ahead, and fires the beam.
class BeamAttackState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->beamConfig.duration);
    PlayFromStart("ATK_Skill_1_Start", AnimatorLayer::kAction);
    exitAnimation = false;
    owner->beamConfig.effect.ResetAction();
    owner->customization->SetEnableAllWeapon(false);
    // Chosen once, so the beam does not follow an enemy that moves after the cast begins.
    targetDirection = FindTargetDirection();
  }

  void OnUpdate() override {
    BeamAttackConfig& config = owner->beamConfig;
    Tick();
    if (timer.Exceed(config.exitAnimationPoint) && !std::exchange(exitAnimation, true)) {
      PlayFromStart("ATK_Skill_1_End", AnimatorLayer::kAction);
    }
    // The share of the turn grows from 0 to 1: 0.1 s into a preparation of 0.4 s it is 0.25. A
    // prepareDuration of 0 fails the comparison, so it is never divided by.
    if (Elapsed() < config.prepareDuration) Motor().TurnToward(targetDirection, Elapsed() / config.prepareDuration);
    config.effect.OnUpdate(Elapsed());
  }

  void OnExit() override {
    owner->beamConfig.effect.ExitAction();
    // If the end animation never started, nothing else here would take the player out of the beam
    // pose.
    if (!exitAnimation) Figure().Play(kNoAnimation, AnimatorLayer::kAction);
    owner->customization->SetEnableAllWeapon(true);
    owner->AcceptInput();
  }

  Vec3 FindTargetDirection() const {
    const BeamAttackConfig& config = owner->beamConfig;
    const Vec3 origin = owner->TargetPosition();
    std::optional<Vec3> nearest;
    for (const Ref<Collider>& other : PhysicsUtility::OverlapSphere(origin, config.detectRange, config.targetLayer)) {
      const Vec3 offset = other->Self().Position() - origin;
      // The angle is measured to either side, so a correctAngle of 30 covers a cone of 60 degrees.
      // The dot product rules out whatever is behind, however wide that angle is set.
      if (glm::dot(offset, Facing()) < 0 || Angle(Facing(), offset) > config.correctAngle) continue;
      if (!nearest || SquaredLength(offset) < SquaredLength(*nearest)) nearest = offset;
    }
    // With nobody in the cone the beam keeps the present facing.
    return nearest ? Normalized(*nearest) : Facing();
  }

  Vec3 targetDirection{};
  bool exitAnimation = false;
};

/// Charges straight through the enemies ahead.
class BoostAttackState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->boostConfig.duration);
    PlayFromStart("ATK_Skill_3_Bump", AnimatorLayer::kAction);
    owner->boostConfig.effect.ResetAction();
    // Not tied to this state's timer, so OnExit has to undo it on every way out, or the player
    // would go on passing through enemies.
    PlayerMotor::PassThroughAllEnemies(true);
  }

  void OnUpdate() override {
    BoostAttackConfig& config = owner->boostConfig;
    Tick();
    // The curve is read by progress and scaled by moveDistance, so duration and distance can be
    // tuned without redrawing it.
    Motor().Walk(StepTo(config.moveCurve.Evaluate(Progress()) * config.moveDistance));
    config.effect.OnUpdate(Elapsed());
  }

  void OnExit() override {
    owner->boostConfig.effect.ExitAction();
    PlayerMotor::PassThroughAllEnemies(false);
    owner->AcceptInput();
  }
};

OwnedStates MakeSkillStates(PlayerController& player) {
  return MakeStates<SkillState, PreInvisibleState, BeamAttackState, BoostAttackState>(player, player.hsm);
}

}  // namespace player
