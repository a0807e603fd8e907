/*
 * Moves a scroll view's content smoothly to the row of a selected item. SetSelectIndex records the
 * start and target and begins the movement, and OnFrame carries it on until lerpDuration has
 * passed.
 */
#include "foundation/binding/motion/focus_indexed_item_binder.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"

namespace foundation {

REGISTER_TYPE(FocusIndexedItemBinder, PathBinder);

void FocusIndexedItemBinder::Describe(Type<FocusIndexedItemBinder>& type) {
  using T = FocusIndexedItemBinder;
  type.Fields<&T::fixedCount, &T::topOffset, &T::downOffset, &T::itemSize, &T::lerpDuration, &T::protectGroup>();
  type.Setters<&T::SetSelectIndex>();
}

void FocusIndexedItemBinder::CreateBindings() {
  scrollView = Require<ScrollView>("ScrollRect");
  Bind(path, this, "SelectIndex", {.ignoreBroardcastMessage = true});
}

void FocusIndexedItemBinder::SetSelectIndex(int index) {
  // A negative index or a list that does not scroll vertically leaves any movement under way as it
  // is.
  if (index < 0 || !scrollView->Vertical()) return;
  scrollView->StopMovement();
  // Starting from the present position lets a new index take over in mid-movement without a jump.
  startPosition = scrollView->Content()->AnchoredPosition();
  targetPosition = {startPosition.x, ScrollHeightOf(index)};
  timer = 0;
  SetMoving(true);
}

float FocusIndexedItemBinder::ScrollHeightOf(int index) const {
  // At least one item per row, which also avoids a division by zero. With fixedCount 3, index 7 is
  // in row 2; with items 100 high and a topOffset of 20 that gives 180, or less if the content's
  // height minus downOffset is smaller.
  const int row = index / std::max(fixedCount, 1);
  return row == 0 ? 0 : std::min(itemSize.y * row - topOffset, scrollView->Content()->Size().y - downOffset);
}

void FocusIndexedItemBinder::OnFrame() {
  if (!moving) return;
  // Real time, or a list in a box that pauses the game would stay locked.
  timer += Time::UnscaledDelta();
  // Stops before the position is set, so the last frame lands exactly on the target instead of
  // past it.
  if (timer > lerpDuration) SetMoving(false);
  scrollView->Content()->SetAnchoredPosition(moving ? Lerp(startPosition, targetPosition, timer / lerpDuration)
                                                    : targetPosition);
}

void FocusIndexedItemBinder::SetMoving(bool value) {
  moving = value;
  if (protectGroup) protectGroup->SetRaycastTarget(value);
}

}  // namespace foundation
