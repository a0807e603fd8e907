#pragma once

#include "player/input/joystick.h"

namespace player {

/// A floating joystick that doubles as a button: a short tap clicks, a drag steers. Its axis is in canvas units.
class JoystickClickableBinder final : public Joystick, public IHoverHandler {
 public:
  static void Describe(Type<JoystickClickableBinder>& type);

 private:
  void CreateBindings() override;
  void OnFrame() override;
  void CancelInput() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  bool InClickArea(const PointerEvent& event) const;
  void ShowStick(bool shown);

  /// Shown while the joystick is not being dragged.
  Ref<SceneObject> clickItem;
  Ref<RectTransform> clickArea;
  float dragDetectTime = 0.1f;

  /// A press in the click area that has become neither a drag nor a long press yet.
  std::optional<PointerEvent> pendingPointerDown;
  float dragDetectTimer = 0;
};

}  // namespace player
