/*
 * Builds one node per row of the level table, marks which nodes the player may enter from the
 * current main level, and acts on the choice. OnStart reads the level from the dungeon run,
 * MakeNodes turns it into node states, and OnSelectItem moves the selection as nodes are clicked.
 * EnterLevel then either leaves the run or hands the selected node's scene to the dungeon run.
 * isLastLevel has to be set before the nodes are made, because it decides which of them are valid.
 */
#include "screens/run/map/level_view_model.h"

#include "data/config/game_data_set.h"
#include "data/models/level_item_model.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/render/camera.h"
#include "player/input/game_input.h"
#include "presentation/camera/camera_effect_controller.h"
#include "screens/run/hud/game_gui_instance.h"
#include "screens/run/pause/game_resume_view_model.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {
namespace {

constexpr int kLeaveNode = 0;
constexpr int kFirstLevel = 1;

/// The last of the table's levels.
int LastLevel() {
  // The search starts from the first level, so an empty table yields 1; ids 0, 1, 2 and 3 yield 3
  // in whatever order they come.
  int last = kFirstLevel;
  for (const auto& [id, row] : data::GameDataSet::Instance().levelDataDictionary) last = std::max(last, id);
  return last;
}

}  // namespace

REGISTER_TYPE(LevelViewModel, BindableBehaviour);

void LevelViewModel::Describe(Type<LevelViewModel>& type) {
  using T = LevelViewModel;
  DeclareSource(type);
  DeclareCommand<&T::EnterLevel, &T::CanEnterLevel>(type, "EnterLevel");
  type.Fields<&T::currentCamera>();
  type.Getters<&T::IsLastLevel, &T::CurrentPosition, &T::DisableContent, &T::LevelItemList, &T::SelectItem>();
  type.Getters<&T::TitleIconName, &T::TitleBgName, &T::SceneAssetName, &T::Description, &T::EnableDetail>();
  type.Getters<&T::ClearedLevel>();
}

std::string LevelViewModel::TitleIconName() const { return selectItem ? selectItem->TitleIconName() : ""; }
std::string LevelViewModel::TitleBgName() const { return selectItem ? selectItem->TitleBgName() : ""; }
std::string LevelViewModel::SceneAssetName() const { return selectItem ? selectItem->SceneAssetName() : ""; }
std::string LevelViewModel::Description() const { return selectItem ? selectItem->Description() : ""; }

bool LevelViewModel::ClearedLevel() const {
  // The leave node can carry the cleared flag as well, so its id is ruled out here.
  return selectItem && selectItem->HadCleared() && selectItem->NestData()->LevelID != kLeaveNode;
}

void LevelViewModel::OnStart() {
  dungeon::DungeonRoomManager& run = *dungeon::DungeonRoomManager::Instance();
  const int level = run.mainDungeonLevel;
  SetCurrentPosition(level);
  SetIsLastLevel(level == LastLevel());
  // The difficulty rises as the map opens, whichever node is picked afterwards.
  if (isLastLevel) ++run.currentDifficulty;
  MakeNodes(level);
  // At level 0 MakeNodes has selected the leave node, so the selection moves on to the list's
  // second entry. The index is a position in table order, not a level id.
  if (level == 0 && levelItemList.Count() > 1) OnSelectItem(levelItemList[1]);
  if (const auto input = player::GameInput::Existing()) input->SetEnableUIInput(true);
  if (const auto tutorial = shell::GameTutorialManager::Instance()) {
    tutorial->AchiveStage(shell::GuideStageType::MapScene);
    tutorial->AchiveStep(shell::GuideStepType::MapScene_Button_SelectLevel);
  }
}

void LevelViewModel::MakeNodes(int level) {
  for (const auto& [id, row] : data::GameDataSet::Instance().levelDataDictionary) {
    const auto node = std::make_shared<data::LevelItemModel>(row);
    const bool leave = id == kLeaveNode;
    node->SetHadCleared(leave ? level == 2 : level >= id);
    node->SetProtectState(leave ? level == 1 : level >= id);
    // Normally just the next level is open: at level 2 of 4 that is node 3, while node 4 turns
    // grey. At level 0 leaving is open too, and after the last level only node 1 and leaving are.
    const bool valid = isLastLevel ? (leave || id == kFirstLevel) : (id == level + 1 || (leave && level == 0));
    node->SetValidNode(valid);
    node->SetIsSelected(id == level);
    if (node->IsSelected()) selectItem = node;
    node->SetGrayState(!node->ProtectState() && !node->ValidNode() && !node->HadCleared());
    // The command holds its node weakly, so the callback does not keep the node alive, and a click
    // after the node has gone does nothing.
    const std::weak_ptr<data::LevelItemModel> weak = node;
    node->SetSelectCommand(MakeCommand(this, [this, weak] {
      if (const auto chosen = weak.lock()) OnSelectItem(chosen);
    }));
    levelItemList.Add(node);
  }
  NotifyPropertyChanged("levelItemList");
}

void LevelViewModel::OnSelectItem(const std::shared_ptr<data::LevelItemModel>& node) {
  // The level the run stands on cannot be picked, so a click on it keeps the present selection.
  if (!node || node->NestData()->LevelID == dungeon::DungeonRoomManager::Instance()->mainDungeonLevel) return;
  if (selectItem) selectItem->SetIsSelected(false);
  selectItem = node;
  node->SetIsSelected(true);
  currentPosition = node->NestData()->LevelID;
  // The title, scene, description and cleared state all derive from selectItem, so everything is
  // announced at once instead of the position alone.
  NotifyAllPropertiesChanged();
}

bool LevelViewModel::CanEnterLevel() const { return selectItem && selectItem->ValidNode(); }

void LevelViewModel::EnterLevel() {
  if (!CanEnterLevel()) return;
  // Leaving goes through the pause menu's exit with Yes already answered, and returns before the
  // map is taken down.
  if (selectItem->NestData()->LevelID == kLeaveNode) {
    return GameResumeViewModel::Instance()->OnExitGameCallback(shell::MessageBoxResult::Yes);
  }
  LeaveMap();
  dungeon::DungeonRoomManager& run = *dungeon::DungeonRoomManager::Instance();
  // The count goes back to 0 before the load call, so that the call already finds the run at its
  // beginning.
  if (isLastLevel) run.mainDungeonLevel = 0;
  run.LoadNextDungeonLevel(selectItem->SceneAssetName());
}

// Undoes the UI input that OnStart enabled and hands the picture from the map's camera back to
// those of the HUD and the game. Content is disabled as well, and a HUD or camera that is absent
// is skipped.
void LevelViewModel::LeaveMap() {
  Scenes::Unload(dungeon::DungeonRoomManager::Instance()->mapSceneName);
  if (const auto input = player::GameInput::Existing()) input->SetEnableUIInput(false);
  SetDisableContent(true);
  if (currentCamera) currentCamera->SetEnabled(false);
  if (const auto hud = GameGUIInstance::Existing()) {
    for (const Ref<Camera>& camera : {hud->mainUICamera, hud->topUICamera}) {
      if (camera) camera->SetEnabled(true);
    }
  }
  if (const auto cameras = presentation::CameraEffectController::Existing()) {
    if (const Ref<Camera> game = cameras->MainCamera()) game->SetEnabled(true);
  }
}

}  // namespace screens
