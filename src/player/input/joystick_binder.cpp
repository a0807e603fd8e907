/*
 * Runs a joystick whose base stays put, appears under the finger or appears within a region,
 * depending on the mode. A press places the base and claims the finger, drags go through Follow,
 * and OnFrame pushes the axis for as long as the press lasts. Release ends a press for both a
 * lifted finger and a cancel, and only the cancel puts the base back at once.
 */
#include "player/input/joystick_binder.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"

namespace player {

REGISTER_TYPE(JoystickBinder, Joystick);

void JoystickBinder::Describe(Type<JoystickBinder>& type) {
  using T = JoystickBinder;
  type.Fields<&T::floatPath, &T::normalInputArea, &T::fixedInputArea, &T::maxAnchoredPosition>();
  type.Setters<&T::SetJoysticker>();
}

void JoystickBinder::CreateBindings() {
  Joystick::CreateBindings();
  Require(normalInputArea && fixedInputArea, "A movement joystick needs its normalInputArea and fixedInputArea");
  BindIfSet(floatPath, this, "Joysticker");
}

void JoystickBinder::Prepare() {
  Joystick::Prepare();
  // Anchored at the middle, the base is placed in the same coordinates as the finger is measured in.
  bgOriginalPosition = bgItem->Self().LocalPosition();
  bgItem->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  ApplyLayout();
}

void JoystickBinder::SetJoysticker(JoystickerMode value) {
  if (std::exchange(joysticker, value) != value) ApplyLayout();
}

// Ends a running press first, since its base was placed by the old mode's rule. After that exactly
// one of the two areas takes touches.
void JoystickBinder::ApplyLayout() {
  CancelInput();
  fixedInputArea->SetRaycastTarget(joysticker == JoystickerMode::Fixed);
  normalInputArea->SetRaycastTarget(joysticker != JoystickerMode::Fixed);
}

void JoystickBinder::OnFrame() {
  if (PointerDown()) PushAxis();
  GlideHome(bgOriginalPosition);
}

void JoystickBinder::CancelInput() {
  Release();
  CentreOn(bgOriginalPosition);
}

void JoystickBinder::Release() {
  // This zero is not pushed: once the pressed flag is false, GameInput reads the named axis
  // instead of the joystick.
  inputAxis = {};
  ShowBase(!IsFloating());
  SetPointerDown(false);
}

void JoystickBinder::OnPointerDown(const PointerEvent& event) {
  inputAxis = {};
  const std::optional<Vec2> finger = LocalPoint(event);
  if (!InputIsOn() || !finger) return;
  CentreOn(BaseFor(*finger));
  // The fixed base does not come to the finger, so a touch away from its centre already steers
  // without a drag.
  if (joysticker == JoystickerMode::Fixed) Follow(*finger);
  SetPointerDown(true);
  enableResume = false;
  currentFingerID = event.pointerId;
  if (clickButton) clickButton->OnPointerDown(event);
}

Vec2 JoystickBinder::BaseFor(Vec2 finger) const {
  if (IsFloating()) return finger;
  if (joysticker == JoystickerMode::Fixed) return bgOriginalPosition;
  // With a home of (100, 100) and a corner of (300, 200), a finger at (50, 150) puts the base at
  // (100, 150).
  return {Clamp(finger.x, bgOriginalPosition.x, maxAnchoredPosition.x),
          Clamp(finger.y, bgOriginalPosition.y, maxAnchoredPosition.y)};
}

void JoystickBinder::OnDrag(const PointerEvent& event) {
  if (!PointerDown()) return;
  if (!InputIsOn()) {
    inputAxis = {};
  } else if (const std::optional<Vec2> finger = LocalPoint(event); finger && IsOwnFinger(event)) {
    Follow(*finger);
  }
}

void JoystickBinder::Follow(Vec2 finger) {
  // Measured before ProcessIndicatorMovement, which may drag a floating base along and so change
  // startPosition.
  const Vec2 offset = finger - startPosition;
  const float distance = glm::length(offset);
  ProcessIndicatorMovement(finger, IsFloating());
  if (distance >= minMovement) ShowBase(true);
  // With bounds of 10 and 50, a distance of 30 gives a length of 0.5.
  Steer(offset, InverseLerp(minMovement, maxMovement, distance));
}

void JoystickBinder::OnPointerUp(const PointerEvent& event) {
  // While input is off, the release of any finger ends the press.
  if (InputIsOn() && !IsOwnFinger(event)) return;
  Release();
  enableResume = !IsFloating();
  if (clickButton) clickButton->OnPointerUp(event);
}

void JoystickBinder::OnPointerClick(const PointerEvent& event) {
  if (clickButton && InputIsOn()) clickButton->OnPointerClick(event);
}

}  // namespace player
