#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"

namespace engine {
class Camera;
}  // namespace engine

namespace presentation {

/// A short disturbance of the camera.
class ICameraEffect {
 public:
  virtual ~ICameraEffect() = default;

  virtual bool IsEffectActive() const = 0;
  virtual void OnAddEffect(SceneObject& cameraPivot) = 0;
  /// Leaves the camera as it was found.
  virtual void OnRemoveEffect() = 0;
};

/// Runs the camera's effects by the names of their objects, one of each class at a time.
class CameraEffectController : public Component, public SceneSingleton<CameraEffectController> {
 public:
  static constexpr const char* SmallShake = "SmallShake";
  static constexpr const char* AttackZoom = "AttackZoom";

  static void Describe(Type<CameraEffectController>& type);

  Ref<Camera> MainCamera();
  /// Ignored for an unknown name, and while an effect of the same class runs.
  void AddCameraEffect(std::string_view name);
  void RemoveCameraEffect(std::string_view name);
  void ReleaseAllEffect();

 private:
  void OnWake() override;

  Ref<SceneObject> targetCamera;
  std::vector<Ref<SceneObject>> effectContainer;
  Ref<Camera> mainCamera;
  OrderedMap<std::string, Ref<ICameraEffect>> effectNameDictionary;
  OrderedMap<std::type_index, Ref<ICameraEffect>> effectTypeDictionary;
};

/// For callers that also run in scenes without a game camera.
void PlayCameraEffect(std::string_view name);

}  // namespace presentation
