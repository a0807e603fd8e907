#include "shell/tutorial/tutorial_room.h"

#include "data/texts/localization.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace shell {

REGISTER_TYPE(TutorialRoomDoorConditionManager, Component);

void TutorialRoomDoorConditionManager::RegisterConditionItem(ConditionConfig type,
                                                             const Ref<IConditionAction>& conditionItem) {
  if (std::ranges::count(conditionItems[type], conditionItem) == 0) conditionItems[type].push_back(conditionItem);
}

void TutorialRoomDoorConditionManager::AchiveCondition(ConditionConfig type) {
  for (const Ref<IConditionAction>& item : conditionItems.GetOr(type)) {
    if (item) item->AchiveConditionAction();
  }
}

namespace {

bool IsTutorialRun() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  return run && run->tutarialRoom;
}

bool IsPlayer(const Collider& other) { return other.Self().HasTag(Tag::Player); }

/// Bars the way until its condition is met, and says why to a player who walks into it.
class TutorialRoomDoorCondition : public Component, public IConditionAction {
 public:
  static void Describe(Type<TutorialRoomDoorCondition>& type) {
    type.Fields<&TutorialRoomDoorCondition::type, &TutorialRoomDoorCondition::hintMessage>();
  }

 private:
  void OnStart() override {
    if (!IsTutorialRun() || !GameTutorialManager::Instance()) return Self().SetActive(false);
    TutorialRoomDoorConditionManager::Instance()->RegisterConditionItem(type, this);
  }
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override {
    if (IsPlayer(other) && !hintMessage.empty()) ShowToast(data::Localize(hintMessage));
  }
  void AchiveConditionAction() override { Self().SetActive(false); }

  ConditionConfig type = ConditionConfig::None;
  /// The key of a text.
  std::string hintMessage;
};
REGISTER_TYPE(TutorialRoomDoorCondition, Component);

/// Starts a stage and reports an event when the player first walks in.
class NewTutorialTrigger : public Component {
 public:
  static void Describe(Type<NewTutorialTrigger>& type) {
    type.Fields<&NewTutorialTrigger::stageType, &NewTutorialTrigger::type, &NewTutorialTrigger::whileScreen>();
  }

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Stay; }
  void OnTriggerEnter(Collider& other) override { Fire(other); }
  // The hero is put down inside the first lesson's volume while the floor still loads. A step shown then would pause
  // the level before play begins, and play would never begin; so the volume waits for it.
  void OnTriggerStay(Collider& other) override { Fire(other); }
  void Fire(const Collider& other) {
    const auto play = GamePlayStateController::Existing();
    if (init || !IsPlayer(other) || (play && !play->InGamePlayState()) || !ScreenShown() || BoxShown()) return;
    init = true;
    Tutorial::AchiveStep(stageType, type);
  }

  // A lesson about a place waits until no menu covers it.
  bool ScreenShown() const {
    const auto screens = ScreenManagerEx::Existing();
    return whileScreen.empty() || !screens || screens->GetPeekStateName() == whileScreen;
  }

  // A lesson shades the screen above every box, and would keep the box from being answered until it moves on.
  static bool BoxShown() {
    const auto boxes = MessageBoxManager::Existing();
    return boxes && !boxes->CurrentOpenMSG().empty();
  }

  GuideStageType stageType = GuideStageType::None;
  GuideStepType type = GuideStepType::None;
  /// The screen that has to be on top, when it matters.
  std::string whileScreen;
  bool init = false;
};
REGISTER_TYPE(NewTutorialTrigger, Component);

/// Points at the exit once the player has chosen a rune.
class LevelTeleporterTutorialTrigger : public Component {
  static constexpr GuideStepType kStep = GuideStepType::Dungeon_Model_LevelTelepotor;

  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Stay; }
  void OnTriggerStay(Collider& other) override {
    const TutorialGuideStep* step = Tutorial::CurrentStep();
    if (init || !step || step->guideStepType != kStep || !IsPlayer(other) || !IsTutorialRun()) return;
    if (!dungeon::DungeonRoomManager::Instance()->tutorialRoomExitRuneShop) return;
    init = LevelStateMachine::Instance()->CurrentStateName() == LevelStateMachine::kNormalState;
    if (init) Tutorial::AchiveStep(kStep);
  }

  bool init = false;
};
REGISTER_TYPE(LevelTeleporterTutorialTrigger, Component);

}  // namespace
}  // namespace shell
