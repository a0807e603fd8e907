/*
 * Plays a tutorial stage as a queue whose head is the step that is shown or awaited. AchiveStage
 * fills the queue, AchiveStep presents the head when its event comes, after a delay if it has one,
 * and ContinueStep or EndStage takes steps away. A presented step pauses the level and the input,
 * except for a ModelPosition step, which lets the player walk on while OnLateFrame keeps the
 * pointer on its target. Leaving a step with savaFlag sends its bit to the server, and the
 * confirmed word decides where a stage resumes.
 */
#include "shell/tutorial/game_tutorial_manager.h"

#include "client/client_service.h"
#include "data/texts/localization.h"
#include "foundation/binding/model/command.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/input/game_input.h"
#include "shell/level/level_state_machine.h"
#include "shell/tutorial/tutorial_targets.h"

namespace shell {
namespace {

void SetGameRunning(bool running) {
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(running);
  if (const auto level = LevelStateMachine::Existing()) {
    level->ChangeState(running ? LevelStateMachine::kNormalState : LevelStateMachine::kPauseState);
  }
}

void ReportProgress(GuideStepType type) {
  const bool isLast = type == GuideStepType::Dungeon_Model_LevelTelepotor;
  platform::SendAnalytics(platform::Analytic::TutorialData{isLast ? "AllTutorialRoom" : EnumName(type)});
}

}  // namespace

REGISTER_TYPE(GameTutorialManager, BindableBehaviour);

void GameTutorialManager::Describe(Type<GameTutorialManager>& type) {
  using T = GameTutorialManager;
  DeclareSource(type);
  DeclareCommands<&T::Next>(type);
  type.Fields<&T::tutorialStateConfig, &T::overlay>();
  type.Getters<&T::TuTorialText, &T::ImageTutorialName>();
}

void GameTutorialManager::OnWake() { Scenes::KeepAcrossLoads(Self()); }

void GameTutorialManager::OnStart() {
  client::ClientService::Instance().ReplySetTriggerTutorialStateEvent.Add(this, &GameTutorialManager::OnSaveReply);
  data::Localization::Instance().LanguageChanged.Add(this, &GameTutorialManager::RefreshText);
}

void GameTutorialManager::RefreshText() {
  // Serves new steps and language changes alike; an empty key clears the text instead of being
  // looked up.
  SetProperty(tutorialText, tutorialTextKey.empty() ? std::string() : data::Localize(tutorialTextKey), "TuTorialText");
}

// Late, so that the pointer follows the camera without lag.
void GameTutorialManager::OnLateFrame() {
  if (tutorialModel && CurrentTutorialStep()) {
    // The target moves on the screen with the camera, so this is done on each frame. PointAt comes
    // first because the note is placed from the point that it stores.
    overlay.PointAt(tutorialModel->ScreenPoint(), tutorialSteps.front());
    ShowText(tutorialSteps.front());
  }
  if (!timer) return;
  timer->Update();
  if (timer->IsEnd()) ShowStep();
}

void GameTutorialManager::AchiveStage(GuideStageType type) {
  const auto stage = std::ranges::find(tutorialStateConfig, type, &TutorialGuideStage::tutorialStage);
  // A running stage is not interrupted; the request is simply dropped.
  if (CurrentTutorialStep() || stage == tutorialStateConfig.end()) return;
  const std::vector<TutorialGuideStep>& steps = stage->stepList;
  // Looks for the first saving step whose bit is not set and queues from just after the last saved
  // one. For steps A, B (saves), C, D (saves) with only B saved, C and D are queued. When all the
  // bits are set, nothing is queued.
  for (auto step = steps.begin(), resumeAt = step; step != steps.end(); ++step) {
    if (!step->savaFlag) continue;
    if (!IsSaved(step->tutorialFlag)) {
      currentTutorial = type;
      return tutorialSteps.assign(resumeAt, steps.end());
    }
    resumeAt = step + 1;
  }
}

void GameTutorialManager::AchiveStep(GuideStepType type) {
  if (!BringToHead(type)) return;
  BeginStep();
  ReportProgress(type);
}

bool GameTutorialManager::BringToHead(GuideStepType type) {
  const auto step = std::ranges::find(tutorialSteps, type, &TutorialGuideStep::guideStepType);
  if (step == tutorialSteps.end()) return false;
  if (step == tutorialSteps.begin()) return true;
  // With A, B and C queued, an event for C is ignored unless C has forceStep; then A and B are
  // dropped without saving their bits.
  if (!step->forceStep) return false;
  // Has to happen before the erase, since the old head names the text node to hide.
  overlay.Clear(tutorialSteps.front());
  tutorialModel = nullptr;
  awaitsModel = false;
  tutorialSteps.erase(tutorialSteps.begin(), step);
  return true;
}

void GameTutorialManager::BeginStep() {
  const TutorialGuideStep& step = tutorialSteps.front();
  if (!step.useDelayTime) return ShowStep();
  overlay.BlockTouches(step.ignoreTouch);
  timer = Timer(step.delayTime, true);
}

void GameTutorialManager::ShowStep() {
  // Reached directly or from the timer. The reset keeps OnLateFrame from calling this again on the
  // next frame, and touches are freed even if no step is left.
  timer.reset();
  overlay.BlockTouches(false);
  if (!CurrentTutorialStep()) return;
  const TutorialType kind = tutorialSteps.front().tutorialType;
  // A step whose target is missing stays at the head with the game still running, and its event
  // can present it again. A ModelPosition step must not pause, because the player has to reach the
  // target.
  if (!Present(tutorialSteps.front()) || kind == TutorialType::ModelPosition) return;
  SetGameRunning(false);
  // These kinds have nothing for the player to press, so they are left at once. The pause above
  // then lasts only if the step has disableGameState.
  if (kind == TutorialType::None || kind == TutorialType::DisplayObject) ContinueStep();
}

bool GameTutorialManager::Present(const TutorialGuideStep& step) {
  switch (step.tutorialType) {
    case TutorialType::Text:
      ShowText(step);
      return true;
    case TutorialType::Button: {
      const Ref<ITutorialButtonItem> button = buttonDic.GetOr(step.buttonType);
      if (!button) return false;
      button->ButtonClickCallBack = {this, &GameTutorialManager::Next};
      overlay.Highlight(*button, step);
      ShowText(step);
      return true;
    }
    case TutorialType::Image:
      SetProperty(imageTutorialName, step.imageName, "ImageTutorialName");
      overlay.ShowImage();
      return true;
    case TutorialType::DisplayObject:
      for (const auto& [object, defaultState] : displayObjectDic.GetOr(step.displayObjecType)) {
        // Restores the state that the object had when it registered, so one that was inactive then
        // is not forced into view.
        if (object) object->SetActive(defaultState);
      }
      return displayObjectDic.Contains(step.displayObjecType);
    case TutorialType::ModelPosition:
      tutorialModel = modelDic.GetOr(step.tutorialModelType);
      // A target that is not there yet is filled in later by PutModelToDic.
      awaitsModel = !tutorialModel;
      return tutorialModel != nullptr;
    case TutorialType::None:
      break;
  }
  return true;
}

void GameTutorialManager::ShowText(const TutorialGuideStep& step) {
  tutorialTextKey = step.textDesc;
  RefreshText();
  overlay.ShowText(step);
}

void GameTutorialManager::ContinueStep() {
  const TutorialGuideStep* step = CurrentTutorialStep();
  // Resumes before LeaveStep, which may at once present a following None step that pauses again;
  // the other way round, that pause would be undone.
  if (!step || !step->disableGameState) SetGameRunning(true);
  if (CurrentTutorialStep()) LeaveStep();
}

void GameTutorialManager::ContinueStep(GuideStepType type) {
  const TutorialGuideStep* step = CurrentTutorialStep();
  // Other kinds wait for their own way out, such as a button press. The game was never paused for
  // this kind, so it is not resumed here.
  if (!step || step->tutorialType != TutorialType::ModelPosition || step->guideStepType != type) return;
  LeaveStep();
  ReportProgress(type);
}

void GameTutorialManager::EndStage(GuideStageType type) {
  if (!CurrentTutorialStep() || currentTutorial != type) return;
  overlay.Clear(tutorialSteps.front());
  overlay.BlockTouches(false);
  // The bits of the dropped steps are not saved, so the stage can be queued again later.
  tutorialSteps.clear();
  tutorialModel = nullptr;
  awaitsModel = false;
  timer.reset();
  currentTutorial = GuideStageType::None;
  // The step that was cut short may have paused the level.
  SetGameRunning(true);
}

void GameTutorialManager::LeaveStep() {
  // A copy, because pop_front destroys the head while Clear and Save still need its data.
  const TutorialGuideStep step = tutorialSteps.front();
  tutorialSteps.pop_front();
  tutorialModel = nullptr;
  awaitsModel = false;
  timer.reset();
  overlay.Clear(step);
  if (step.savaFlag) Save(step.tutorialFlag);
  // A None step has no event of its own, so its predecessor starts it. This comes after Clear,
  // which would otherwise hide what the new step has just shown.
  if (CurrentTutorialStep() && tutorialSteps.front().guideStepType == GuideStepType::None) {
    AchiveStep(GuideStepType::None);
  }
}

// The server stores the word as it is sent, so it has to carry the bits of the saves that are still on their way.
void GameTutorialManager::Save(TutorialStorageFlag flag) {
  // With a confirmed word of 1, saving 2 and then 4 before a reply sends 3 and then 7; sending 5
  // the second time would lose the 2.
  unansweredFlags.push_back(ToNumber(flag));
  client::Server().SetTriggerTutorialState(
      std::accumulate(unansweredFlags.begin(), unansweredFlags.end(), tutorialFlag, std::bit_or()));
}

void GameTutorialManager::OnSaveReply(server::TutorialResult result, uint32_t word) {
  // Each reply is taken to answer the oldest save. A failed one leaves the confirmed word alone,
  // and its bit is no longer added to later words.
  if (!unansweredFlags.empty()) unansweredFlags.pop_front();
  if (result == server::TutorialResult::Success) tutorialFlag = word;
}

void GameTutorialManager::PutButtonToDic(ButtonConfig type, const Ref<ITutorialButtonItem>& item) {
  if (!buttonDic[type]) buttonDic[type] = item;
}

void GameTutorialManager::PutModelToDic(TutorialModelConfig type, const Ref<ITutorialModel>& item) {
  if (!modelDic[type]) modelDic[type] = item;
  // awaitsModel is set only for the head step and cleared wherever the head is removed, so a
  // current step exists here.
  if (awaitsModel && CurrentTutorialStep()->tutorialModelType == type) {
    awaitsModel = false;
    tutorialModel = modelDic[type];
  }
}

void GameTutorialManager::RegisterDisplayObject(DisplayObjectConfig type, SceneObject& viewNode) {
  if (!IsStillToBeRevealed(type)) return;
  std::erase_if(displayObjectDic[type], [](const auto& entry) { return !entry.displayObject; });
  // The state is recorded before the object is hidden; afterwards it would read as inactive and
  // the step would reveal nothing.
  displayObjectDic[type].push_back({viewNode, viewNode.Active()});
  viewNode.SetActive(false);
}

bool GameTutorialManager::IsStillToBeRevealed(DisplayObjectConfig type) const {
  for (const auto& [stage, steps] : tutorialStateConfig) {
    const auto revealing = std::ranges::find(steps, type, &TutorialGuideStep::displayObjecType);
    if (revealing == steps.end()) continue;
    // The first saving step at or after the reveal tells whether the player is past it. If the
    // third step reveals and the fifth saves, the object stays hidden until the fifth step's bit
    // is set. With no such save it is hidden each time, and a type that no stage reveals is not
    // hidden at all.
    const auto saving = std::ranges::find_if(revealing, steps.end(), &TutorialGuideStep::savaFlag);
    return saving == steps.end() || !IsSaved(saving->tutorialFlag);
  }
  return false;
}

const TutorialGuideStep* Tutorial::CurrentStep() {
  const auto manager = GameTutorialManager::Instance();
  return manager ? manager->CurrentTutorialStep() : nullptr;
}

void Tutorial::AchiveStep(GuideStepType step) {
  if (const auto manager = GameTutorialManager::Instance()) manager->AchiveStep(step);
}

void Tutorial::AchiveStep(GuideStageType stage, GuideStepType step) {
  // The stage is queued first so that the step can be found in it. If another stage is running,
  // the step is looked up in that one instead.
  if (const auto manager = GameTutorialManager::Instance()) manager->AchiveStage(stage);
  AchiveStep(step);
}

void Tutorial::ContinueStep(GuideStepType step) {
  if (const auto manager = GameTutorialManager::Instance()) manager->ContinueStep(step);
}

void Tutorial::EndStage(GuideStageType stage) {
  if (const auto manager = GameTutorialManager::Instance()) manager->EndStage(stage);
}

}  // namespace shell
