/*
 * Lowers the list's position each frame until it reaches the end, then jumps back to the start. A
 * speed of 0.1 takes ten seconds from 1 to 0.
 */
#include "presentation/widgets/ui_auto_scroll.h"

namespace presentation {

REGISTER_TYPE(UIAutoScrollRect, ScrollView);
REGISTER_TYPE(UIAutoScroll, Component);

void UIAutoScroll::Describe(Type<UIAutoScroll>& type) {
  type.Fields<&UIAutoScroll::speed, &UIAutoScroll::startNormalPosition, &UIAutoScroll::endNormalPosition>();
}

void UIAutoScroll::OnEnable() {
  list = GetComponent<ScrollView>();
  list->SetVerticalNormalizedPosition(startNormalPosition);
}

void UIAutoScroll::OnFrame() {
  constexpr float kSecondsBeforeRolling = 1;
  // Dragging holds the count at zero, so a full second must pass after the finger lets go before
  // the list rolls on.
  idleTime = list->IsDragging() ? 0 : idleTime + Time::Delta();
  if (idleTime < kSecondsBeforeRolling) return;
  const float position = list->VerticalNormalizedPosition();
  list->SetVerticalNormalizedPosition(position <= endNormalPosition ? startNormalPosition
                                                                    : position - speed * Time::Delta());
}

}  // namespace presentation
