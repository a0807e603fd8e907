#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A cubic curve between two objects, as laid out in a scene. Only `Bezier` is used while the game runs; the ends and
/// handles are kept for whoever lays out the curve.
class BezierCurvy : public Component {
 public:
  static void Describe(Type<BezierCurvy>& type);

  /// The cubic curve from `start` to `end`, at `f` in 0..1. Mind the order: the handles enclose the two ends.
  static Vec3 Bezier(Vec3 startHandle, Vec3 start, Vec3 end, Vec3 endHandle, float f);

 private:
  Ref<SceneObject> source;
  Ref<SceneObject> target;
  Vec3 handleIn{};
  Vec3 handleOut{};
  float handleInScale = 1;
};

}  // namespace foundation
