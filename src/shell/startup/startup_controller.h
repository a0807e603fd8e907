#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "foundation/binding/model/bindable.h"
#include "foundation/states/task.h"
#include "server/protocol/results.h"

namespace shell {

class SceneLoadingTask;

/// Runs the steps of the start-up one after another under one progress bar, and then offers the ways into the game.
class StartupController : public BindableBehaviour {
 public:
  static constexpr char PlayStartMovie[] = "PlayStartMovie";

  struct TaskConfig {
    static void Describe(Type<TaskConfig>& type);

    /// The object that carries the step.
    Ref<SceneObject> worker;
    /// Its share of the bar, relative to the others'.
    float weight = 1;
  };

  static void Describe(Type<StartupController>& type);

  float Progress() const { return progress; }
  bool ShowLoading() const { return !done; }
  bool ShowStartGameButton() const { return done; }
  bool ShowContinueGame() const { return showContinueGame; }

  void StartGame();
  void ContinueGame();

 private:
  struct Step {
    Ref<ITask> task;
    std::string name;
    float percentage = 0;
  };

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void QueueSteps();
  Routine BeginAfterMovie();
  void StartNextTask();
  void Finish();
  void OnReplyLoadDungeonData(server::LevelResult result);
  void SetProgress(float value) { SetProperty(progress, value); }

  std::vector<TaskConfig> configs;
  Ref<SceneLoadingTask> loadingTask;
  bool enableDebug = true;

  Step currentTask;
  std::deque<Step> pendingList;
  float progress = 0;
  float doneProgress = 0;
  bool done = false;
  bool showContinueGame = false;
};

}  // namespace shell
