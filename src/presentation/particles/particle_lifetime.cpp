/*
 * Decides when an effect's object goes away. ParticleSmoothStop ends the emission and hides the
 * object later, ParticleDestroyer ends its object after a fixed duration, and ScheduleFxUtility
 * hides on request. The waits are routines, and each new start first cancels the one before, so an
 * old countdown cannot cut a new play short.
 */
#include "presentation/particles/particle_lifetime.h"

#include "engine/render/renderers/particle_system.h"

namespace presentation {

Routine HideAfter(Ref<SceneObject> object, float seconds) {
  co_await Seconds(seconds);
  // The object may have been destroyed during the wait.
  if (object) object->SetActive(false);
}

REGISTER_TYPE(ParticleSmoothStop, Component);

void ParticleSmoothStop::Describe(Type<ParticleSmoothStop>& type) {
  using T = ParticleSmoothStop;
  type.Fields<&T::scheduleTime, &T::fx, &T::enableDelay, &T::delayTime>();
  type.MainField<&T::scheduleTime>();
  type.Methods<&T::Play, &T::Stop>();
}

// Dereferenced unchecked, so either the field or the object itself must supply a particle system.
ParticleSystem& ParticleSmoothStop::Fx() const { return *(fx ? fx : GetComponent<ParticleSystem>()); }

void ParticleSmoothStop::Play() {
  // Drops the hiding that an earlier Stop scheduled, which would otherwise switch the object off
  // during this play.
  StopAllRoutines();
  if (enableDelay) {
    CallAfter(delayTime, [this] { DelayPlay(); });
  } else {
    DelayPlay();
  }
}

void ParticleSmoothStop::DelayPlay() {
  Self().SetActive(true);
  Fx().Clear();
  Fx().Play();
}

void ParticleSmoothStop::Stop() {
  if (!Self().IsActiveInHierarchy()) return;
  StopAllRoutines();
  Fx().Stop();
  StartRoutine(HideAfter(Self(), scheduleTime));
}

REGISTER_TYPE(ParticleDestroyer, Component, IPooledObject, IDynamicGroupElement);

void ParticleDestroyer::Describe(Type<ParticleDestroyer>& type) {
  using T = ParticleDestroyer;
  type.Fields<&T::duration, &T::onlyDisable, &T::realTime, &T::parentNode>();
  type.MainField<&T::duration>();
}

void ParticleDestroyer::OnEnable() {
  // The other kinds start their countdown only when InitInstance is called.
  if (onlyDisable) InitInstance();
}

void ParticleDestroyer::InitInstance() {
  recycling.Stop();
  recycling = StartRoutine(RecycleLater());
}

void ParticleDestroyer::Kill() {
  // Otherwise the countdown could end the same instance a second time.
  recycling.Stop();
  DestroyInstance();
}

Routine ParticleDestroyer::RecycleLater() {
  co_await (realTime ? RealSeconds(duration) : Seconds(duration));
  DestroyInstance();
}

void ParticleDestroyer::DestroyInstance() {
  if (onlyDisable) {
    if (parentNode) Self().SetParent(parentNode);
    Self().SetActive(false);
  } else if (Pool()) {
    Pool()->SetFreeObject(Self());
  } else {
    Destroy(Self());
  }
}

REGISTER_TYPE(ScheduleFxUtility, Component);

void ScheduleFxUtility::Describe(Type<ScheduleFxUtility>& type) {
  type.Fields<&ScheduleFxUtility::delayTime>();
  type.Methods<&ScheduleFxUtility::StartScheduleTask, &ScheduleFxUtility::ClearScheduleTask>();
}

void ScheduleFxUtility::StartScheduleTask() {
  // With a delay of 2 seconds, calls at 0 and 1.5 hide the object at 3.5.
  task.Stop();
  if (Self().IsActiveInHierarchy()) task = StartRoutine(HideAfter(Self(), delayTime));
}

}  // namespace presentation
