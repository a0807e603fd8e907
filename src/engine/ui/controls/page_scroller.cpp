/*
 * Makes a scroll view come to rest on whole pages. Each late frame lays the pages out, lets the
 * base class drag or coast, and then works out the page from the scrolled distance. GoToPage only
 * sets a target; the Coast override eases the content there, and its setting snapVelocity to 0 is
 * the sign of arrival.
 */
#include "engine/ui/controls/page_scroller.h"

namespace engine {

REGISTER_TYPE(PageScroller, ScrollView);

void PageScroller::Describe(Type<PageScroller>& type) {
  type.Fields<&PageScroller::snapSeconds, &PageScroller::flickSpeed>();
  type.Getters<&PageScroller::CurrentPage>();
  type.Methods<&PageScroller::GoToPage, &PageScroller::NextPage, &PageScroller::PreviousPage>();
}

PageScroller::PageScroller() {
  SetHorizontal(true);
  SetVertical(false);
}

std::vector<Ref<RectTransform>> PageScroller::Pages() const {
  std::vector<Ref<RectTransform>> pages;
  for (const Ref<SceneObject>& child : Content()->Self().Children()) {
    if (Ref<RectTransform> page = child->GetComponent<RectTransform>(); page && child->Active()) pages.push_back(page);
  }
  return pages;
}

int PageScroller::PageCount() const { return static_cast<int>(Pages().size()); }

void PageScroller::GoToPage(int page) {
  // With no pages the upper bound would be -1, so it is held at 0.
  targetPage = Clamp(page, 0, std::max(PageCount() - 1, 0));
  settling = true;
}

void PageScroller::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // Another pointer may have been lifted while the one that drags is still down.
  if (IsDragging()) return;
  float distance = ScrolledDistance();
  snapVelocity = Velocity().x;
  // Content moves left as pages advance, so a negative speed means forward. At distance 1.2, a
  // speed of -400 against a flickSpeed of 300 goes to page 2, 400 to page 1, and a slow release to
  // the nearest, 1.
  GoToPage(snapVelocity < -flickSpeed ? Ceil(distance) : snapVelocity > flickSpeed ? Floor(distance) : Round(distance));
}

void PageScroller::OnLateFrame() {
  LayOutPages();
  ScrollView::OnLateFrame();
  int page = Clamp(Round(ScrolledDistance()), 0, std::max(PageCount() - 1, 0));
  if (std::exchange(currentPage, page) != page) PageChanged.Raise(page);
  // The rounded page equals the target from about half way, so the speed must be 0 as well.
  if (settling && !IsDragging() && snapVelocity == 0 && page == targetPage) {
    settling = false;
    SelectionChangeEnded.Raise(page);
  }
}

void PageScroller::Coast(float seconds) {
  constexpr float kArrived = 0.5f;
  Vec2 position = Content()->AnchoredPosition();
  // Page 2 of a viewport 300 wide rests at -600.
  float rest = -targetPage * Viewport().Size().x;
  position.x = SmoothDamp(position.x, rest, snapVelocity, snapSeconds, seconds);
  // When not settling, the content is put on its page at once, so a resized viewport does not set
  // off an animation.
  if (!settling || std::abs(position.x - rest) < kArrived) {
    position.x = rest;
    snapVelocity = 0;
  }
  Content()->SetAnchoredPosition(position);
}

void PageScroller::LayOutPages() {
  std::vector<Ref<RectTransform>> pages = Pages();
  int count = static_cast<int>(pages.size());
  Vec2 size = Viewport().Size();
  // Takes the target back when pages have gone. Without the first test, an empty scroller would
  // begin to settle anew each frame.
  if (targetPage > 0 && targetPage >= count) GoToPage(count - 1);
  Content()->SetAnchors({0, 0.5f}, {0, 0.5f});
  Content()->SetPivot({0, 0.5f});
  Content()->SetSizeDelta({size.x * count, size.y});
  for (int i = 0; i < count; i++) {
    pages[i]->SetAnchors({}, {});
    // The anchors are at the content's lower left corner, so in a viewport of 300 by 200 page 1
    // runs from (300, 0) to (600, 200).
    pages[i]->SetOffsets({size.x * i, 0}, {size.x * (i + 1), size.y});
  }
}

float PageScroller::ScrolledDistance() {
  // The lower bound of 1 keeps a viewport without width from dividing by zero.
  return -Content()->AnchoredPosition().x / std::max(Viewport().Size().x, 1.0f);
}

}  // namespace engine
