/*
 * Places the object at a random offset from a stored rest position on each frame of a shake. Being
 * enabled can start a delay, which is counted in real time even during a pause, while the shake
 * itself stands still in a pause and runs on game time.
 */
#include "presentation/motion/position_shake.h"

#include "presentation/motion/pause.h"

namespace presentation {

REGISTER_TYPE(PositionShake, Component);

void PositionShake::Describe(Type<PositionShake>& type) {
  using T = PositionShake;
  type.Fields<&T::intensity, &T::duration, &T::shakeType, &T::delayShake, &T::activeOnEnable>();
  type.Methods<&T::StartShake, &T::StopShake>();
}

void PositionShake::StartShake() {
  // In the middle of a shake the object is off its place, and would creep away with each restart.
  if (!std::exchange(enableTimer, true)) postionRef = Self().LocalPosition();
}

void PositionShake::StopShake() {
  // With no shake under way `postionRef` may be out of date, so the object is not moved.
  if (std::exchange(enableTimer, false)) Self().SetLocalPosition(postionRef);
  timer = 0;
}

void PositionShake::OnFrame() {
  if (enableDelay && (delayTimer += Time::UnscaledDelta()) > delayShake) {
    delayTimer = 0;
    enableDelay = false;
    StartShake();
  }
  if (enableTimer && !IsGamePaused()) Shake();
}

void PositionShake::Shake() {
  timer += Time::Delta();
  // Horizontal gives (1, 0, 0), Vertical (0, 1, 0) and Both (1, 1, 0).
  const Vec3 axes(shakeType != ShakeType::Vertical, shakeType != ShakeType::Horizontal, 0);
  Self().SetLocalPosition(postionRef + looks.At(Self().Position()).InsideUnitSphere() * intensity * axes);
  if (timer > duration) StopShake();
}

}  // namespace presentation
