#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/time/timer.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace dungeon {

/// A map between levels that offers no choice: its marker travels to the next island, whose level then loads.
class MapController : public Component {
 public:
  struct IslandConfig {
    static void Describe(Type<IslandConfig>& type);

    Ref<RectTransform> islandRectTranform;
    std::string sceneName;
  };

  static void Describe(Type<MapController>& type);

 private:
  void OnStart() override;
  Routine Travel(Vec3 startPlayerPos, Vec3 endPlayerPos, std::string sceneName);
  void LoadLevel(const std::string& sceneName);

  /// The marker.
  Ref<SceneObject> player;
  /// By the number of their level.
  std::vector<IslandConfig> config;
  float duringTime = 5;
  Curve moveCurve;
  Ref<Camera> currentCamera;
};

}  // namespace dungeon
