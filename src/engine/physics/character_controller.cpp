/*
 * Moves a capsule through the world: the barriers within reach of a move are gathered, the capsule
 * is slid among them, and its object is shifted by the displacement that results. A fall speed
 * kept between calls adds gravity on top.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/physics.h"

namespace engine {

REGISTER_TYPE(CharacterController, CapsuleCollider);

Contacts CharacterController::Move(Vec3 displacement) {
  if (!IsActiveAndEnabled() || !std::isfinite(SquaredLength(displacement))) return {};
  // The world reads the character again once it has moved.
  const Volume capsule = WorldVolume();
  const auto barriers = CollisionWorld::Instance().BarriersFor(*this, ReachOfMove(capsule, displacement));
  const CharacterMotion motion = SlideCharacter(capsule, displacement, barriers);
  if (motion.displacement != Vec3{}) Self().Translate(motion.displacement);
  return motion.contacts;
}

Contacts CharacterController::MoveAtVelocity(Vec3 velocity) {
  fallVelocity += Physics::kGravity.y * Time::Delta();
  const Contacts contacts = Move(WithY(velocity, fallVelocity) * Time::Delta());
  // Without this, speed would build up while standing, and a step off a ledge would begin as a
  // fast fall.
  if (contacts.below) fallVelocity = 0;
  return contacts;
}

void CharacterController::SetDetectable(bool value) {
  detectable = value;
  SetPresent(detectable && IsActiveAndEnabled());
}

void CharacterController::OnEnable() {
  fallVelocity = 0;
  SetPresent(detectable);
}

}  // namespace engine
