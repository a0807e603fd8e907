#include "foundation/time/time_service.h"

namespace foundation {

REGISTER_TYPE(TimeService, Component);

Routine TimeService::CreateScheduledAction(Callback<> action, TimeSpan delay) {
  // A float of seconds is too coarse for a day-long wait, which would end just short of midnight.
  const double end = Time::Real() + delay.TotalSeconds();
  do {
    co_await NextFrame();
  } while (Time::Real() < end);
  action();
}

}  // namespace foundation
