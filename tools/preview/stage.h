#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "options.h"
#include "subject.h"

namespace engine {
class Camera;
}

namespace preview {

/// The running scene with one subject in it, and the game's camera and light where it brings none. Leaves it empty.
class Stage {
 public:
  Stage(const Subject& subject, const Options& options, engine::Vec2 size);
  ~Stage();

  /// Not for scenes.
  engine::SceneObject& Actor() const { return *actor; }
  void Run(float seconds);

  /// Lifts what hangs below its origin, such as a chain or a sword, out of the ground.
  void RaiseClearOfGround();
  /// Widens the framing to hold all that is drawn now.
  void Measure();
  /// With the framing and zoom of the options, or else that measured.
  engine::Texture Shoot();
  /// As large as it is in the game.
  engine::Texture ShootAtGameScale();

 private:
  void Place(const Subject& subject);
  void AddCameraAndLight();
  std::vector<engine::Vec3> ActorPoints() const;
  engine::Texture Shoot(engine::Vec2 pictureSize, float pixelsPerMetre);

  Options options;
  engine::Vec2 size;
  bool isScene;
  engine::Ref<engine::SceneObject> actor;
  engine::Ref<engine::SceneObject> ground;
  engine::Ref<engine::Camera> camera;
  float gamePixelsPerMetre = 0;
  /// Around what was measured, along the camera's axes.
  std::optional<engine::Bounds> seen;
};

}  // namespace preview
