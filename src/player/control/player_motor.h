#pragma once

#include "engine/physics/character_motion.h"
#include "foundation/time/timer.h"

namespace player {

class PlayerController;

/// Moves and turns the player's body, and knows where the stick points.
class PlayerMotor {
 public:
  explicit PlayerMotor(PlayerController& owner);

  /// One frame of free running along the stick.
  void UpdateMovement();
  void StopRunning();
  /// With attributes, slows and seals.
  float RunSpeed() const;
  /// Moves along the floor, and keeps the feet on it.
  Contacts Walk(Vec3 displacement) const;
  /// Moves without falling.
  Contacts Slide(Vec3 displacement) const;
  /// After a step of that length from `start` along the stick: eases a hero stopped by an edge round it.
  void EaseRoundCorner(Vec3 start, float step) const;

  bool IsSteering() const { return !IsZero(moveDirection); }
  /// Faces the stick and remembers its direction, unless it is at rest.
  void FaceStick();
  void TurnToward(Vec3 direction, float share) const;
  void ReadStick();
  void ForgetDirections();

  /// Has the camera look ahead that way.
  static void LeadCamera(Vec3 direction);
  /// Lets the player through the enemies that walk, or through those that leap too.
  static void PassThroughWalkers(bool pass);
  static void PassThroughAllEnemies(bool pass);

  /// What a cleared room adds to the speed.
  float SpeedBonus() const { return transientAdditionTemp; }
  void UpdateSpeedBonus();
  void TiltModel() const;

  /// This frame's stick, and the last direction that it had.
  Vec3 moveDirection{};
  Vec3 cahcedValidMoveDirection{};

 private:
  const Ref<PlayerController> owner;
  float transientAdditionTemp = 0;
  Timer transientTimer;
};

}  // namespace player
