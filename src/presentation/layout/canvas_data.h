#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace presentation {

/// A picture too large to exist at once: its widgets, and a grid that says which of them lie where.
class CanvasData : public Asset {
 public:
  struct Node {
    static void Describe(Type<Node>& type);
    std::string ToString() const;

    /// Higher ones are drawn in front.
    int index = 0;
    /// Beneath all others, as lines are.
    bool lowDepth = false;
    Ref<SceneObject> viewTemplate;
    /// From the anchor that the template has.
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
    Quat localRotation = kNoRotation;
    /// For the printer's owner.
    std::string metadata;
    /// What it covers, from the top left corner, or for a printer with `centerFocus` from the bottom left one. One
    /// without an area belongs to every section.
    Rect rect;
  };

  struct Section {
    static void Describe(Type<Section>& type);

    /// Places in `nodeList`.
    std::vector<int> nodeIndexList;
  };

  static void Describe(Type<CanvasData>& type);

  /// The places in `sectionList` of those that the area touches, in order.
  std::vector<int> SectionsIn(Rect area) const;

  float width = 0;
  float height = 0;
  std::vector<Node> nodeList;
  /// Row by row. When content leaves it out, it is worked out from the nodes' rectangles.
  std::vector<Section> sectionList;

 private:
  void CompleteGrid();

  float sectionWidth = 400;
  float sectionHeight = 400;
  int horizontalSectionCount = 1;
};

}  // namespace presentation
