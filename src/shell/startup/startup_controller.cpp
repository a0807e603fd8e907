/*
 * Runs the start-up as a queue of weighted steps and then offers a new or a continued run. Waking
 * builds the queue, the first step starts once the intro movie is over, and OnFrame polls the
 * running step and moves on when it is done. An empty queue ends in Finish, which fills the bar
 * and shows the buttons. A new run activates the scene held by loadingTask, while a continued one
 * parks its dungeon data in GameDataManager, asks the server and loads the dungeon scene when the
 * reply reports success.
 */
#include "shell/startup/startup_controller.h"

#include "client/client_service.h"
#include "client/remote_config/master_server.h"
#include "client/session/network_hold_manager.h"
#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_data.h"
#include "engine/system/preferences.h"
#include "engine/ui/movie.h"
#include "foundation/binding/model/command.h"
#include "foundation/serialization/json_extension.h"
#include "shell/game_data_manager.h"
#include "shell/scenes/scene_loader_manager.h"
#include "shell/startup/scene_loading_task.h"

namespace shell {
namespace {

/// Empty when there is none, and before the login has brought the mirrors up.
std::string StoredRunText() {
  return GameDataManager::Existing() ? data::PlayerCharacter::Instance().StorageData() : "";
}

data::GameStorageData ParseStoredRun(std::string_view text) {
  if (client::MasterServer::Instance()->currentConfig.enableGameServer) {
    return data::GameStorageData(JsonExtension::FromJson<data::ServerStorageData>(text));
  }
  return JsonExtension::FromJson<data::GameStorageData>(text);
}

}  // namespace

REGISTER_TYPE(StartupController, BindableBehaviour);

void StartupController::TaskConfig::Describe(Type<TaskConfig>& type) {
  type.Fields<&TaskConfig::worker, &TaskConfig::weight>();
  type.MainField<&TaskConfig::worker>();
}

void StartupController::Describe(Type<StartupController>& type) {
  using T = StartupController;
  DeclareSource(type, "Startup");
  DeclareCommand<&T::StartGame>(type, "StartGame");
  DeclareCommand<&T::ContinueGame>(type, "ContinueGame");
  type.Fields<&T::configs, &T::loadingTask, &T::enableDebug>();
  type.Getters<&T::Progress, &T::ShowLoading, &T::ShowStartGameButton, &T::ShowContinueGame>();
}

void StartupController::OnWake() {
  QueueSteps();
  client::ClientService::Instance().ReplyLoadDungeonDataEvent.Add(this, &StartupController::OnReplyLoadDungeonData);
}

void StartupController::QueueSteps() {
  float totalWeight = 0;
  // The weights are relative, so their sum has to be known before any share is worked out: weights
  // of 1, 1 and 2 become 0.25, 0.25 and 0.5. A total of zero gives shares of 0 instead of a
  // division by zero.
  for (const TaskConfig& config : configs) totalWeight += config.weight;
  for (const TaskConfig& config : configs) {
    if (const Ref<ITask> task = config.worker->GetComponent<ITask>()) {
      pendingList.push_back({task, config.worker->Name(), totalWeight > 0 ? config.weight / totalWeight : 0});
    } else {
      Log::Error("Invalid worker {0}", config.worker->Name());
    }
  }
}

void StartupController::OnStart() { StartRoutine(BeginAfterMovie()); }

// The steps wait for the movie, because some of them have things to show.
Routine StartupController::BeginAfterMovie() {
  if (!Preferences::Has(PlayStartMovie)) {
    const Ref<Movie> movie = Movie::Play("Wyrmvale.mp4");
    // Written as the movie begins, so a game that is closed halfway through does not play it
    // again.
    Preferences::SetInt(PlayStartMovie, 1);
    Preferences::Save();
    co_await Until([movie] { return !movie; });
  }
  // Found out at the end, the login would have begun the game already.
  if (loadingTask && !loadingTask->CheckScene()) co_return;
  StartNextTask();
}

void StartupController::OnFrame() {
  // There is no step while the movie plays, nor after Finish has cleared currentTask.
  if (!currentTask.task) return;
  if (currentTask.task->IsDone()) return StartNextTask();
  // With 0.25 done and a step of share 0.5 that is half finished, the bar stands at 0.5.
  SetProgress(doneProgress + currentTask.task->Progress() * currentTask.percentage);
}

void StartupController::StartNextTask() {
  if (pendingList.empty()) return Finish();
  // Books the share of the step that has just ended. On the first call currentTask is still blank,
  // with a share of 0, so nothing is added.
  doneProgress += currentTask.percentage;
  SetProgress(doneProgress);

  currentTask = pendingList.front();
  pendingList.pop_front();
  if (enableDebug) Log::Info("Start next task {0}", currentTask.name);
  currentTask.task->StartTask();
}

void StartupController::Finish() {
  if (enableDebug) Log::Info("All done");
  // Stops OnFrame from polling the last step and calling Finish again on each frame.
  currentTask = {};
  progress = 1;
  done = true;
  showContinueGame = !StoredRunText().empty();
  // The three fields above are written directly, without SetProperty, so the bindings are told
  // here, once all of them agree.
  NotifyAllPropertiesChanged();
}

void StartupController::StartGame() {
  if (done) loadingTask->ActiveTheSceneLoadedJustNow();
}

void StartupController::ContinueGame() {
  const std::string text = StoredRunText();
  if (text.empty()) return;
  // Put in place before the request goes out, so that it is there when the reply loads the dungeon
  // scene.
  GameDataManager::GetInstance()->storageMessage = ParseStoredRun(text).dungeonData;
  client::Server().LoadDungeonData();
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
}

void StartupController::OnReplyLoadDungeonData(server::LevelResult result) {
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result == server::LevelResult::Success) return SceneLoaderManager::LoadScene(SceneLoaderManager::kDungeonScene);
  // Left in place, the next new run would be taken for this one.
  GameDataManager::GetInstance()->storageMessage = nullptr;
}

}  // namespace shell
