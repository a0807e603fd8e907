/*
 * Covers the use of the gun, from drawing it to putting it away. ShootState is the outer state: it
 * moves and turns the player, while its sub-states PreShootState, ShootingState and ExitShootState
 * follow one another inside it and decide when a shot is fired. The two levels meet in the
 * player's facing, which the outer state sets and which the aim line and the bullets follow. The
 * outer state also switches the gun model and the reloading mode on entry and exit.
 */
#include "combat/runes/rune_container.h"
#include "data/config/attribute_type.h"
#include "engine/render/renderers/ribbon.h"
#include "player/control/player_buttons.h"
#include "player/customization/customization_controller.h"
#include "player/customization/weapon_config.h"
#include "player/shooting/bullet.h"
#include "player/shooting/reloading_controller.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "player/targeting/target_indicators.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/in_game_kpi_manager.h"
#include "shell/level/game_play_state_controller.h"

namespace player {

namespace Key = data::AttributeType;
using namespace presentation::ParticlePlayer;

/// Draws the gun.
class PreShootState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->shootConfig.prepareTime);
    Figure().Play(kNoAnimation, AnimatorLayer::kDefence);
    Figure().Play("Shoot", AnimatorLayer::kAction);
  }

  void OnUpdate() override { Tick("ShootState::ShootingState"); }
};

/// Fires at once, and then at the gun's pace for as long as the button is held.
class ShootingState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  static constexpr float kRecoilFade = 0.03f;

  void OnEnter() override {
    Begin(Gun() ? Gun()->shootTime : owner->shootConfig.attackTime);
    Figure().SetFloat("ShootSpeed", 1);
    // Has to be read before ShowAimLine, which uses it as the length of the line.
    maxDistance = owner->Attribute(Key::FirearmDamageDistance);
    ShowAimLine(true);
    Shoot();
  }

  void OnUpdate() override {
    ShowAimLine(true);
    timer.Update();
    // One check a frame means at most one shot a frame: with a shootTime of 0.1 s, a frame of 0.25
    // s still fires once.
    if (timer.IsEnd()) {
      timer.Reset();
      Shoot();
    }
    // Any pending input other than Fire, or none, ends the shooting. Since OnEnter has already
    // fired, even the shortest press gets its one attempt at a shot.
    if (owner->Buttons().PendingInput() == VirtualButton::Fire) return owner->AcceptInput(false);
    hsm->ChangeState("ShootState::ExitShootState");
  }

  void OnExit() override { ShowAimLine(false); }

  const Ref<CharacterGunConfig>& Gun() const { return owner->customization->gunConfig; }

  void ShowAimLine(bool shown) const {
    if (!Gun() || !Gun()->lineRenderer) return;
    SceneObject& line = Gun()->lineRenderer->Self();
    line.SetActive(shown);
    line.SetPosition(Gun()->shootPoint->Position());
    line.SetForward(Facing());
    // The line object itself is turned to the player's facing, so its end point is given along
    // kForward and not along a direction in the world.
    Gun()->lineRenderer->SetPoint(1, kForward * maxDistance);
  }

  void Shoot() const {
    // The order matters: without a gun the magazine is not asked for a bullet. Both failures count
    // as an empty shot and skip the effects, the sound and the recoil.
    if (!Gun() || !owner->reloadingController->TryShootBullet()) {
      if (const auto play = shell::GamePlayStateController::Existing()) play->AddEmptyShootCount();
      return;
    }
    if (const auto runes = combat::RuneContainer::Existing()) runes->AddDebuff(*owner->buffController);
    const CharacterGunConfig& gun = *Gun();
    if (!gun.bulletTemplate) return;
    if (const auto play = shell::GamePlayStateController::Existing()) play->AddShootCount();
    // A single bullet flies straight and never reads angles. Otherwise angles needs an entry for
    // each bullet, as at() rejects an index past the end: three bullets with angles of -10, 0 and
    // 10 make a fan around the facing.
    for (int i = 0; i < gun.bulletNumber; ++i) Launch(gun, gun.bulletNumber == 1 ? 0 : gun.angles.at(i));
    if (!gun.ignoreAnimation) PlayRecoil();
    PlayFx(gun.shootFx);
    presentation::PlaySound(gun.audioName);
  }

  void Launch(const CharacterGunConfig& gun, float yaw) const {
    // The product applies the facing first and the yaw after it, so the spread turns the bullet
    // away from where the player looks.
    const Ref<SceneObject> bullet =
        combat::SpawnElement(gun.bulletTemplate, gun.shootPoint->Position(), Yaw(yaw) * LookRotation(Facing()));
    if (gun.clearBulletFx) ClearTraces(*bullet);
    bullet->GetComponent<ICharacterBullet>()->Init(
        owner->Attribute(Key::FirearmDamage), owner->Attribute(Key::FirearmDamageDistance),
        owner->Attribute(Key::PenetrationRate), owner->Attribute(Key::GunTenacityBrokenV), owner->Self(),
        {&*owner, &PlayerController::CalculateShootDamage});
  }

  static void ClearTraces(SceneObject& bullet) {
    for (const auto& trail : bullet.GetComponentsInChildren<TrailRenderer>()) trail->Clear();
    for (const auto& particles : bullet.GetComponentsInChildren<ParticleSystem>()) particles->Clear();
  }

  /// On the move only the arms kick, on a layer above the legs.
  void PlayRecoil() const {
    if (Motor().IsSteering()) return PlayFromStart("Fire", AnimatorLayer::kHurt);
    Figure().CrossFade("Fire_ChangQiang", kRecoilFade, AnimatorLayer::kAction, 0);
  }

  // Taken once on entry and used for the aim line alone; each bullet reads the attribute again at
  // its launch.
  float maxDistance = 0;
};

