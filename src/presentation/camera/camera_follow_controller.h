#pragma once

#include "foundation/singletons.h"

namespace engine {
class Camera;
}

namespace presentation {

/// Glides the camera's rig after its target, and a little ahead of where that is going. With `keepInBounds` the view
/// stays over the ground between `boundsMin` and `boundsMax` (x and z), so that nothing beyond a place's edges shows; a
/// view wider than the bounds is narrowed to fit them.
class CameraFollowController : public Component, public SceneSingleton<CameraFollowController> {
 public:
  static void Describe(Type<CameraFollowController>& type);

  /// Zero when the target has stopped.
  void UpdateMoveDirection(Vec3 direction) { targetOffset = Flat(direction) * offsetDistance; }
  void ForceUpdatePosition(Vec3 position) { Self().SetPosition(position); }
  /// From the rig to the target.
  Vec3 GetPositionOffset() const { return target->Position() - Self().Position(); }
  void SetCamaraEnable(bool on);
  /// Keeps another object in view with the target, as a boss is during its fight; null lets the target alone lead.
  void KeepInView(Ref<SceneObject> other) { keptInView = std::move(other); }

  Ref<SceneObject> target;
  /// Leaves the rig to whoever stages a scene.
  bool stopFollow = false;

 private:
  void OnWake() override;
  void OnLateFrame() override;
  Vec3 KeptInBounds(Vec3 position);
  void FitWidth(Camera& camera);

  float followSpeed = 6;
  float offsetDistance = 1;
  float offsetFollowSpeed = 2;
  /// How far from the target toward what is kept in view the rig aims: halfway keeps both clear of the edges.
  float keptInViewShare = 0.5f;
  Ref<SceneObject> keptInView;
  Ref<SceneObject> mainCamara;
  Vec3 offset{};
  Vec3 targetOffset{};
  bool keepInBounds = false;
  Vec2 boundsMin{};
  Vec2 boundsMax{};
  /// The most ground, in metres from west to east, that the view shows on a wide screen; zero for the bounds' width.
  /// Bounds that reach past a place's edge, for the view to follow a hero who walks there, need it, or a wide screen
  /// would show what lies beyond that edge all the time.
  float widestView = 0;
  /// The camera's own size, and the aspect that its fitted size was worked out for.
  float designSize = 0;
  float fittedAspect = 0;
};

}  // namespace presentation
