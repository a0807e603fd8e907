#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/states/task.h"
#include "foundation/time/timer.h"

// Steps that load nothing, and only set the start-up's pace and picture.
namespace shell {

/// Fills its part of the bar in even jumps.
class DummyTask : public Component, public ITask {
 public:
  static void Describe(Type<DummyTask>& type);

  float Progress() const override { return progress; }
  bool IsDone() const override { return progress >= 1; }
  void StartTask() override { StartRoutine(Count()); }

 private:
  Routine Count();

  int stepNumber = 0;
  float duration = 0;
  float progress = 0;
};

/// A series of menus, each of which stays for its time at least. Each ChangeMenuTask brings on the next.
class ChangeMenuTaskController : public Component {
 public:
  struct Action {
    static void Describe(Type<Action>& type);

    float duration = 0;
    std::string menuStateName;
  };

  static void Describe(Type<ChangeMenuTaskController>& type);

  /// Ends once the next menu has been pushed; at once when none is left.
  Routine ExecuteAction();

 private:
  void OnWake() override { timer = Timer(0, ignoreTimeScale); }
  void OnFrame() override;

  std::vector<Action> actions;
  bool ignoreTimeScale = false;
  bool enableDebug = false;

  /// Runs from the first action on.
  Timer timer;
  bool updateTimer = false;
  /// When, on the timer, the menu that is showing has had its time.
  float lastActionEnd = 0;
  size_t stepIndex = 0;
};

/// Moves its owner on to the next menu.
class ChangeMenuTask : public Component, public ITask {
 public:
  static void Describe(Type<ChangeMenuTask>& type);

  float Progress() const override { return 0; }
  bool IsDone() const override { return done; }
  void StartTask() override { StartRoutine(Change()); }

 private:
  Routine Change();

  Ref<ChangeMenuTaskController> owner;
  bool done = false;
};

}  // namespace shell
