/*
 * Supplies the geometry and the bindings from which the concrete joysticks are built. They call
 * CentreOn when a finger lands, ProcessIndicatorMovement and Steer while it moves, and GlideHome
 * once a frame. Offsets are measured from startPosition, which CentreOn sets, so it has to come
 * first.
 */
#include "player/input/joystick.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "player/input/game_input.h"

namespace player {

REGISTER_TYPE(Joystick, PathBinder);

void Joystick::Describe(Type<Joystick>& type) {
  using T = Joystick;
  type.Fields<&T::flagPath, &T::axisOption, &T::minMovement, &T::maxMovement, &T::container, &T::moveItem, &T::bgItem,
              &T::maxMoveDistance, &T::resumeTime, &T::clickButton>();
  type.Getters<&T::InputAxis, &T::PointerDown>();
}

bool Joystick::InputIsOn() {
  const Ref<GameInput> input = GameInput::Existing();
  return input && input->EnableInput();
}

void Joystick::CreateBindings() {
  Require(container && bgItem && moveItem, "A joystick needs its container, bgItem and moveItem");
  Require(minMovement >= 0 && maxMovement > minMovement, "maxMovement must be above minMovement");
  binding = Bind(path, this, "InputAxis", {BindingMode::OneWayToSource, ControlFlags::ResetSourceValue});
  flagBinding = Bind(flagPath, this, "PointerDown", {BindingMode::OneWayToSource});
}

void Joystick::Prepare() {
  timer = Timer(resumeTime);
  if (const Ref<GameInput> input = GameInput::Instance()) input->CancelJoysticker.Add(this, [this] { CancelInput(); });
}

void Joystick::SetPointerDown(bool value) {
  // The flag is written only when it changes; the axis goes out separately through PushAxis, since
  // GameInput empties it with each read.
  if (std::exchange(pointerDown, value) != value) WriteBack(flagBinding);
}

std::optional<Vec2> Joystick::LocalPoint(const PointerEvent& event) const {
  return container->ScreenToLocal(event.position, event.camera);
}

void Joystick::CentreOn(Vec2 point) {
  startPosition = point;
  bgItem->SetAnchoredPosition(point);
  moveItem->SetAnchoredPosition({});
}

void Joystick::ProcessIndicatorMovement(Vec2 finger, bool floating) {
  const Vec2 offset = finger - startPosition;
  const Vec2 knob = ClampLength(offset, maxMoveDistance);
  // With a limit of 50, a start at (0, 0) and a finger at (80, 0), the knob is (50, 0) and the
  // base moves to (30, 0), which puts the knob under the finger. CentreOn resets the knob, so the
  // knob is placed afterwards.
  if (floating && glm::length(offset) > maxMoveDistance) CentreOn(finger - knob);
  moveItem->SetAnchoredPosition(knob);
}

void Joystick::Steer(Vec2 offset, float length) {
  inputAxis = Normalized(offset) * length;
  // The component is dropped after scaling, so a diagonal drag of length 1 leaves about 0.71 on a
  // single axis.
  if (axisOption == AxisOption::Horizontal) inputAxis.y = 0;
  if (axisOption == AxisOption::Vertical) inputAxis.x = 0;
}

void Joystick::GlideHome(std::optional<Vec2> baseHome) {
  if (!enableResume) return;
  timer.Update();
  const float progress = timer.NormalizedTime();
  moveItem->SetAnchoredPosition(Lerp(moveItem->AnchoredPosition(), {}, progress));
  if (baseHome) bgItem->SetAnchoredPosition(Lerp(bgItem->AnchoredPosition(), *baseHome, progress));
  if (!timer.IsEnd()) return;
  timer.Reset();
  enableResume = false;
}

void Joystick::ShowBase(bool shown) { bgItem->Self().SetActive(shown); }

}  // namespace player
