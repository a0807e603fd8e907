#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace presentation {

/// Spreads its children over the lower half of a circle, from left to right, each with an arrow further in.
class CircleLayoutController : public Component {
 public:
  static void Describe(Type<CircleLayoutController>& type);

  /// Needs two children or more, and an arrow for each.
  void RebuildLayout();
  void SetDirty();

 private:
  void OnEnable() override { RebuildLayout(); }
  void OnChildrenChanged() override { SetDirty(); }

  float innerRadius = 0;
  float outerRadius = 0;
  /// Added for those right of the middle, and for the one in the middle.
  Vec2 rightOffset{};
  Vec2 downOffset{};
  std::vector<Ref<RectTransform>> arrowItems;
};

/// Fans its active items out about its vertical axis whenever their number changes.
class AutoLayoutRotate : public Component {
 public:
  static void Describe(Type<AutoLayoutRotate>& type);

 private:
  void OnFrame() override;

  std::vector<Ref<SceneObject>> items;
  int laidOutCount = 0;
};

}  // namespace presentation
