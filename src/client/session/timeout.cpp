/*
 * Keeps at most one scheduled routine, whose handle is held in task.
 */
#include "client/session/timeout.h"

#include "foundation/time/time_service.h"

namespace client {

void Timeout::Start(float seconds, Callback<> action) {
  Stop();
  const auto expire = [this, action = std::move(action)] {
    // Cleared before the action runs, so that an action that calls Start keeps its new handle.
    task = {};
    action();
  };
  task = TimeService::Instance()->Schedule({this, expire}, TimeSpan::FromSeconds(seconds));
}

void Timeout::Stop() { std::exchange(task, {}).Stop(); }

}  // namespace client
