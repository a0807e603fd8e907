/*
 * Turns pointer events and the lock into one look. Each callback records its flag and calls
 * RefreshLook, which works out scale, colour or sprite from all the flags together and starts the
 * easing. Affect later applies the eased tint and scale to a canvas state.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace engine {

REGISTER_TYPE(Selectable, UiElement);

void Selectable::Colors::Describe(Type<Colors>& type) {
  type.Fields<&Colors::normal, &Colors::pressed, &Colors::disabled, &Colors::fadeDuration>();
}

void Selectable::Sprites::Describe(Type<Sprites>& type) { type.Fields<&Sprites::pressed, &Sprites::disabled>(); }

void Selectable::Describe(Type<Selectable>& type) {
  type.Fields<&Selectable::interactable, &Selectable::transition, &Selectable::targetGraphic, &Selectable::colors,
              &Selectable::sprites, &Selectable::pressedScale>();
  type.Getters<&Selectable::Interactable>();
  type.Setters<&Selectable::SetInteractable>();
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  RefreshLook(colors.fadeDuration);
}

bool Selectable::IsUsable() const {
  return IsActiveAndEnabled() && interactable && CanvasGroup::AllowsInteraction(Self());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pointerIsDown = true;
  pointerHasLeft = false;
  RefreshLook(colors.fadeDuration);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pointerIsDown = false;
  RefreshLook(colors.fadeDuration);
}

// A press survives leaving: pointerIsDown stays set, so coming back with the pointer still down
// shows the pressed look again.
void Selectable::OnPointerEnter(const PointerEvent&) {
  pointerHasLeft = false;
  RefreshLook(colors.fadeDuration);
}

void Selectable::OnPointerExit(const PointerEvent&) {
  pointerHasLeft = true;
  RefreshLook(colors.fadeDuration);
}

void Selectable::Affect(CanvasState& state) {
  state.tint = state.tint * tint.Current();
  ScaleLook(state, scale.Current());
}

void Selectable::OnEnable() { RefreshLook(0); }

void Selectable::OnDisable() {
  // The event system sends nothing to a disabled component, so the release of a held press would
  // not arrive to clear this.
  pointerIsDown = false;
  RefreshLook(0);
}

// A group that locks its controls, as one that is fading does, leaves their look alone.
void Selectable::RefreshLook(float seconds) {
  bool pressed = IsPressed() && IsUsable();
  if (scale.To(pressed ? pressedScale : 1, seconds)) NoteChange();
  if (transition == Transition::ColorTint) {
    // The lock wins over a press, whichever came first.
    Color color = !interactable ? colors.disabled : pressed ? colors.pressed : colors.normal;
    // With a target graphic the fade runs there and the control's own tint is left as it is, so
    // Affect does not colour the whole control as well.
    if (targetGraphic) {
      targetGraphic->FadeTint(color, seconds);
    } else if (tint.To(color, seconds)) {
      NoteChange();
    }
  } else if (transition == Transition::SpriteSwap) {
    Ref<Image> image = targetGraphic ? targetGraphic.As<Image>() : GetComponent<Image>();
    if (image) image->SetOverrideSprite(!interactable ? sprites.disabled : pressed ? sprites.pressed : nullptr);
  }
}

}  // namespace engine
