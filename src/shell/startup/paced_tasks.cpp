/*
 * Gives the start-up its rhythm with timed jumps of the bar and a queue of menus. A ChangeMenuTask
 * waits for its owner's ExecuteAction, which holds the next menu back on a shared timer, and is
 * done once that call ends.
 */
#include "shell/startup/paced_tasks.h"

#include "shell/menus/screen_manager_ex.h"

namespace shell {

REGISTER_TYPE(DummyTask, Component, ITask);
REGISTER_TYPE(ChangeMenuTaskController, Component);
REGISTER_TYPE(ChangeMenuTask, Component, ITask);

void DummyTask::Describe(Type<DummyTask>& type) { type.Fields<&DummyTask::stepNumber, &DummyTask::duration>(); }

Routine DummyTask::Count() {
  for (int step = 0; step < stepNumber; ++step) {
    // With 4 steps over 2 seconds, the bar stands at 0, 0.25, 0.5 and 0.75 for half a second each,
    // then at 1. A stepNumber of 0 skips the loop, and with it the division.
    progress = static_cast<float>(step) / stepNumber;
    co_await Seconds(duration / stepNumber);
  }
  progress = 1;
}

void ChangeMenuTaskController::Action::Describe(Type<Action>& type) {
  type.Fields<&Action::duration, &Action::menuStateName>();
}

void ChangeMenuTaskController::Describe(Type<ChangeMenuTaskController>& type) {
  using T = ChangeMenuTaskController;
  type.Fields<&T::actions, &T::ignoreTimeScale, &T::enableDebug>();
}

void ChangeMenuTaskController::OnFrame() {
  if (updateTimer) timer.Update();
}

Routine ChangeMenuTaskController::ExecuteAction() {
  updateTimer = true;
  if (stepIndex == actions.size()) {
    if (enableDebug) Log::Info("All done");
    co_return;
  }
  // If the first menu is pushed at 0 with a duration of 3, a call at 1 waits 2 more seconds.
  if (const float remaining = lastActionEnd - timer.Elapsed(); remaining > 0) {
    if (enableDebug) Log::Info("Wait for last action for {0}s", remaining);
    co_await Seconds(remaining);
  }
  if (enableDebug) Log::Info("Execute action step {0}, t={1}", stepIndex, timer.Elapsed());
  const Action& action = actions.at(stepIndex++);
  lastActionEnd += action.duration;
  ScreenManagerEx::Instance()->PushState(action.menuStateName);
}

void ChangeMenuTask::Describe(Type<ChangeMenuTask>& type) { type.Fields<&ChangeMenuTask::owner>(); }

Routine ChangeMenuTask::Change() {
  co_await owner->ExecuteAction();
  done = true;
}

}  // namespace shell
