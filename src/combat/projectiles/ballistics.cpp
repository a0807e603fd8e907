/*
 * LaunchVelocity solves a throw once, and FlyAlongArc then steps it frame by frame on a velocity
 * that the caller keeps.
 */
#include "combat/projectiles/ballistics.h"

#include "engine/scene/scene_object.h"

namespace combat {

Vec3 LaunchVelocity(Vec3 start, Vec3 target, float fallAcceleration, float angle) {
  const Vec3 across = Flat(target - start);
  const float distance = glm::length(across);
  const float sine = std::sin(angle * kDegreesToRadians);
  const float cosine = std::cos(angle * kDegreesToRadians);
  const float drop = 2 * std::max(start.y - target.y, 0.0f);
  const float lift = cosine * (2 * distance * sine + drop * cosine);
  // No throw at this angle lands there, so it falls where it is.
  if (lift <= 0) return {};
  // The sign of the fall does not matter here. A level throw over 10 units at 45 degrees with a
  // fall of 10 has lift 10 and speed 10.
  const float speed = distance * std::sqrt(std::abs(fallAcceleration) / lift);
  return (Normalized(across) * cosine + kUp * sine) * speed;
}

void FlyAlongArc(SceneObject& shot, Vec3& velocity, Vec3 acceleration, float delta) {
  velocity += acceleration * delta;
  shot.Translate(velocity * delta);
  shot.SetForward(velocity);
}

}  // namespace combat
