/*
 * Links paged controls to numbers of a view model. For a PageViewer the number travels both ways:
 * a new value turns the page, and a page change is stored and written back. For a PageScroller it
 * only travels to the view model, since the setter ignores what arrives.
 */
#include "presentation/binding/page_binders.h"

#include "engine/ui/controls/page_scroller.h"
#include "foundation/binding/model/cues.h"
#include "presentation/widgets/page_viewer.h"

namespace presentation {

REGISTER_TYPE(PageViewerBinder, Binder);
REGISTER_TYPE(HorizontalScrollSnapBinder, Binder);

void PageViewerBinder::Describe(Type<PageViewerBinder>& type) {
  using T = PageViewerBinder;
  type.Fields<&T::sourcePath, &T::defaultSourcePath, &T::SwitchBoolSourcePath>();
  type.MainField<&T::sourcePath>();
  type.Getters<&T::CurrentIndex>();
  type.Setters<&T::SetCurrentIndex, &T::SetTriggerEvent>();
}

void PageViewerBinder::CreateBindings() {
  viewer = Require<PageViewer>("PageViewer");
  indexBinding = Bind(sourcePath, this, "CurrentIndex", {.writesBack = true});
  BindIfSet(SwitchBoolSourcePath, this, "TriggerEvent");
  BindIfSet(defaultSourcePath, viewer, "DefaultIndex");
}

void PageViewerBinder::Prepare() {
  viewer->onValueChange.Add(this, [this] { OnPageChanged(viewer->CurrentIndex()); });
}

void PageViewerBinder::SetCurrentIndex(int value) {
  // Ends the echo of a write-back: OnPageChanged has already stored the viewer's page, so the same
  // number coming back turns nothing.
  if (std::exchange(currentIndex, value) == value) return;
  viewer->SwitchPageTo(value, forceNextChange);
  forceNextChange = false;
}

void PageViewerBinder::SetTriggerEvent(const Ref<BooleanEvent>& value) {
  // Leaves the old cue first, or it would go on turning pages after being replaced. A null value
  // just unsubscribes.
  if (cue) cue->RemoveAll(this);
  cue = value;
  if (cue) cue->Add(this, &PageViewerBinder::TurnPage);
}

void PageViewerBinder::TurnPage(bool forward) {
  forward ? viewer->SwitchNextPageHandler() : viewer->SwitchPrePageHandler();
}

void PageViewerBinder::OnPageChanged(int page) {
  // Stored before the write-back, because the binding reads the number through CurrentIndex.
  currentIndex = page;
  indexBinding->UpdateSource();
}

void HorizontalScrollSnapBinder::Describe(Type<HorizontalScrollSnapBinder>& type) {
  using T = HorizontalScrollSnapBinder;
  type.Fields<&T::sourcePath, &T::changeSourcePath>();
  type.MainField<&T::sourcePath>();
  type.Getters<&T::CurrentPage>();
  type.Setters<&T::SetCurrentPage>();
}

int HorizontalScrollSnapBinder::CurrentPage() const { return scroller->CurrentPage(); }

void HorizontalScrollSnapBinder::CreateBindings() {
  scroller = Require<PageScroller>("PageScroller");
  // Both bindings read the same CurrentPage; they differ in the scroller event that writes them
  // back, set up in Listen.
  restBinding = BindIfSet(sourcePath, this, "CurrentPage", {.writesBack = true});
  changeBinding = BindIfSet(changeSourcePath, this, "CurrentPage", {.writesBack = true});
}

void HorizontalScrollSnapBinder::Listen() {
  WriteBackOn(scroller->SelectionChangeEnded, restBinding);
  WriteBackOn(scroller->PageChanged, changeBinding);
}

}  // namespace presentation
