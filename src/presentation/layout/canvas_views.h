#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/ordered_map.h"
#include "presentation/layout/canvas_data.h"

namespace presentation {

/// The views of a CanvasData's nodes that lie in the sections in sight, under one parent and ordered by depth. A
/// hidden view waits in the pool of its template for the next node that is drawn with it.
class CanvasViews {
 public:
  using Change = FunctionRef<void(const CanvasData::Node& node, const Ref<SceneObject>& view)>;

  /// `trace` logs every section and view as it comes and goes.
  CanvasViews(std::shared_ptr<const CanvasData> data, Ref<SceneObject> parent, bool trace);

  /// Keeps views for the nodes of `inSight`, places in the data's section list in order, and for no others. `shown`
  /// hears of each view as it is given a node, `hidden` as it is put away.
  void ShowSections(const std::vector<int>& inSight, Change shown, Change hidden);
  /// The live ones and the pooled ones.
  void DestroyAll();

  int LiveCount() const { return widgets.Count(); }
  /// Views made so far, live or pooled.
  int MadeCount() const { return madeCount; }

 private:
  struct Widget {
    Ref<SceneObject> view;
    /// How many of the visible sections hold it.
    int referencedCount = 0;
  };

  void AddSection(int section, Change shown);
  void RemoveSection(int section, Change hidden);
  void CreateWidget(int place, Change shown);
  void DestroyWidget(int place, Change hidden);
  void SortWidgets();
  void Trace(std::string_view what, int place) const;

  std::shared_ptr<const CanvasData> data;
  Ref<SceneObject> parent;
  bool trace = false;
  std::vector<int> visibleSections;
  /// By the node's place in the data.
  OrderedMap<int, Widget> widgets;
  OrderedMap<Ref<SceneObject>, std::vector<Ref<SceneObject>>> freeViewsByTemplate;
  int madeCount = 0;
};

}  // namespace presentation
