/*
 * Gives an image the resting, pressed or disabled look of a button. The button's events choose
 * between resting and pressed, while a check each frame notices when the button is locked or
 * unlocked. Both end in Show, which applies a tint or a sprite according to m_Transition.
 */
#include "presentation/buttons/image_tween_color.h"

#include "engine/ui/graphics/image.h"

namespace presentation {

REGISTER_TYPE(ImageTweenColor, Component);

void ImageTweenColor::Describe(Type<ImageTweenColor>& type) {
  using T = ImageTweenColor;
  type.Fields<&T::sourceButton, &T::m_Transition, &T::m_SpriteState, &T::image>();
  type.Methods<&T::OnButtonPressed, &T::OnButtonRelease, &T::OnButtonEnter, &T::OnButtonExit>();
}

void ImageTweenColor::OnEnable() {
  if (!image) image = GetComponent<Image>();
  isPointerDown = false;
  Show(Look::Resting, 0);
}

void ImageTweenColor::OnFrame() {
  // Show records the new state, so one change starts one fade rather than a fade each frame.
  if (sourceButton->Interactable() != wasInteractable) FadeTo(Look::Resting);
}

void ImageTweenColor::OnButtonPressed() {
  // A press on a locked button does not count. The flag outlives OnButtonExit, so a pointer that
  // slides off and back while held brings the pressed look back.
  isPointerDown = sourceButton->Interactable();
  OnButtonEnter();
}

void ImageTweenColor::OnButtonRelease() {
  isPointerDown = false;
  FadeTo(Look::Resting);
}

void ImageTweenColor::OnButtonEnter() {
  if (isPointerDown) FadeTo(Look::Pressed);
}

void ImageTweenColor::FadeTo(Look look) {
  if (IsActiveAndEnabled()) Show(look, sourceButton->GetColors().fadeDuration);
}

void ImageTweenColor::Show(Look look, float seconds) {
  wasInteractable = sourceButton->Interactable();
  const bool pressed = look == Look::Pressed;
  if (m_Transition == Selectable::Transition::ColorTint) {
    const Selectable::Colors& colors = sourceButton->GetColors();
    // Disabled outranks pressed, whatever look was asked for.
    image->FadeTint(!wasInteractable ? colors.disabled : pressed ? colors.pressed : colors.normal, seconds);
  } else if (m_Transition == Selectable::Transition::SpriteSwap) {
    image->SetOverrideSprite(!wasInteractable ? m_SpriteState.disabled : pressed ? m_SpriteState.pressed : nullptr);
  }
}

}  // namespace presentation
