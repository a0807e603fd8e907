#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/async_operation.h"

namespace engine {

class RunningRoutine;

/// Names a started routine or a delayed call. An empty handle counts as ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  /// Harmless twice. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

/// What a routine can `co_await`, beside another Routine.
class Wait {
 public:
  enum class Kind { Frame, EndOfFrame, GameSeconds, RealSeconds, Condition };

  explicit Wait(Kind kind = Kind::Frame, float seconds = 0) : kind(kind), seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}
  Wait(RoutineHandle routine);
  Wait(std::shared_ptr<const AsyncOperation> operation);

  Kind kind;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
/// After the late frames, before destruction and drawing.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Game time. A timed wait lasts at least until the next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::GameSeconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
/// Asked at once, and then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A coroutine that a component runs over several frames; see Component::StartRoutine. Write it as a member function
/// that takes its parameters by value: a reference, or a lambda's capture, would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    template <std::derived_from<AsyncOperation> Operation>
    std::suspend_always await_transform(const std::shared_ptr<Operation>& operation) {
      return await_transform(Wait(operation));
    }
    /// Runs another routine as part of this one.
    std::suspend_always await_transform(Routine&& routine) {
      inner = std::make_unique<Routine>(std::move(routine));
      return {};
    }

    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class RunningRoutine;

  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

}  // namespace engine
