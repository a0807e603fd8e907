/*
 * Places objects around a centre in two independent ways. The half-circle layout is worked out
 * afresh from the child count and sets absolute positions, so it can be run again at will. The fan
 * checks its items on each frame but turns them onward from where they stand, so it acts only when
 * the number shown has changed.
 */
#include "presentation/layout/round_layouts.h"

#include "engine/ui/canvas/rect_transform.h"

namespace presentation {

REGISTER_TYPE(CircleLayoutController, Component);

void CircleLayoutController::Describe(Type<CircleLayoutController>& type) {
  using T = CircleLayoutController;
  type.Fields<&T::innerRadius, &T::outerRadius, &T::rightOffset, &T::downOffset, &T::arrowItems>();
}

void CircleLayoutController::SetDirty() {
  if (IsActiveAndEnabled()) RebuildLayout();
}

void CircleLayoutController::RebuildLayout() {
  const int count = Self().ChildCount();
  // One child would divide by zero below, and too few arrows would be indexed past their end;
  // either way the old layout stays.
  if (count < 2 || std::ssize(arrowItems) < count) return;
  for (int place = 0; place < std::ssize(arrowItems); ++place) arrowItems[place]->Self().SetActive(place < count);

  for (int place = 0; place < count; ++place) {
    // Five children stand at 0, 45, 90, 135 and 180 degrees; four stand at 0, 60, 120 and 180, so
    // none of them gets `downOffset`.
    const float degrees = 180.0f * static_cast<float>(place) / static_cast<float>(count - 1);
    const Quat turn = AngleAxis(degrees, kForward);
    const Vec2 outward = turn * -kRight;
    const Vec2 offset = degrees == 90 ? downOffset : degrees > 90 ? rightOffset : Vec2{};
    Self().Child(place).GetComponent<RectTransform>()->SetAnchoredPosition(outward * outerRadius + offset);
    arrowItems[place]->SetAnchoredPosition(outward * innerRadius);
    arrowItems[place]->Self().SetLocalRotation(turn);
  }
}

REGISTER_TYPE(AutoLayoutRotate, Component);

void AutoLayoutRotate::Describe(Type<AutoLayoutRotate>& type) { type.Fields<&AutoLayoutRotate::items>(); }

void AutoLayoutRotate::OnFrame() {
  const auto isShown = [](const Ref<SceneObject>& item) { return item && item->IsActiveInHierarchy(); };
  const auto count = static_cast<int>(std::ranges::count_if(items, isShown));
  // Zero is tested first, so hiding all the items leaves `laidOutCount` as it was.
  if (count == 0 || std::exchange(laidOutCount, count) == count) return;
  int degrees = 0;
  for (const Ref<SceneObject>& item : items) {
    if (!isShown(item)) continue;
    const Quat turn = Yaw(static_cast<float>(degrees));
    item->SetPosition(Self().Position() + turn * (item->Position() - Self().Position()));
    item->SetRotation(turn * item->Rotation());
    // Whole degrees: seven items stand 51 apart, the last at 306.
    degrees += 360 / count;
  }
}

}  // namespace presentation
