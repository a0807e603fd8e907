#pragma once

#include <string>

#include "foundation/binding/binders/binder.h"

namespace engine {
class PageScroller;
}

namespace foundation {
class BooleanEvent;
}

namespace presentation {

class PageViewer;

/// Keeps the page of a PageViewer equal to a number of the view model, and turns it on a cue.
class PageViewerBinder final : public Binder {
 public:
  static void Describe(Type<PageViewerBinder>& type);

  int CurrentIndex() const { return currentIndex; }
  void SetCurrentIndex(int value);
  /// True turns forward, false back.
  void SetTriggerEvent(const Ref<BooleanEvent>& value);

 private:
  void CreateBindings() override;
  void Prepare() override;
  void TurnPage(bool forward);
  void OnPageChanged(int page);

  std::string sourcePath;
  std::string defaultSourcePath;
  std::string SwitchBoolSourcePath;

  Ref<PageViewer> viewer;
  Ref<Binding> indexBinding;
  Ref<BooleanEvent> cue;
  int currentIndex = 0;
  /// The first page is shown without animation.
  bool forceNextChange = true;
};

/// Tells the view model which page a PageScroller is on. It never turns the page itself.
class HorizontalScrollSnapBinder final : public Binder {
 public:
  static void Describe(Type<HorizontalScrollSnapBinder>& type);

  int CurrentPage() const;
  void SetCurrentPage(int) {}

 private:
  void CreateBindings() override;
  void Listen() override;

  /// Gets the page on which the scroller has come to rest.
  std::string sourcePath;
  /// Gets each page that it passes.
  std::string changeSourcePath;

  Ref<PageScroller> scroller;
  Ref<Binding> restBinding;
  Ref<Binding> changeBinding;
};

}  // namespace presentation
