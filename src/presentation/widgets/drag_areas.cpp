/*
 * Handles three separate kinds of pointer drag: a sideways swipe that fires actions, a drag that
 * spins a target, and an item reordered among its siblings. While dragged, the item hangs from its
 * grandparent, and a placeholder keeps its gap and marks where it will land.
 */
#include "presentation/widgets/drag_areas.h"

#include "engine/ui/canvas/canvas_group.h"

namespace presentation {

REGISTER_TYPE(SwipePanel, Component);

void SwipePanel::Describe(Type<SwipePanel>& type) {
  type.Fields<&SwipePanel::angleRange, &SwipePanel::onSwipeLeft, &SwipePanel::onSwipeRight>();
}

void SwipePanel::OnDrag(const PointerEvent& event) {
  // One swipe fires once while `swiped` stays set, and a zero movement has no direction to
  // measure.
  if (swiped || IsZero(event.delta)) return;
  const float angle = Angle(Vec3(event.delta, 0), kRight);
  const auto run = [](const std::vector<MethodCall>& calls) {
    for (const MethodCall& call : calls) call.Run();
  };
  // Right is 0 and left is 180: with a range of 30, left needs more than 150 and right less than
  // 30.
  if (angle > 180 - angleRange) {
    swiped = true;
    LeftRoteAction();
    run(onSwipeLeft);
  } else if (angle < angleRange) {
    swiped = true;
    RightRoteAction();
    run(onSwipeRight);
  }
}

void SwipePanel::OnCheckContent() {
  for (const std::vector<MethodCall>* calls : {&onSwipeLeft, &onSwipeRight}) {
    for (const MethodCall& call : *calls) {
      if (!call.HasReceiver()) Log::Error(this, "The target of a swipe has no method {}", call.method);
    }
  }
}

REGISTER_TYPE(DragImageArea, Image);

void DragImageArea::Describe(Type<DragImageArea>& type) { type.Fields<&DragImageArea::dragTarget>(); }

void DragImageArea::OnDrag(const PointerEvent& event) {
  if (!dragTarget || !GetRectTransform().ContainsScreenPoint(event.position, event.camera)) return;
  dragTarget->SetLocalEulerAngles(dragTarget->LocalEulerAngles() - kUp * event.delta.x);
}

REGISTER_TYPE(DraggableItem, UiElement);

void DraggableItem::OnBeginDrag(const PointerEvent&) {
  // A second start would record the temporary parent as the one to return to.
  if (placeHolder) return;
  parentToReturnTo = Self().Parent();
  placeHolder = SceneObject::Create("PlaceHolder", parentToReturnTo);
  placeHolder->AddComponent<RectTransform>()->SetSize(GetRectTransform().Size());
  if (const auto own = GetComponent<LayoutElement>())
    placeHolder->AddComponent<LayoutElement>()->SetPreferredSize(own->PreferredSize());
  // Read before the item leaves its parent, while its index still refers to this list.
  placeHolder->SetSiblingIndex(Self().SiblingIndex());
  Self().SetParent(parentToReturnTo->Parent());
  Self().GetOrAddComponent<CanvasGroup>()->SetBlocksPointer(false);
}

void DraggableItem::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> pointer = GetRectTransform().ScreenToLocal(event.position, event.camera);
  if (!pointer || !placeHolder) return;
  // The pointer is found in the item's own space, so it is turned back into a world position.
  Self().SetPosition(Self().TransformPoint({*pointer, 0}));
  int place = 0;
  for (const Ref<SceneObject>& other : parentToReturnTo->Children()) {
    // Relies on the children running from left to right. With others at 10, 20 and 30 and the item
    // at 25, the place is 2; the placeholder is not counted.
    if (other->Position().x > Self().Position().x) break;
    if (other != placeHolder) ++place;
  }
  placeHolder->SetSiblingIndex(place);
}

void DraggableItem::OnEndDrag(const PointerEvent&) {
  if (!placeHolder) return;
  Self().SetParent(parentToReturnTo);
  // The placeholder must still exist here, since it holds the final index.
  Self().SetSiblingIndex(placeHolder->SiblingIndex());
  GetComponent<CanvasGroup>()->SetBlocksPointer(true);
  Destroy(std::exchange(placeHolder, nullptr));
}

}  // namespace presentation
