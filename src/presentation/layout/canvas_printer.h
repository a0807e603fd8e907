#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "presentation/layout/canvas_data.h"
#include "presentation/layout/canvas_views.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace presentation {

/// Fills a content from a CanvasData, with views only for the sections that are in sight. Beside a scroll view it
/// fills the view's content; elsewhere it fills `content` with what `viewport` shows of it, however the content is
/// turned or scaled, as the talent disc is.
class CanvasPrinter : public Component {
 public:
  struct ObjectEventArgs {
    const CanvasData::Node& node;
    Ref<SceneObject> instance;
  };

  static void Describe(Type<CanvasPrinter>& type);

  void Rebuild() { dirty = true; }
  const std::shared_ptr<CanvasData>& Data() const { return data; }
  /// The live views.
  int WidgetCount() const { return views ? views->LiveCount() : 0; }
  /// Views made so far, live or pooled.
  int ViewCount() const { return views ? views->MadeCount() : 0; }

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
  /// Without a scroll view: the object that holds the views, whose own space counts from its middle, and the window
  /// through which it is seen.
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;

  Ref<ScrollView> scrollView;
  Vec2 startPosition{};
  bool dirty = false;
  /// Empty until the first frame has passed, in which the owner subscribes.
  std::optional<CanvasViews> views;
};

}  // namespace presentation
