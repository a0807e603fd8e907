/*
 * Runs coroutines step by step for their owning component. Resume drives the innermost routine on
 * its stack until a wait is not yet met, Await records when that wait began, and IsDue tells
 * whether the time for the next Resume has come. Nothing is unhooked when the owner moves on: a
 * changed epoch alone makes IsRunning false.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/running_routine.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->Stop();
}

Wait::Wait(RoutineHandle routine) : Wait([routine] { return !routine.IsRunning(); }) {}

Wait::Wait(std::shared_ptr<const AsyncOperation> operation)
    : Wait([operation] { return !operation || operation->IsDone(); }) {}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, Kind kind)
    : owner(owner), kind(kind), epoch(OwnersEpoch()) {
  stack.push_back(std::make_unique<Routine>(std::move(routine)));
}

uint32_t RunningRoutine::OwnersEpoch() const { return kind == Kind::Routine ? owner->routineEpoch : owner->callEpoch; }

bool RunningRoutine::IsRunning() const { return !stopped && !stack.empty() && owner && epoch == OwnersEpoch(); }

void RunningRoutine::Resume() {
  try {
    while (IsRunning()) {
      const auto coroutine = stack.back()->coroutine;
      coroutine.resume();
      Routine::promise_type& promise = coroutine.promise();
      // Asked before done, since a coroutine that threw is done as well, and popping it would
      // destroy the stored exception unseen.
      if (promise.failure) std::rethrow_exception(promise.failure);
      if (coroutine.done()) {
        stack.pop_back();
      } else if (promise.inner) {
        // The move leaves inner empty, so the outer routine's next wait is not taken for a nested
        // routine.
        stack.push_back(std::move(promise.inner));
      } else {
        Await(std::move(promise.wait));
        // A condition that already holds costs no frame: the loop goes on at once.
        if (wait.kind != Wait::Kind::Condition || !wait.condition()) return;
      }
    }
  } catch (const std::exception& error) {
    Fail(error);
  }
}

void RunningRoutine::Fail(const std::exception& error) {
  Stop();
  Log::Exception(error, owner.Get());
}

void RunningRoutine::Await(Wait next) {
  // Sums of frame times fall a hair short of the round numbers that routines wait for.
  constexpr double kTolerance = 1e-5;
  const Clock& clock = Clock::Instance();
  wait = std::move(next);
  waitFrame = clock.frame;
  // Seconds(0.5) begun at game time 2 is due from 2.49999.
  deadline = (wait.kind == Wait::Kind::RealSeconds ? clock.real : clock.game) + wait.seconds - kTolerance;
}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
  // End-of-frame waits and the other kinds are asked about in separate rounds, and neither is due
  // in the other's.
  if (!IsRunning() || atEndOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
  const Clock& clock = Clock::Instance();
  switch (wait.kind) {
    case Wait::Kind::EndOfFrame:
      return true;
    case Wait::Kind::Condition:
      return wait.condition();
    case Wait::Kind::RealSeconds:
      return clock.frame > waitFrame && clock.real >= deadline;
    case Wait::Kind::Frame:
    case Wait::Kind::GameSeconds:
      return clock.frame > waitFrame && clock.game >= deadline;
  }
  return false;
}

}  // namespace engine
