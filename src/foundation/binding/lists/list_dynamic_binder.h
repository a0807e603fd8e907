#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/lists/view_factory.h"
#include "foundation/binding/lists/view_pool.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace foundation {

class ListDynamicBinding;

enum class ScrollViewType { Horizontal, Vertical };

/// Shows a list of any length in a scroll view, with views only for the rows that are in sight.
class ListDynamicBinder final : public PathBinder, public IDynamicViewFactory {
 public:
  static void Describe(Type<ListDynamicBinder>& type);

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void CreateBindings() override;
  void Prepare() override;
  void Listen() override;

  Ref<SceneObject> CreateViewItem() override;
  void ReleaseViewItem(SceneObject& view) override;
  std::vector<Ref<SceneObject>> AuthoredViews() const override { return {itemTemplate}; }
  std::vector<int> GetDynamicList() override;
  void RefreshView() override;
  void PlaceRow(SceneObject& view, int row) const;
  bool IsVertical() const { return viewType == ScrollViewType::Vertical; }

  Ref<SceneObject> itemTemplate;
  /// The length of a row along the axis of scrolling.
  float itemSize = 100;
  ScrollViewType viewType = ScrollViewType::Vertical;
  bool usePool = false;

  Ref<ScrollView> scrollRect;
  Ref<RectTransform> content;
  Ref<ListDynamicBinding> binding;
  ViewSupply views;
  std::deque<Ref<SceneObject>> cachedViewQueue;
  /// Set until it binds, which it does a frame after its start, when the viewport has been laid out.
  std::optional<int> startFrame;
  bool dirtyFlag = false;
};

}  // namespace foundation
