#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/trigger_phases.h"

namespace engine {

class Collider;

/// A behaviour on a scene object. Its constructor also runs for templates, so set-up belongs in OnWake.
class Component : public Object {
 public:
  /// A class with this order number or a lower one has its frame before the UI's pointer events.
  static constexpr int kInputOrder = -10000;

  static void Describe(Type<Component>& type);
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object that this component is on.
  SceneObject& Self() const { return *self; }
  std::string ToString() const override;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return running; }
  bool HasWoken() const { return woken; }
  /// Tells components apart: a later one has a higher number, and none has 0.
  uint64_t Serial() const { return serial; }

  template <class T>
  Ref<T> GetComponent() const {
    return self->GetComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return self->GetComponents<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return self->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return self->GetComponentsInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return self->GetComponentInParent<T>();
  }

  /// Runs at once up to its first wait. It ends when the object is deactivated or destroyed, not when this component is
  /// disabled; on an inactive object it does not begin.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Delayed calls count game time, and fire on inactive objects too.
  RoutineHandle CallAfter(float seconds, std::function<void()> action);
  RoutineHandle CallRepeatedly(float firstDelay, float interval, std::function<void()> action);
  void CancelCalls();

  /// For physics. Reaches disabled components too, and only for the phases that the component takes.
  void DeliverTrigger(TriggerPhase phase, Collider& other);
  /// For the content check, on templates and on scenes that have not woken.
  void CheckContent();

 protected:
  /// Asks for OnPoseChanged.
  void WatchPose() { watchesPose = true; }
  /// Leaves the per-frame callbacks until ResumeFrames or the next enable: for a component that has nothing to do in
  /// them for a while and learns by other means when it has, so that idle ones cost a frame nothing.
  void PauseFrames() { framesPaused = true; }
  void ResumeFrames();

 private:
  template <class T>
  friend constexpr TriggerPhases detail::TriggerCallbacksOf();
  friend class RunningRoutine;
  friend class SceneObject;
  friend class TreeBuilder;
  friend class TreeCopier;
  friend class World;

  enum Pass : uint8_t { kPhysicsPass, kFramePass, kLatePass, kPassCount };

  /// Once, inside instantiation or the first activation, also when disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, after everything made with it has woken, and before its first frame.
  virtual void OnStart() {}
  // A class that does not override one of these three is not visited for it again.
  virtual void OnPhysicsStep() { unusedPasses |= 1 << kPhysicsPass; }
  virtual void OnFrame() { unusedPasses |= 1 << kFramePass; }
  virtual void OnLateFrame() { unusedPasses |= 1 << kLatePass; }
  virtual void OnDisable() {}
  /// The object has been switched off. Unlike OnDisable, this reaches a disabled component too.
  virtual void OnDeactivate() {}
  /// Only for a component that has woken. Whatever is destroyed along with it is still there.
  virtual void OnDestroy() {}
  /// The trigger reports that this class takes, asked once as it joins its object. A class that overrides one of the
  /// three callbacks below names its phase here too, or it is never called: physics tells nobody of a phase that no
  /// component of either side takes, and follows no lasting overlap for `Stay` where none does.
  virtual TriggerPhases TriggerPhasesTaken() const { return {}; }
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// Before anything is destroyed.
  virtual void OnApplicationQuit() {}

  // These follow OnStart and OnDestroy, for a base class whose duty must not depend on its subclasses calling it.
  virtual void AfterStart() {}
  virtual void AfterDestroy() {}
  // These follow OnEnable and OnDisable in the same way, and take turns: when one of those callbacks switches the
  // component back, only the state that it is left in is told, once.
  virtual void AfterEnable() {}
  virtual void AfterDisable() {}

  /// The object or one above it has a new parent.
  virtual void OnParentChanged() {}
  /// A child has come, gone or changed its place among its siblings.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  /// The world pose has changed since it was last read. Only take note here: the pose is not ready to be read.
  virtual void OnPoseChanged() {}
  /// Logs, or throws, what is wrong with the component's authored values.
  virtual void OnCheckContent() {}

  void Call(void (Component::*callback)());
  /// Wakes, enables or disables the component to match its switches.
  void RefreshActivity();
  void ReportActivity();

  SceneObject* self = nullptr;
  /// Tells components of one class apart in content: the "slam" of "AttackState#slam".
  std::string label;
  uint64_t serial = 0;
  int order = 0;
  /// Routines and delayed calls remember these, and end when theirs has moved on.
  uint32_t routineEpoch = 0;
  uint32_t callEpoch = 0;
  uint8_t unusedPasses = 0;
  uint8_t listedPasses = 0;
  bool enabled = true;
  bool woken = false;
  bool waking = false;
  bool started = false;
  bool running = false;
  /// What AfterEnable or AfterDisable told last.
  bool reportedRunning = false;
  bool dying = false;
  bool watchesPose = false;
  bool framesPaused = false;
  TriggerPhases takenTriggerPhases;
};

/// Takes the component off its object at the frame's end, after `delay` seconds of game time.
void Destroy(const Ref<Component>& component, float delay = 0);

namespace detail {

/// The phases whose trigger callbacks T overrides, itself or through a base. Component's own callbacks are private, so
/// `&T::OnTriggerEnter` names them here, as a friend, only while no class between T and Component declares the
/// member again; an override is either out of reach or a member of another class.
template <class T>
constexpr TriggerPhases TriggerCallbacksOf() {
  using Default = void (Component::*)(Collider&);
  TriggerPhases phases;
  if constexpr (!requires { requires std::same_as<decltype(&T::OnTriggerEnter), Default>; }) {
    phases |= TriggerPhase::Enter;
  }
  if constexpr (!requires { requires std::same_as<decltype(&T::OnTriggerStay), Default>; }) {
    phases |= TriggerPhase::Stay;
  }
  if constexpr (!requires { requires std::same_as<decltype(&T::OnTriggerExit), Default>; }) {
    phases |= TriggerPhase::Exit;
  }
  return phases;
}

}  // namespace detail

}  // namespace engine
