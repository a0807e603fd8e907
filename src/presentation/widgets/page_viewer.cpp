/*
 * Moves the content by whole viewports and keeps the current page number in step. Swipes, buttons
 * and the default page all go through SwitchPageTo, which either jumps or records a slide that
 * OnFrame carries out. The page number changes, and is announced, only when the move is complete.
 */
#include "presentation/widgets/page_viewer.h"

#include "engine/ui/canvas/rect_transform.h"

namespace presentation {

REGISTER_TYPE(PageViewer, Component);

void PageViewer::Describe(Type<PageViewer>& type) {
  using T = PageViewer;
  type.Fields<&T::duration, &T::vertical, &T::viewPort, &T::contentTransform, &T::pagePointContent, &T::defaultIndex>();
  type.Getters<&T::CurrentIndex, &T::DefaultIndex>();
  type.Setters<&T::SetDefaultIndex>();
  type.Methods<&T::SwitchPageTo, &T::SwitchPrePageHandler, &T::SwitchNextPageHandler, &T::ScrollDefaultPage>();
}

void PageViewer::OnStart() {
  // By then a binder has delivered the default page.
  CallAfter(0, [this] { ScrollDefaultPage(); });
}

void PageViewer::SetCurrentIndex(int value) {
  if (std::exchange(currentIndex, value) == value) return;
  onValueChange.Raise();
  ShowPagePoints();
}

void PageViewer::SwitchPageTo(int targetIndex, bool ignoreLerp) {
  // CheckDirection answers 0 for a swipe that leads nowhere, and that ends here.
  if (slide || targetIndex == 0 || targetIndex == currentIndex) return;
  // Only the axis of travel is kept: a sideways viewport of 800 by 600 gives (800, 0), so going
  // from page 1 to page 3 moves the content by -1600.
  const Vec3 page(viewPort->Size() * Vec2(!vertical, vertical), 0);
  const Vec3 from = contentTransform->Self().LocalPosition();
  const Vec3 to = from - page * static_cast<float>(targetIndex - currentIndex);
  if (ignoreLerp) {
    contentTransform->Self().SetLocalPosition(to);
    SetCurrentIndex(targetIndex);
  } else {
    slide = {targetIndex, from, to, Timer(duration)};
  }
}

void PageViewer::ScrollDefaultPage() {
  if (defaultIndex == 0) return;
  // An unfinished slide is undone first. currentIndex still names the page it left, and the
  // distance is reckoned from there.
  if (const auto abandoned = std::exchange(slide, std::nullopt))
    contentTransform->Self().SetLocalPosition(abandoned->from);
  SwitchPageTo(defaultIndex, true);
}

int PageViewer::CheckDirection(Vec2 delta) const {
  const float along = vertical ? delta.y : delta.x;
  // From page 1 a move to the right gives 0, which already means nowhere, so only the upper end
  // needs a check.
  const int page = currentIndex + (along > 0 ? -1 : 1);
  return slide || along == 0 || page > contentTransform->Self().ChildCount() ? 0 : page;
}

void PageViewer::OnFrame() {
  if (!slide) return;
  slide->timer.Update();
  contentTransform->Self().SetLocalPosition(Lerp(slide->from, slide->to, slide->timer.NormalizedTime()));
  // The slide is cleared before the event is raised, so a listener can start another switch.
  if (slide->timer.RemainTime() < 0) SetCurrentIndex(std::exchange(slide, std::nullopt)->page);
}

void PageViewer::ShowPagePoints() {
  if (!pagePointContent) return;
  int page = 0;
  for (const Ref<SceneObject>& point : pagePointContent->Children()) point->SetActive(++page == currentIndex);
}

REGISTER_TYPE(PageViewerSelecter, Component);

void PageViewerSelecter::Describe(Type<PageViewerSelecter>& type) {
  type.Fields<&PageViewerSelecter::targetIndex, &PageViewerSelecter::pageViewer>();
  type.Methods<&PageViewerSelecter::OnSelectPage>();
}

}  // namespace presentation
