#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"
#include "server/protocol/results.h"
#include "shell/tutorial/tutorial_overlay.h"

namespace shell {

class ITutorialModel;

/// Runs the tutorial's stages, one at a time. Their steps wait in a queue for the game to report their events.
class GameTutorialManager : public BindableBehaviour, public SceneSingleton<GameTutorialManager> {
 public:
  static void Describe(Type<GameTutorialManager>& type);
  /// Null, without a word, in a game that has no tutorial.
  static Ref<GameTutorialManager> Instance() { return Existing(); }

  /// Queues the steps that follow the stage's last saved one, unless a stage is running.
  void AchiveStage(GuideStageType type);
  /// Shows the step that waits for this event, if it is its turn.
  void AchiveStep(GuideStepType type);
  /// Leaves the current step and resumes the game.
  void ContinueStep();
  /// The player has reached what a step of this event was pointing at.
  void ContinueStep(GuideStepType type);
  /// Forgets the steps of the stage when the situation that it teaches is over, so that none waits in the next scene.
  void EndStage(GuideStageType type);

  /// The one that is shown or awaited; null when no stage runs.
  const TutorialGuideStep* CurrentTutorialStep() const {
    return tutorialSteps.empty() ? nullptr : &tutorialSteps.front();
  }
  GuideStageType CurrentTutorialStage() const { return tutorialSteps.empty() ? GuideStageType::None : currentTutorial; }
  bool IsSaved(TutorialStorageFlag flag) const { return (tutorialFlag & ToNumber(flag)) != 0; }
  void SetTutorialFlag(uint32_t word) { tutorialFlag = word; }

  // The first target to register under a name holds it for as long as it lives.
  void PutButtonToDic(ButtonConfig type, const Ref<ITutorialButtonItem>& item);
  void PutModelToDic(TutorialModelConfig type, const Ref<ITutorialModel>& item);
  /// Hides the object until its step, unless the player is past that.
  void RegisterDisplayObject(DisplayObjectConfig type, SceneObject& viewNode);

  const std::string& TuTorialText() const { return tutorialText; }
  const std::string& ImageTutorialName() const { return imageTutorialName; }

 private:
  struct TutorialDisplayObjectConfig {
    Ref<SceneObject> displayObject;
    bool defaultState;
  };

  void OnWake() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnSaveReply(server::TutorialResult result, uint32_t word);
  void RefreshText();

  void Next() { ContinueStep(); }
  bool BringToHead(GuideStepType type);
  void BeginStep();
  void ShowStep();
  /// False when the step's target is not there.
  bool Present(const TutorialGuideStep& step);
  void ShowText(const TutorialGuideStep& step);
  void LeaveStep();
  void Save(TutorialStorageFlag flag);
  bool IsStillToBeRevealed(DisplayObjectConfig type) const;

  std::vector<TutorialGuideStage> tutorialStateConfig;
  TutorialOverlay overlay;

  uint32_t tutorialFlag = 0;
  /// The bits of the saves that have yet to be answered, oldest first.
  std::deque<uint32_t> unansweredFlags;
  std::deque<TutorialGuideStep> tutorialSteps;
  GuideStageType currentTutorial = GuideStageType::None;
  /// Runs while the head step waits out its delay.
  std::optional<Timer> timer;
  OrderedMap<ButtonConfig, Ref<ITutorialButtonItem>> buttonDic;
  OrderedMap<TutorialModelConfig, Ref<ITutorialModel>> modelDic;
  OrderedMap<DisplayObjectConfig, std::vector<TutorialDisplayObjectConfig>> displayObjectDic;
  Ref<ITutorialModel> tutorialModel;
  /// The head step points at a 3D object that has yet to register: one made as the player arrives comes a frame late.
  bool awaitsModel = false;
  std::string tutorialText;
  /// The key of tutorialText, so that a change of language reaches the note on screen.
  std::string tutorialTextKey;
  std::string imageTutorialName;
};

// For the game's many callers: each does nothing, or answers null, without a manager.
namespace Tutorial {

const TutorialGuideStep* CurrentStep();
void AchiveStep(GuideStepType step);
void AchiveStep(GuideStageType stage, GuideStepType step);
void ContinueStep(GuideStepType step);
void EndStage(GuideStageType stage);

}  // namespace Tutorial

}  // namespace shell
