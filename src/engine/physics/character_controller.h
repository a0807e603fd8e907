#pragma once

#include "engine/physics/character_motion.h"
#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that moves its object, sliding along solids and other characters. Writing the object's position
/// teleports it.
class CharacterController : public CapsuleCollider {
 public:
  CharacterController() : CapsuleCollider(0.4f, 1.8f) {}

  /// Moves at once, without gravity, and never through anything. Does nothing while disabled.
  Contacts Move(Vec3 displacement);
  /// Moves for one frame at the velocity's horizontal part, and falls.
  Contacts MoveAtVelocity(Vec3 velocity);

  /// While this is off the character still moves and is stopped, but no character, trigger or query meets it.
  bool Detectable() const { return detectable; }
  void SetDetectable(bool value);

  Volume WorldVolume() const override { return TurnedVolume(kNoRotation); }

 private:
  void OnEnable() override;

  bool detectable = true;
  float fallVelocity = 0;
};

}  // namespace engine
