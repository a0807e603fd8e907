#include "player/control/player_motor.h"

#include "data/config/attribute_type.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/player_animation.h"
#include "player/player_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "presentation/particles/particle_player.h"

namespace player {

using namespace presentation::ParticlePlayer;

PlayerMotor::PlayerMotor(PlayerController& owner) : owner(owner), transientTimer(owner.attributeConfig.transientTime) {}

void PlayerMotor::UpdateMovement() {
  AttributeConfig& config = owner->attributeConfig;
  const float speed = RunSpeed() * Lerp(config.speedAspect, 1, std::abs(owner->Self().Forward().x));
  Walk(moveDirection * speed * Time::Delta());

  if (config.isMoving && !IsSteering()) {
    StopSmoothFx(owner->runFx);
    SetGait(*owner->Animator(), Gait::Standing);
    config.isMoving = false;
  } else if (!config.isMoving && IsSteering()) {
    owner->NotifyPlayerInput.Raise(InputType::Move);
    config.isMoving = owner->CheckInputValid(SealType::Move);
    if (config.isMoving) {
      SetGait(*owner->Animator(), Gait::Running);
      PlaySmoothFx(owner->runFx);
    }
  }
  FaceStick();
  LeadCamera(moveDirection);
}

void PlayerMotor::StopRunning() {
  owner->attributeConfig.isMoving = false;
  SetGait(*owner->Animator(), Gait::Standing);
  LeadCamera({});
  StopSmoothFx(owner->runFx);
}

float PlayerMotor::RunSpeed() const {
  const float speed = owner->CheckInputValid(SealType::Move) ? owner->attributeConfig.currentSpeed : 0;
  return speed + speed * owner->Attribute(data::AttributeType::MoveSpeedDown);
}

Contacts PlayerMotor::Walk(Vec3 displacement) const {
  return Slide(WithY(displacement, owner->attributeConfig.fallSpeed * Time::Delta()));
}

Contacts PlayerMotor::Slide(Vec3 displacement) const { return owner->CharacterController()->Move(displacement); }

void PlayerMotor::FaceStick() {
  if (!IsSteering()) return;
  cahcedValidMoveDirection = moveDirection;
  owner->Self().SetForward(moveDirection);
}

void PlayerMotor::TurnToward(Vec3 direction, float share) const {
  owner->Self().SetForward(Flat(Lerp(owner->Self().Forward(), direction, share)));
}

void PlayerMotor::ReadStick() {
  const Ref<GameInput> input = GameInput::Instance();
  if (!input->EnableInput()) return ForgetDirections();
  moveDirection = Normalized(kRight * input->GetButtonRaw(VirtualButton::Horizontal) +
                             kForward * input->GetButtonRaw(VirtualButton::Vertical));
}

void PlayerMotor::ForgetDirections() {
  moveDirection = cahcedValidMoveDirection = owner->shootConfig.shootDirection = {};
}

void PlayerMotor::LeadCamera(Vec3 direction) {
  if (const auto camera = presentation::CameraFollowController::Existing()) camera->UpdateMoveDirection(direction);
}

void PlayerMotor::PassThroughWalkers(bool pass) {
  Physics::IgnoreLayerCollision(Layers::Find("Player"), Layers::Find("Enemy"), pass);
}

void PlayerMotor::PassThroughAllEnemies(bool pass) {
  PassThroughWalkers(pass);
  Physics::IgnoreLayerCollision(Layers::Find("Player"), Layers::Find("JumpEnemy"), pass);
}

void PlayerMotor::UpdateSpeedBonus() {
  const float due = owner->clearAllEnemy ? owner->attributeConfig.transientAdditionSpeed : 0;
  if (transientAdditionTemp == due) return;
  transientTimer.Update();
  if (owner->clearAllEnemy && !transientTimer.IsEnd()) return;
  transientTimer.Reset();
  transientAdditionTemp = due;
  owner->NotifyAttrributeChanged();
}

void PlayerMotor::TiltModel() const {
  if (owner->stopUpdateAngle) return;
  const Vec3 forward = owner->Self().Forward();
  owner->customization->Self().SetLocalEulerAngles(Vec3(forward.z, 0, forward.x) * owner->modelAngle);
}

}  // namespace player
