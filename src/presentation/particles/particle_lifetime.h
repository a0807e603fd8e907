#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/pooling/dynamic_group_element.h"
#include "foundation/pooling/pooled_object.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace presentation {

/// Lets a stopped effect's particles finish before its object is hidden.
class ParticleSmoothStop : public Component {
 public:
  static void Describe(Type<ParticleSmoothStop>& type);

  void Play();
  /// A delayed play that is pending still happens.
  void Stop();

 private:
  void DelayPlay();
  ParticleSystem& Fx() const;

  /// Seconds from the end of the emission until the object is hidden.
  float scheduleTime = 0.5f;
  /// That of its own object when left out.
  Ref<ParticleSystem> fx;
  bool enableDelay = false;
  float delayTime = 0;
};

/// Ends an effect after its time: hides it, gives it back to its pool, or destroys it.
class ParticleDestroyer : public Component, public IPooledObject, public IDynamicGroupElement {
 public:
  static void Describe(Type<ParticleDestroyer>& type);

  void InitInstance() override;
  void Kill() override;

  float duration = 1;
  /// Where an effect that is only hidden goes back to.
  Ref<SceneObject> parentNode;

 private:
  void OnEnable() override;
  Routine RecycleLater();
  void DestroyInstance();

  bool onlyDisable = false;
  bool realTime = false;
  RoutineHandle recycling;
};

/// Hides its object a while after being asked to.
class ScheduleFxUtility : public Component {
 public:
  static void Describe(Type<ScheduleFxUtility>& type);

  void StartScheduleTask();
  void ClearScheduleTask() { task.Stop(); }

 private:
  float delayTime = 0;
  RoutineHandle task;
};

/// Switches the object off after that much game time.
Routine HideAfter(Ref<SceneObject> object, float seconds);

}  // namespace presentation
