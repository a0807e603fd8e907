#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/binding/motion/fly_target_type.h"
#include "foundation/singletons.h"

namespace presentation {

/// Knows where on this scene's screens each kind of reward is counted, and what is in the air.
class UIItemFlyManager : public Component, public SceneSingleton<UIItemFlyManager> {
 public:
  using TargetType = FlyTargetType;

  static void Describe(Type<UIItemFlyManager>& type);

  /// Throws for a kind that has none.
  Ref<SceneObject> GetTarget(TargetType targetType) const { return rewardTarget.At(targetType); }
  void RegisterFlyItem(SceneObject& instance);
  /// Destroys what is in the air.
  void ClearFlyInstance();

  Ref<SceneObject> flyItemParent;
  float maxFlyDuration = 1;

 private:
  OrderedMap<TargetType, Ref<SceneObject>> rewardTarget;
  std::vector<Ref<SceneObject>> flyInstances;
};

}  // namespace presentation
