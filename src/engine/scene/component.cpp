/*
 * Drives a component through waking, enabling and disabling, and starts its routines and delayed
 * calls in the World. RefreshActivity compares what the flags ask for with what is running and
 * makes the callbacks for the difference. Whatever changes those flags has to call it afterwards,
 * as SetEnabled does.
 */
#include "engine/scene/component.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallOnce(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Routine CallForever(const Component* owner, float firstDelay, float interval, std::function<void()> action) {
  // The due time advances by the interval, not from when the call ran, so lateness does not add
  // up: with an interval of 1, a call due at 5 that runs at 5.02 is followed by a wait of 0.98.
  for (double due = Clock::Instance().game + firstDelay;; due += interval) {
    co_await Seconds(static_cast<float>(due - Clock::Instance().game));
    Guarded(owner, action);
  }
}

}  // namespace

REGISTER_TYPE(Component);

void Component::Describe(Type<Component>& type) {
  type.Fields<&Component::enabled>();
  type.Getters<&Component::Enabled, &Component::Self>();
  type.Setters<&Component::SetEnabled>();
}

std::string Component::ToString() const { return self ? fmt::format("{}:{}", self->Path(), ClassName()) : ClassName(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before waking, only the flag is kept; RefreshActivity reads it once the component wakes.
  if (woken) RefreshActivity();
}

void Component::Call(void (Component::*callback)()) {
  Guarded(this, [&] { (this->*callback)(); });
}

void Component::RefreshActivity() {
  // OnWake may itself change the flags and come back here. That inner call does nothing, and the
  // outer one settles the result when OnWake returns.
  if (waking) return;
  if (!woken && self->activeInHierarchy && !dying) {
    woken = waking = true;
    Call(&Component::OnWake);
    waking = false;
  }
  const bool shouldRun = woken && enabled && self->activeInHierarchy && !dying;
  if (shouldRun == running) return;
  // Set before the callbacks, so that an OnEnable that disables its own component finds it running
  // and gets OnDisable at once.
  running = shouldRun;
  if (running) framesPaused = false;
  running ? World::Instance().Schedule(*this) : World::Instance().NoteLeaving();
  Call(running ? &Component::OnEnable : &Component::OnDisable);
  ReportActivity();
}

void Component::ReportActivity() {
  // When OnEnable has already disabled the component again, both flags are false here, so neither
  // AfterEnable nor AfterDisable is called.
  if (running == reportedRunning) return;
  reportedRunning = running;
  Call(running ? &Component::AfterEnable : &Component::AfterDisable);
}

void Component::ResumeFrames() {
  // The pause is cleared even when the component is not running; RefreshActivity schedules it when
  // it next runs.
  if (std::exchange(framesPaused, false) && running) World::Instance().Schedule(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!self->activeInHierarchy) {
    Log::Warning(this, "A routine cannot start on an inactive object");
    return {};
  }
  return World::Instance().Start(*this, std::move(routine), RunningRoutine::Kind::Routine);
}

void Component::StopAllRoutines() { ++routineEpoch; }

// Unlike StartRoutine, this does not ask whether the object is active.
RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
  return World::Instance().Start(*this, CallOnce(seconds, std::move(action)), RunningRoutine::Kind::DelayedCall);
}

RoutineHandle Component::CallRepeatedly(float firstDelay, float interval, std::function<void()> action) {
  return World::Instance().Start(*this, CallForever(this, firstDelay, interval, std::move(action)),
                                 RunningRoutine::Kind::DelayedCall);
}

void Component::CancelCalls() { ++callEpoch; }

void Component::DeliverTrigger(TriggerPhase phase, Collider& other) {
  // The enabled flag is not asked, so a disabled component that has woken still gets triggers
  // while its object is active.
  if (!woken || !self->activeInHierarchy || !takenTriggerPhases.Has(phase)) return;
  Guarded(this, [&] {
    switch (phase) {
      case TriggerPhase::Enter:
        return OnTriggerEnter(other);
      case TriggerPhase::Stay:
        return OnTriggerStay(other);
      case TriggerPhase::Exit:
        return OnTriggerExit(other);
    }
  });
}

void Component::CheckContent() { Call(&Component::OnCheckContent); }

void Destroy(const Ref<Component>& component, float delay) {
  if (component) World::Instance().DestroyLater(component->Self(), component, delay);
}

}  // namespace engine
