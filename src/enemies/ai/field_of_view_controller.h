#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "foundation/namespaces.h"

namespace enemies {

/// Looks for targets at intervals: ahead within a cone, or all round when they are close, but never through a wall.
class FieldOfViewController : public Component {
 public:
  static void Describe(Type<FieldOfViewController>& type);

  /// Forgets what it has seen.
  void StartTargetCheck();
  void StopTargetCheck() { currentTask.Stop(); }
  /// One look. True when it need look no further.
  bool FindTarget();
  const std::vector<Ref<SceneObject>>& TargetList() const { return targetList; }

  /// After every look, from the first sighting on.
  Event<> OnTargetInSight;

 private:
  Routine KeepLooking();
  bool CanSee(const Collider& collider) const;

  float viewRadius = 0;
  float dangerRadius = 0;
  float viewAngle = 0;
  float checkInterval = 0;
  LayerMask targetMask;
  std::vector<std::string> targetTag;
  LayerMask obstacleMask;
  /// Examines only the first collider in range, and stops at the first sighting.
  bool singleTarget = false;
  Ref<Collider> ownerCollider;
  std::vector<Ref<SceneObject>> targetList;
  RoutineHandle currentTask;
};

}  // namespace enemies
