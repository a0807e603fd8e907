#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Turns its object about the world's vertical, as a pick-up turns.
class Rotate : public Component {
  void OnStart() override { angle = Self().EulerAngles(); }
  void OnFrame() override;

  Vec3 angle{};
};

/// Turns its object steadily about its own axes.
class Rotator : public Component {
 public:
  static void Describe(Type<Rotator>& type);

 private:
  void OnFrame() override { Self().Rotate(Euler(rotateSpeed * Time::Delta())); }

  /// Degrees a second.
  Vec3 rotateSpeed{};
};

/// Turns its object, smoothly or in ticks, while what it carries keeps facing the same way.
class AutoRotate : public Component {
 public:
  enum class RotateType { RealTime, Interpolation };

  static void Describe(Type<AutoRotate>& type);

 private:
  void OnEnable() override { isAutoRotate = true; }
  void OnStart() override;
  void OnFrame() override;
  void TurnChildrenBack(Vec3 degrees);

  bool isAutoRotate = false;
  float lastTime = 0;
  std::vector<Ref<SceneObject>> childs;
  RotateType curRotateType = RotateType::RealTime;
  /// The longest of the random waits before it begins, which put its copies out of step.
  float delayRotateTime = 0;
  Vec3 rotateAsix{};
  float realTimeSpeed = 100;
  float interTime = 0.2f;
  float interAngle = 45;
  LooksStream looks;
};

/// Points its object the level way from one object to another.
class SectorFollow : public Component {
 public:
  static void Describe(Type<SectorFollow>& type);

  Ref<SceneObject> target;
  Ref<SceneObject> centerPoint;

 private:
  void OnLateFrame() override;
};

}  // namespace presentation
