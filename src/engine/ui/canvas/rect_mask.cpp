/*
 * Narrows the clip handed down the tree: a mask inside another can only shrink what shows, never
 * widen it.
 */
#include "engine/ui/canvas/rect_mask.h"

namespace engine {

REGISTER_TYPE(RectMask, UiElement);

void RectMask::Affect(CanvasState& state) {
  Rect bounds = GetRectTransform().BoundsIn(nullptr);
  bounds = Rect::FromCorners(state.flourish * Vec4(bounds.Min(), 0, 1), state.flourish * Vec4(bounds.Max(), 0, 1));
  state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

}  // namespace engine