/// Holsters the gun.
class ExitShootState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->shootConfig.exitTime);
    Figure().Play("ShootEnd", AnimatorLayer::kAction);
  }

  void OnUpdate() override { Tick(); }
};

/// The gun is out: the player walks with the stick and keeps facing the nearest target in sight.
class ShootState final : public CompositeState<PlayerController> {
 public:
  ShootState(PlayerController& owner, HierarchicalStateMachine& hsm) : CompositeState(owner, hsm) {
    Init(MakeStates<PreShootState, ShootingState, ExitShootState>(owner, hsm), "PreShootState");
  }

 private:
  void OnEnter() override {
    CompositeState::OnEnter();
    owner->customization->SetEnableGun(true);
    owner->reloadingController->SetState(ReloadingState::Shooting);
    screens::ReportKPI(data::KPIType::UseFirearm);
  }

  // The sub-state goes first, so a shot fired in this frame uses the facing left by the previous
  // frame's Aim.
  void OnUpdate() override {
    CompositeState::OnUpdate();
    Walk();
    Aim();
    BlendLegs();
    PlayerMotor::LeadCamera(owner->Motor().moveDirection);
  }

  // The base call comes first so that the sub-state can leave, and hide its aim line, while the
  // gun is still enabled.
  void OnExit() override {
    CompositeState::OnExit();
    SetMoving(false);
    owner->Motor().StopRunning();
    owner->Motor().moveDirection = {};
    owner->ResetAnimator();
    owner->customization->SetEnableGun(false);
    owner->reloadingController->SetState(ReloadingState::CoolDown);
  }

  void Walk() {
    PlayerMotor& motor = owner->Motor();
    motor.Walk(motor.moveDirection * motor.RunSpeed() * Time::Delta());
    SetMoving(motor.IsSteering());
    // Updated only while the stick is in use, so it keeps the last real direction after the stick
    // is let go.
    if (isMoving) motor.cahcedValidMoveDirection = motor.moveDirection;
  }

  void SetMoving(bool value) {
    // Acts on a change alone; otherwise Walk would start or stop the running effect again in every
    // frame.
    if (std::exchange(isMoving, value) == value) return;
    owner->Animator()->SetInteger("RunShootSpeed", isMoving);
    isMoving ? PlaySmoothFx(owner->runFx) : StopSmoothFx(owner->runFx);
  }

  void Aim() const {
    ShootConfig& config = owner->shootConfig;
    SceneObject& body = owner->Self();
    if (const auto target = owner->firearmIndicator->GetClosedValidTarget(config.shootDirection)) {
      const Vec3 toTarget = Normalized(Flat(target->TargetPosition() - body.Position()));
      // Turns part of the way each frame: with an autoRotateSpeed of 10 and a frame of 0.02 s, the
      // blend goes 0.2 of the way from the present facing to the target. The result is also the
      // direction handed to the next target search.
      config.shootDirection = Lerp(body.Forward(), toTarget, config.autoRotateSpeed * Time::Delta());
    } else if (isMoving) {
      config.shootDirection = owner->Motor().moveDirection;
    } else {
      return;
    }
    body.SetForward(config.shootDirection);
  }

  void BlendLegs() const {
    const Vec3 aim = owner->shootConfig.shootDirection;
    const float ahead = glm::dot(aim, owner->Self().Forward());
    const float sideways = 1 - std::abs(ahead);
    // The cross product points to one side of the aim: with up as +Y and an aim of +Z it is +X, so
    // moving toward +X counts as rightward.
    const bool rightward = glm::dot(glm::cross(kUp, aim), owner->Motor().moveDirection) > 0;
    owner->Animator()->SetFloat("RunShootY", ahead);
    owner->Animator()->SetFloat("RunShootX", rightward ? sideways : -sideways);
  }

  bool isMoving = false;
};

// Only the outer state is registered here. Its constructor builds the sub-states, which are
// requested with the ShootState:: prefix.
OwnedStates MakeShootStates(PlayerController& player) { return MakeStates<ShootState>(player, player.hsm); }

}  // namespace player
