#pragma once

#include "player/input/joystick.h"
#include "player/input/virtual_button.h"

namespace engine {
class Graphic;
}

namespace player {

/// The movement joystick, in the layout that the player has chosen. Its axis has a length of 0 to 1.
class JoystickBinder final : public Joystick {
 public:
  static void Describe(Type<JoystickBinder>& type);

  void SetJoysticker(JoystickerMode value);

 private:
  void CreateBindings() override;
  void Prepare() override;
  void OnFrame() override;
  void CancelInput() override;

  void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsFloating() const { return joysticker == JoystickerMode::Floating; }
  Vec2 BaseFor(Vec2 finger) const;
  void Follow(Vec2 finger);
  void Release();
  void ApplyLayout();

  std::string floatPath;
  Ref<Graphic> normalInputArea;
  Ref<Graphic> fixedInputArea;
  /// The upper corner of the region in which a FixedFloating base may appear; its home is the lower one.
  Vec2 maxAnchoredPosition{};

  JoystickerMode joysticker = JoystickerMode::Fixed;
  Vec2 bgOriginalPosition{};
};

}  // namespace player
