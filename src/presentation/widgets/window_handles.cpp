/*
 * Lets a player raise, move and resize panels. A press on a handle records the grabbed point and
 * the panel's size, and the drags that follow work from these two.
 */
#include "presentation/widgets/window_handles.h"

#include "engine/ui/canvas/canvas.h"

namespace presentation {
namespace {

void BringToFront(SceneObject& object) { object.SetSiblingIndex(-1); }

}  // namespace

REGISTER_TYPE(FocusPanel, UiElement);
REGISTER_TYPE(DragPanel, UiElement);
REGISTER_TYPE(ResizePanel, UiElement);

void FocusPanel::OnPointerDown(const PointerEvent&) { BringToFront(Self()); }

void PanelHandle::OnPointerDown(const PointerEvent& event) {
  BringToFront(Panel().Self());
  grabbedAt = Panel().ScreenToLocal(event.position, event.camera).value_or(Vec2{});
  // Each drag adds the whole movement since the press to this size, so the steps do not pile up.
  sizeWhenGrabbed = Panel().SizeDelta();
}

void DragPanel::OnDrag(const PointerEvent& event) {
  RectTransform& canvas = *RootCanvas()->GetComponent<RectTransform>();
  const std::optional<Vec2> pointer = canvas.ScreenToLocal(event.position, event.camera);
  if (!pointer) return;
  // The pointer is held within the canvas, not the panel's edges, so part of a panel may hang
  // outside.
  const Vec2 within = glm::clamp(*pointer, canvas.GetRect().Min(), canvas.GetRect().Max());
  Panel().Self().SetPosition(canvas.Self().TransformPoint({within - grabbedAt, 0}));
}

void ResizePanel::Describe(Type<ResizePanel>& type) { type.Fields<&ResizePanel::minSize, &ResizePanel::maxSize>(); }

void ResizePanel::OnDrag(const PointerEvent& event) {
  const Vec2 moved = Panel().ScreenToLocal(event.position, event.camera).value_or(grabbedAt) - grabbedAt;
  // Height grows as the pointer goes down: a move of (30, -20) turns 200 by 100 into 230 by 120,
  // within the limits.
  Panel().SetSizeDelta(glm::clamp(sizeWhenGrabbed + moved * Vec2(1, -1), minSize, maxSize));
}

}  // namespace presentation
