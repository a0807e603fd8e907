#pragma once

#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// Bakes its surfaces when it wakes and sends its agent after the target every frame.
class NavMeshTest : public Component {
 public:
  static void Describe(Type<NavMeshTest>& type);

  /// Moves the target onto the walkable mesh, if it lies within a metre of it, and logs how far it went.
  void SamplePosition();

 private:
  void OnWake() override;
  void OnFrame() override;

  std::vector<Ref<NavSurface>> surfaces;
  Ref<NavAgent> agent;
  Ref<SceneObject> target;
};

/// Sends its agent after the target every frame, on a mesh that is baked elsewhere.
class SimpleNavUnitTest : public Component {
 public:
  static void Describe(Type<SimpleNavUnitTest>& type);

 private:
  void OnFrame() override;

  Ref<NavAgent> agent;
  Ref<SceneObject> target;
};

}  // namespace dungeon
