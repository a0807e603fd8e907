#pragma once

#include "engine/scene/layers.h"
#include "engine/ui/events/raycaster.h"
#include "foundation/namespaces.h"

namespace presentation {

/// A canvas's ray caster that passes over graphics that face away, or that stand behind something in the scene.
class OptimizatedGraphicRaycaster : public GraphicRaycaster {
 public:
  /// The game has no flat colliders, so TwoD blocks nothing.
  enum class BlockingObjects { None, TwoD, ThreeD, All };

  static void Describe(Type<OptimizatedGraphicRaycaster>& type);

 private:
  bool Accepts(Graphic& graphic, Vec2 screenPoint, const Ref<Camera>& camera) override;
  bool IsBlocked(const Ray& ray, float distance) const;

  bool m_IgnoreReversedGraphics = true;
  BlockingObjects m_BlockingObjects = BlockingObjects::None;
  LayerMask m_BlockingMask = LayerMask::Everything();
};

}  // namespace presentation
