#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "presentation/layout/canvas_data.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace presentation {

/// Fills the scroll view beside it from a CanvasData, with views only for the sections that are in sight.
class CanvasPrinter : public Component {
 public:
  struct ObjectEventArgs {
    const CanvasData::Node& node;
    Ref<SceneObject> instance;
  };

  static void Describe(Type<CanvasPrinter>& type);

  void Rebuild() { dirty = true; }

  /// A view may have shown another node before.
  Event<const ObjectEventArgs&> ObjectCreated;
  Event<const ObjectEventArgs&> ObjectDestroyed;

 private:
  struct Widget {
    Ref<SceneObject> view;
    /// How many of the visible sections hold it.
    int referencedCount = 0;
  };

  void OnEnable() override;
  Routine Initialize();
  void OnLateFrame() override;
  void OnDestroy() override;

  Rect ViewRect() const;
  void AddSection(int section);
  void RemoveSection(int section);
  void CreateWidget(int place);
  void DestroyWidget(int place);
  void SortWidgets();
  void Trace(std::string_view what, int place) const;

  std::shared_ptr<CanvasData> data;
  bool enableDebug = false;
  /// The content is held by its middle rather than by a corner.
  bool centerFocus = false;

  /// Null until the first frame has passed, in which the owner subscribes.
  Ref<ScrollView> scrollView;
  Vec2 startPosition{};
  bool dirty = false;
  std::vector<int> visibleSections;
  /// By the node's place in the data.
  OrderedMap<int, Widget> widgets;
  OrderedMap<Ref<SceneObject>, std::vector<Ref<SceneObject>>> freeViewsByTemplate;
};

}  // namespace presentation
