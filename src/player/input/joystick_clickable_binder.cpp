/*
 * Lets one touch be either a click or the start of a floating stick. A press inside the click area
 * is kept in pendingPointerDown; a drag or the passing of dragDetectTime empties it, and only a
 * release that still finds it there clicks. The axis is pushed once nothing is pending, and
 * CancelInput brings the click item back in place of the stick.
 */
#include "player/input/joystick_clickable_binder.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"

namespace player {

REGISTER_TYPE(JoystickClickableBinder, Joystick);

void JoystickClickableBinder::Describe(Type<JoystickClickableBinder>& type) {
  using T = JoystickClickableBinder;
  type.Fields<&T::clickItem, &T::clickArea, &T::dragDetectTime>();
}

void JoystickClickableBinder::CreateBindings() {
  Joystick::CreateBindings();
  Require(clickButton && clickArea && clickItem, "A clickable joystick needs its clickButton, clickArea and clickItem");
}

void JoystickClickableBinder::OnFrame() {
  if (pendingPointerDown) {
    dragDetectTimer += Time::Delta();
    // The exchange empties the pending press, so this runs once per press and a later release no
    // longer clicks.
    if (dragDetectTimer >= dragDetectTime) clickButton->OnPointerDown(*std::exchange(pendingPointerDown, std::nullopt));
  } else if (PointerDown()) {
    PushAxis();
  }
  GlideHome(std::nullopt);
}

void JoystickClickableBinder::CancelInput() {
  inputAxis = {};
  enableResume = true;
  pendingPointerDown.reset();
  SetPointerDown(false);
  ShowStick(false);
}

void JoystickClickableBinder::OnPointerDown(const PointerEvent& event) {
  inputAxis = {};
  const std::optional<Vec2> finger = LocalPoint(event);
  if (!InputIsOn() || !finger) return;
  currentFingerID = event.pointerId;
  CentreOn(*finger);
  SetPointerDown(true);
  // Drops what an earlier touch left, because a press outside the click area returns on the next
  // line and must not click.
  pendingPointerDown.reset();
  if (!InClickArea(event)) return;
  pendingPointerDown = event;
  dragDetectTimer = 0;
  clickButton->OnPointerDown(event);
}

void JoystickClickableBinder::OnDrag(const PointerEvent& event) {
  if (!IsOwnFinger(event)) return;
  inputAxis = {};
  if (!InputIsOn()) return;
  pendingPointerDown.reset();
  const std::optional<Vec2> finger = LocalPoint(event);
  if (!PointerDown() || !finger) return;

  const Vec2 offset = *finger - startPosition;
  const float distance = glm::length(offset);
  ProcessIndicatorMovement(*finger, true);
  // The axis was zeroed above, so a drag shorter than minMovement steers nothing.
  if (distance < minMovement) return;
  ShowStick(true);
  // The length is the distance itself, not a share of the range: with a maxMovement of 50, a drag
  // of 30 gives 30 and one of 80 gives 50.
  Steer(offset, std::min(distance, maxMovement));
}

void JoystickClickableBinder::OnEndDrag(const PointerEvent&) { SetPointerDown(false); }

// The click is decided here rather than in OnPointerClick, which also follows a long press.
void JoystickClickableBinder::OnPointerUp(const PointerEvent& event) {
  if (InputIsOn() && !IsOwnFinger(event)) return;
  // Has to be worked out before CancelInput, which empties pendingPointerDown.
  const bool clicked = pendingPointerDown && InputIsOn();
  CancelInput();
  if (clicked) clickButton->OnPointerClick(event);
  if (clickButton) clickButton->OnPointerUp(event);
}

void JoystickClickableBinder::OnPointerEnter(const PointerEvent& event) {
  if (InClickArea(event)) clickButton->OnPointerEnter(event);
}

void JoystickClickableBinder::OnPointerExit(const PointerEvent& event) {
  if (InClickArea(event)) clickButton->OnPointerExit(event);
}

bool JoystickClickableBinder::InClickArea(const PointerEvent& event) const {
  return clickArea->ContainsScreenPoint(event.position, event.camera);
}

void JoystickClickableBinder::ShowStick(bool shown) {
  ShowBase(shown);
  clickItem->SetActive(!shown);
}

}  // namespace player
