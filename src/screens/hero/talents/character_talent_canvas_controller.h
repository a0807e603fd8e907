#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/binding/model/bindable.h"
#include "presentation/layout/canvas_data.h"
#include "screens/hero/talents/talent_node_metadata.h"

namespace presentation {
class CanvasPrinter;
}

namespace screens {

/// Binds the node views of a talent canvas to the nodes of the current hero's tree, by the metadata of their layout
/// nodes.
class TalentNodeBinder {
 public:
  /// Reads every layout node's metadata once.
  void Learn(const presentation::CanvasData& data);
  /// A view whose node the tree lacks is left showing nothing, rather than what it showed before.
  void Bind(const presentation::CanvasData::Node& node, SceneObject& view, bool enableDebug) const;
  static void Release(const presentation::CanvasData::Node& node, SceneObject& view, bool enableDebug);

 private:
  OrderedMap<std::string, TalentNodeMetadata::Metadata> MetadataDictionary;
};

/// Binds each node view of a talent tree that a canvas printer draws, on the disc or in a scroll view, to its node of
/// the current hero's tree; after a change of hero, to the new hero's node.
class CharacterTalentCanvasController : public BindableBehaviour {
 public:
  static void Describe(Type<CharacterTalentCanvasController>& type);

 private:
  using Shown = std::pair<const presentation::CanvasData::Node*, Ref<SceneObject>>;

  void OnStart() override;
  void OnDestroy() override;
  void RebindAll(const std::string& characterID);

  Ref<presentation::CanvasPrinter> canvasPrinter;
  bool enableDebug = false;
  TalentNodeBinder binder;
  /// The live views, in the order they were shown.
  std::vector<Shown> shown;
  /// The hero whose nodes the views show.
  std::string currentNodesName;
};

}  // namespace screens
