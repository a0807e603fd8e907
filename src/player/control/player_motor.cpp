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

namespace {

/// Less progress than this share of a step along the stick counts as being stopped.
constexpr float kBlockedShare = 0.3f;
/// How far ahead, beyond the body, an edge is looked for; and at what height.
constexpr float kProbeReach = 0.25f;
constexpr float kProbeHeight = 0.5f;
/// How fast, as a share of the run, the hero is eased round an edge.
constexpr float kEaseShare = 0.8f;

}  // namespace

PlayerMotor::PlayerMotor(PlayerController& owner) : owner(owner), transientTimer(owner.attributeConfig.transientTime) {}

void PlayerMotor::UpdateMovement() {
  AttributeConfig& config = owner->attributeConfig;
  const float speed = RunSpeed() * Lerp(config.speedAspect, 1, std::abs(owner->Self().Forward().x));
  const Vec3 start = owner->Self().Position();
  Walk(moveDirection * speed * Time::Delta());
  EaseRoundCorner(start, speed * Time::Delta());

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

// A hero who runs into the edge of a post or of a door jamb would stop dead, since the stick points straight into
// it: he is eased sideways, toward the side that is free, until he clears it. Against a plain wall neither side is
// free, and he stays put.
void PlayerMotor::EaseRoundCorner(Vec3 start, float step) const {
  if (!IsSteering() || step <= 0) return;
  SceneObject& body = owner->Self();
  if (glm::dot(Flat(body.Position() - start), moveDirection) > step * kBlockedShare) return;

  const float radius = owner->CharacterController()->Radius();
  const Vec3 waist = body.Position() + kUp * kProbeHeight;
  const Vec3 side = Normalized(Vec3{moveDirection.z, 0, -moveDirection.x});
  const LayerMask walls = LayerMask::Of("Wall");
  const float reach = radius + kProbeReach;
  const auto blocked = [&](Vec3 from) {
    return Physics::Raycast(from, moveDirection, reach, walls, Triggers::Ignore).has_value();
  };
  const bool rightFree = !blocked(waist + side * radius), leftFree = !blocked(waist - side * radius);
  const auto ahead = Physics::Raycast(waist, moveDirection, reach, walls, Triggers::Ignore);
  if (rightFree == leftFree && (!rightFree || !ahead)) return;

  float toward = rightFree ? 1.0f : -1.0f;
  // Both edges free: a post in the middle of the way. Round it on the side away from its middle.
  if (rightFree && leftFree) {
    toward = glm::dot(ahead->collider->Self().Position() - body.Position(), side) > 0 ? -1.0f : 1.0f;
  }
  Slide(side * toward * step * kEaseShare);
}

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
