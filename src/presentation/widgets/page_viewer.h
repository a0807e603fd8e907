#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer.h"
#include "foundation/time/timer.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace presentation {

/// Slides its content by one viewport for each swipe. Pages count from 1.
class PageViewer : public Component, public IDragHandler {
 public:
  static void Describe(Type<PageViewer>& type);

  int CurrentIndex() const { return currentIndex; }
  /// Announces the page and lights its point; it moves nothing.
  void SetCurrentIndex(int value);
  /// Shown at the start; 0 for none.
  int DefaultIndex() const { return defaultIndex; }
  void SetDefaultIndex(int value) { defaultIndex = value; }

  /// Ignored while a page is sliding.
  void SwitchPageTo(int targetIndex, bool ignoreLerp);
  // Each acts as a sideways swipe, and is named for the way that the content goes: Pre leads to a higher page.
  void SwitchPrePageHandler() { Swipe({-1, 0}); }
  void SwitchNextPageHandler() { Swipe({1, 0}); }
  void ScrollDefaultPage();

  Event<> onValueChange;

 private:
  struct Slide {
    int page = 0;
    Vec3 from{};
    Vec3 to{};
    Timer timer;
  };

  void OnWake() override { ShowPagePoints(); }
  void OnStart() override;
  void OnFrame() override;
  void OnPotentialDrag(PointerEvent&) override { ShowPagePoints(); }
  void OnBeginDrag(const PointerEvent& event) override { draggedToPage = CheckDirection(event.delta); }
  void OnEndDrag(const PointerEvent&) override { SwitchPageTo(std::exchange(draggedToPage, 0), false); }

  /// The page that a swipe leads to; 0 when it leads nowhere.
  int CheckDirection(Vec2 delta) const;
  void Swipe(Vec2 delta) { SwitchPageTo(CheckDirection(delta), false); }
  void ShowPagePoints();

  float duration = 1;
  bool vertical = false;
  Ref<RectTransform> viewPort;
  /// Its children are the pages.
  Ref<RectTransform> contentTransform;
  /// Has one child for each page, of which the current one is shown.
  Ref<SceneObject> pagePointContent;
  int defaultIndex = 0;

  int currentIndex = 1;
  int draggedToPage = 0;
  std::optional<Slide> slide;
};

/// For a button that turns a viewer to one page.
class PageViewerSelecter : public Component {
 public:
  static void Describe(Type<PageViewerSelecter>& type);

  void OnSelectPage() { pageViewer->SwitchPageTo(targetIndex, false); }

 private:
  int targetIndex = 1;
  Ref<PageViewer> pageViewer;
};

}  // namespace presentation
