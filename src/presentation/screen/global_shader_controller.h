#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace presentation {

/// Tells every shader where the player is, so that the world dims with its distance from there.
class GlobalShaderController : public Component {
 public:
  static void Describe(Type<GlobalShaderController>& type);

  void EnableShaderLight();
  void DisableShaderLight();
  Vec3 PivotPosition() const { return pivotPoint ? pivotPoint->Position() : Vec3{}; }
  /// Its owner calls this every frame.
  void UpdateShader();

  Ref<SceneObject> pivotPoint;

 private:
  float range = 0;
  std::shared_ptr<Sprite> texture;
  Color startColor;
  Color endColor;

  float lastRange = 0;
  Color lastStartColor = kClear;
  Color lastEndColor = kClear;
  Vec3 lastPivotPosition{};
  std::shared_ptr<Sprite> previousTex;
  float previousDepth = 0;
};

}  // namespace presentation
