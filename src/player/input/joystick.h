#pragma once

#include "engine/ui/events/pointer.h"
#include "foundation/binding/binders/binder.h"
#include "foundation/time/timer.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace player {

/// What the on-screen joysticks share: a base and a knob that follow one finger, and an axis and a pressed flag that
/// are bound to the input hub. The base is a child of the container and the knob a child of the base.
class Joystick : public PathBinder, public IPressHandler, public IDragHandler {
 public:
  enum class AxisOption { Both, Horizontal, Vertical };

  static void Describe(Type<Joystick>& type);

  Vec2 InputAxis() const { return inputAxis; }
  bool PointerDown() const { return pointerDown; }

 protected:
  static bool InputIsOn();

  void CreateBindings() override;
  void Prepare() override;
  virtual void CancelInput() = 0;

  void SetPointerDown(bool value);
  void PushAxis() const { WriteBack(binding); }
  bool IsOwnFinger(const PointerEvent& event) const { return event.pointerId == currentFingerID; }
  std::optional<Vec2> LocalPoint(const PointerEvent& event) const;

  /// Puts the base at that point of the container, and the knob in its middle.
  void CentreOn(Vec2 point);
  /// Moves the knob after the finger; at the end of its travel a floating base is dragged along.
  void ProcessIndicatorMovement(Vec2 finger, bool floating);
  /// Sets the axis to `length` along the offset, as far as the axis option allows.
  void Steer(Vec2 offset, float length);
  /// One frame of the way back after a release.
  void GlideHome(std::optional<Vec2> baseHome);
  void ShowBase(bool shown);

  float minMovement = 0;
  float maxMovement = 1;
  Ref<RectTransform> bgItem;
  Ref<Button> clickButton;

  Vec2 inputAxis{};
  Vec2 startPosition{};
  int currentFingerID = 0;
  bool enableResume = false;

 private:
  std::string flagPath;
  AxisOption axisOption = AxisOption::Both;
  Ref<RectTransform> container;
  Ref<RectTransform> moveItem;
  float maxMoveDistance = 50;
  float resumeTime = 0.1f;

  Ref<Binding> binding;
  Ref<Binding> flagBinding;
  Timer timer;
  bool pointerDown = false;
};

}  // namespace player
