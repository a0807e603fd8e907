#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "shell/boxes/message_box_args.h"

namespace server {
enum class LevelResult;
}

namespace screens {

/// The run's pause box and its result box: pauses the level, counts down in real time to resume it, and carries every
/// way out of a run from them: back to town, again, giving up, a cleared run, and storing the run to quit.
class GameResumeViewModel : public BindableBehaviour, public SceneSingleton<GameResumeViewModel> {
 public:
  static constexpr char kPauseBox[] = "GamePauseMessageBox";
  static constexpr char kResultBox[] = "GameFailedMessageBox";

  /// What the reply to the run's end leads to.
  enum class EndGameStatus { TP, Restart, GameEnd };

  static void Describe(Type<GameResumeViewModel>& type);

  /// Before the result box opens after the last level: it then offers the way to the ending.
  void SetPropertyOnSuccess() { SetCompleteAllLevel(true); }
  /// Before the result box opens after a fall for which the run had no way back left: the box then says why.
  void SetPropertyOnReviveSpent() { SetReviveSpent(true); }
  /// Gives the run up, losing its loot, on Yes.
  void OnExitGameCallback(shell::MessageBoxResult result);

  bool LockInput() const { return lockInput; }
  void SetLockInput(bool value) { SetProperty(lockInput, value); }
  bool EnableContent() const { return enableContent; }
  void SetEnableContent(bool value) { SetProperty(enableContent, value); }
  const AnimatorTrigger& CountEvent() const { return countEvent; }
  int DownCount() const { return downCount; }
  void SetDownCount(int value);
  int DownCountWithoutGO() const { return downCount; }
  /// Counts without ever resuming the level.
  void SetDownCountWithoutGO(int value);
  bool EnableDownCountWithoutGO() const { return downCountWithoutGO; }
  void SetEnableDownCountWithoutGO(bool value) { SetProperty(downCountWithoutGO, value); }
  bool EnableInputMask() const { return enableInputMask; }
  void SetEnableInputMask(bool value);
  bool PausePanelEnable() const { return pausePanelEnable; }
  void SetPausePanelEnable(bool value) { SetProperty(pausePanelEnable, value); }
  bool EnableDownCount() const { return enableDownCount; }
  void SetEnableDownCount(bool value) { SetProperty(enableDownCount, value); }
  bool CompleteAllLevel() const { return completeAllLevel; }
  void SetCompleteAllLevel(bool value) { SetProperty(completeAllLevel, value); }
  bool ReviveSpent() const { return reviveSpent; }
  void SetReviveSpent(bool value) { SetProperty(reviveSpent, value); }
  std::string CharacterModelTexture() const;

  /// Runs once at the next change of the input mask.
  Callback<> PendingAction;
  /// While set, the level cannot be paused from here.
  bool lockPause = false;

  void PauseCommand();
  void ResumeCommand();
  void ExitApplication();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  bool CanPause() const { return pauseCanExcute; }
  void TickCountdown();
  void FinishResume();
  void ExitCommand();
  void OptionCommand();
  void ExitGameCommand();
  void RestartCommand();
  void BackToMainMenuCommand();
  void ConfirmSuccessCommand();
  void EndRun(bool isClearLevel, bool forceExit, EndGameStatus status);
  void SendExitAnalytics(const char* exitType) const;
  void SendPassLevelAnalytics() const;

  void OnReplyEndGameLevel();
  void OnReplyStartGame(server::LevelResult result, const std::string& levelID);
  void OnReplySaveDungeonData(server::LevelResult result);
  void OfferQuitWithoutSaving();

  int countTimes = 3;
  /// Real seconds from the countdown's end to the box's closing.
  float delayTime = 0.5f;

  bool resumeButtonClicked = false;
  double lastFrameTime = 0;
  bool pauseCanExcute = true;
  bool enterWithPauseState = false;
  float timer = 0;
  int downCount = 0;
  bool enableInputMask = false;
  bool pausePanelEnable = false;
  bool enableDownCount = false;
  bool downCountWithoutGO = false;
  AnimatorTrigger countEvent;
  bool enableContent = false;
  bool lockInput = false;
  /// Set only while a run's end waits for its reply.
  std::optional<EndGameStatus> endGameStatus;
  bool restartPending = false;
  bool savePending = false;
  std::string currentLevelID;
  bool completeAllLevel = false;
  bool reviveSpent = false;
};

}  // namespace screens
