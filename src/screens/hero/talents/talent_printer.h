#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "presentation/layout/canvas_data.h"
#include "presentation/layout/canvas_views.h"
#include "screens/hero/talents/talent_node_metadata.h"

namespace engine {
class RectTransform;
}

namespace presentation {
class CanvasPrinter;
}

namespace screens {

/// Draws the talent tree's canvas, which the disc turns: views only for the sections that the viewport overlaps,
/// taken from pools by template.
class TalentPrinter : public Component {
 public:
  struct ObjectEventArgs {
    const presentation::CanvasData::Node* node = nullptr;
    Ref<SceneObject> instance;
    bool operator==(const ObjectEventArgs&) const = default;
  };

  static void Describe(Type<TalentPrinter>& type);

  void Rebuild() { dirtyFlag = true; }
  void OnScrollRectChanged(Vec2) { dirtyFlag = true; }
  /// After a change of hero every view is announced again, so that its owner binds it to the new hero's node.
  void RefreshAllNode(const std::string& name);
  const std::shared_ptr<presentation::CanvasData>& Data() const { return data; }
  /// The live views.
  int WidgetCount() const { return views ? views->LiveCount() : 0; }
  /// Views made so far, live or pooled.
  int ViewCount() const { return views ? views->MadeCount() : 0; }

  Event<const ObjectEventArgs&> ObjectCreated;
  Event<const ObjectEventArgs&> ObjectDestroyed;

  bool dirtyFlag = false;

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  Routine Initialize();

  std::vector<int> VisibleSections() const;
  void OnViewShown(const presentation::CanvasData::Node& node, const Ref<SceneObject>& view);

  std::shared_ptr<presentation::CanvasData> data;
  bool enableDebug = false;
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;

  /// Empty until the first frame has passed, in which the owner subscribes.
  std::optional<presentation::CanvasViews> views;
  Vec2 startContentPosition{};
  std::vector<ObjectEventArgs> allNodeObject;
  std::string currentNodesName;
};

/// Binds the node views of a talent canvas to the nodes of the current hero's tree, by the metadata of their layout
/// nodes. Both canvas controllers share it.
class TalentNodeBinder {
 public:
  /// Reads every layout node's metadata once.
  void Learn(const presentation::CanvasData& data);
  /// `orClear`: a view whose node the tree lacks is left showing nothing, rather than what it showed before.
  void Bind(const presentation::CanvasData::Node& node, SceneObject& view, bool orClear, bool enableDebug) const;
  static void Release(const presentation::CanvasData::Node& node, SceneObject& view, bool enableDebug);

 private:
  OrderedMap<std::string, TalentNodeMetadata::Metadata> MetadataDictionary;
};

/// Binds each node view of the talent canvas to its node of the current hero's tree.
class NewTalentCanvasController : public Component {
 public:
  static void Describe(Type<NewTalentCanvasController>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnObjectCreated(const TalentPrinter::ObjectEventArgs& args);
  void OnObjectDestroyed(const TalentPrinter::ObjectEventArgs& args);

  Ref<TalentPrinter> canvasPrinter;
  bool enableDebug = false;
  TalentNodeBinder binder;
};

}  // namespace screens
