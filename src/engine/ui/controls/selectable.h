#pragma once

#include "engine/ui/canvas/fade.h"
#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/events/pointer.h"

namespace engine {

class Graphic;
class Sprite;

/// A control that can be locked, and that shows when it is pressed.
class Selectable : public UiElement, public IPressHandler, public IHoverHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  struct Colors {
    static void Describe(Type<Colors>& type);

    Color normal;
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.45f, 0.45f, 0.5f, 1};
    float fadeDuration = 0.07f;
  };
  struct Sprites {
    static void Describe(Type<Sprites>& type);

    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
  };

  static void Describe(Type<Selectable>& type);

  /// Its own switch.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// Running, interactable, and locked by no group above it.
  bool IsUsable() const;
  /// A pointer that pressed it is still on it.
  bool IsPressed() const { return pointerIsDown && !pointerHasLeft; }
  const Colors& GetColors() const { return colors; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Affect(CanvasState& state) override;
  bool IsEasing() const override { return tint.IsMoving() || scale.IsMoving(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshLook(float seconds);

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// Without one, a tint covers the whole control and a sprite swap takes the object's own image.
  Ref<Graphic> targetGraphic;
  Colors colors;
  Sprites sprites;
  float pressedScale = 1;
  bool pointerIsDown = false;
  bool pointerHasLeft = false;
  Fade<Color> tint{kWhite};
  Fade<float> scale{1};
};

}  // namespace engine
