/*
 * Starts and stops camera effects by name. OnWake indexes the effects by the names of their
 * objects, so names are looked up only among those in effectContainer. A second map remembers the
 * effect last started of each class and is what keeps two of a class from overlapping.
 */
#include "presentation/camera/camera_effect_controller.h"

#include "engine/render/camera.h"

namespace presentation {

REGISTER_TYPE(CameraEffectController, Component);

void CameraEffectController::Describe(Type<CameraEffectController>& type) {
  using T = CameraEffectController;
  type.Fields<&T::targetCamera, &T::effectContainer>();
  type.Methods<&T::AddCameraEffect, &T::RemoveCameraEffect>();
}

void CameraEffectController::OnWake() {
  for (const Ref<SceneObject>& object : effectContainer) {
    effectNameDictionary.Add(object->Name(), object->GetComponent<ICameraEffect>());
  }
}

Ref<Camera> CameraEffectController::MainCamera() {
  if (!mainCamera) mainCamera = targetCamera->GetComponent<Camera>();
  return mainCamera;
}

void CameraEffectController::AddCameraEffect(std::string_view name) {
  const Ref<ICameraEffect> effect = effectNameDictionary.GetOr(name);
  if (!effect) return;
  ICameraEffect& wanted = *effect;
  // The reference makes typeid yield the effect's actual class, not ICameraEffect. Two shakes with
  // different names thus share one entry and the second is ignored while the first is active, but
  // a zoom can run beside them.
  Ref<ICameraEffect>& latestOfKind = effectTypeDictionary[typeid(wanted)];
  if (latestOfKind && latestOfKind->IsEffectActive()) return;
  wanted.OnAddEffect(*targetCamera);
  latestOfKind = effect;
}

void CameraEffectController::RemoveCameraEffect(std::string_view name) {
  if (const Ref<ICameraEffect> effect = effectNameDictionary.GetOr(name)) effect->OnRemoveEffect();
}

void CameraEffectController::ReleaseAllEffect() {
  for (const auto& [name, effect] : effectNameDictionary) {
    if (effect && effect->IsEffectActive()) effect->OnRemoveEffect();
  }
}

void PlayCameraEffect(std::string_view name) {
  if (const auto controller = CameraEffectController::Existing()) controller->AddCameraEffect(name);
}

}  // namespace presentation
