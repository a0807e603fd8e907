#include "engine/ui/canvas/ui_element.h"

#include "engine/ui/canvas/canvas.h"

namespace engine {

REGISTER_TYPE(UiElement, Component);

RectTransform& UiElement::GetRectTransform() {
  if (!rectTransform) rectTransform = Self().GetOrAddComponent<RectTransform>();
  return *rectTransform;
}

Ref<Canvas> UiElement::RootCanvas() const {
  Ref<Canvas> nearest = GetComponentInParent<Canvas>();
  return nearest ? &nearest->Root() : nullptr;
}

void UiElement::NoteChange() {
  // Only looked up: this may run while the pose is being changed, when nothing is to be added.
  if (!rectTransform) rectTransform = Self().GetComponent<RectTransform>();
  if (rectTransform) rectTransform->NoteChange();
}

void UiElement::AfterEnable() { NoteChange(); }

void UiElement::AfterDisable() { NoteChange(); }

void UiElement::OnPoseChanged() { NoteChange(); }

void UiElement::ScaleLook(CanvasState& state, float scale) {
  if (scale == 1) return;
  state.flourish *= Compose(GetRectTransform().WorldCenter() * (1 - scale), kNoRotation, Vec3(scale));
}

}  // namespace engine
