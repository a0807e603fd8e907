#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "presentation/layout/canvas_data.h"
#include "presentation/layout/canvas_views.h"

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
  const std::shared_ptr<CanvasData>& Data() const { return data; }

  /// A view may have shown another node before.
  Event<const ObjectEventArgs&> ObjectCreated;
  Event<const ObjectEventArgs&> ObjectDestroyed;

 private:
  void OnEnable() override;
  Routine Initialize();
  void OnLateFrame() override;
  void OnDestroy() override;

  Rect ViewRect() const;

  std::shared_ptr<CanvasData> data;
  bool enableDebug = false;
  /// The content is held by its middle rather than by a corner.
  bool centerFocus = false;

  /// Null until the first frame has passed, in which the owner subscribes.
  Ref<ScrollView> scrollView;
  Vec2 startPosition{};
  bool dirty = false;
  std::optional<CanvasViews> views;
};

}  // namespace presentation
