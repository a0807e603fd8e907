#pragma once

#include "engine/core/curve.h"
#include "presentation/camera/camera_effect_controller.h"

namespace presentation {

/// Rattles the camera in real time, so that a hit-stop does not slow it. It stands still while the game is paused.
class CameraShakeEffect : public Component, public ICameraEffect {
 public:
  static void Describe(Type<CameraShakeEffect>& type);

  bool IsEffectActive() const override { return Self().Active(); }
  void OnAddEffect(SceneObject& cameraPivot) override;
  void OnRemoveEffect() override;

 private:
  void OnLateFrame() override;

  bool needAttenuation = true;
  /// The amplitude, in metres.
  float factor = 0.1f;
  float duration = 0.2f;
  Ref<SceneObject> cameraTransform;
  Vec3 originalPosition{};
  float timer = 0;
};

/// Zooms an orthographic camera in, holds, and zooms out again.
class CameraZoomInOutEffect : public Component, public ICameraEffect {
 public:
  enum class ZoomState { ZoomIn, ZoomOut, Hold };

  static void Describe(Type<CameraZoomInOutEffect>& type);

  bool IsEffectActive() const override { return Self().Active(); }
  void OnAddEffect(SceneObject& cameraPivot) override;
  void OnRemoveEffect() override;

 private:
  void OnLateFrame() override;
  void Enter(ZoomState next);
  void Zoom(float from, float to, const Curve& curve, float duration);

  float zoomInDuration = 0.1f;
  Curve inCurve = Curve::Linear();
  float zoomOutDuration = 0.2f;
  Curve outCurve = Curve::Linear();
  float holdDuration = 0;
  float targetSize = 5;
  bool realTimeUpdate = false;
  ZoomState state = ZoomState::ZoomIn;
  Ref<Camera> targetCamera;
  float timer = 0;
  float startSize = 0;
};

}  // namespace presentation
