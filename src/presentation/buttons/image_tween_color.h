#pragma once

#include "engine/ui/controls/selectable.h"
#include "foundation/namespaces.h"

namespace engine {
class Image;
}  // namespace engine

namespace presentation {

/// Has an image dim, or change its sprite, together with a button.
class ImageTweenColor : public Component {
 public:
  static void Describe(Type<ImageTweenColor>& type);

  // For the button's events.
  void OnButtonPressed();
  void OnButtonRelease();
  void OnButtonEnter();
  void OnButtonExit() { FadeTo(Look::Resting); }

 private:
  enum class Look { Resting, Pressed };

  void OnEnable() override;
  void OnFrame() override;
  void FadeTo(Look look);
  void Show(Look look, float seconds);

  Ref<Selectable> sourceButton;
  Selectable::Transition m_Transition = Selectable::Transition::ColorTint;
  Selectable::Sprites m_SpriteState;
  /// That of its own object when left out.
  Ref<Image> image;
  bool isPointerDown = false;
  bool wasInteractable = true;
};

}  // namespace presentation
