#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace engine {

/// Lays the active children of its content side by side, each as large as the viewport, and comes to rest on one.
class PageScroller final : public ScrollView {
 public:
  static void Describe(Type<PageScroller>& type);
  PageScroller();

  /// The page that is most in view, counted from 0.
  int CurrentPage() const { return currentPage; }
  int PageCount() const;
  void GoToPage(int page);
  void NextPage() { GoToPage(targetPage + 1); }
  void PreviousPage() { GoToPage(targetPage - 1); }

  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override { GoToPage(targetPage + (notches > 0 ? -1 : 1)); }

  /// While it moves.
  Event<int> PageChanged;
  /// When it has come to rest.
  Event<int> SelectionChangeEnded;

 private:
  void OnLateFrame() override;
  void Coast(float seconds) override;

  std::vector<Ref<RectTransform>> Pages() const;
  void LayOutPages();
  /// In pages.
  float ScrolledDistance();

  float snapSeconds = 0.1f;
  /// A swipe faster than this, in canvas units a second, turns the page however short it was.
  float flickSpeed = 300;
  int currentPage = 0;
  int targetPage = 0;
  float snapVelocity = 0;
  bool settling = false;
};

}  // namespace engine
