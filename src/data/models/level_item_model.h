/*
 * Joins a read-only level row with the flags and the command that its owner sets from outside. The
 * class works out no flag from another, so the owner has to keep them consistent. The flag setters
 * go through SetProperty for the sake of bound views, while names, icons and texts are read from
 * the row on demand.
 */
#pragma once

#include "data/config/rows/level_rows.h"
#include "data/models/item_model.h"

namespace data {

/// A node of the floor map, which sets its flags and its command.
class LevelItemModel : public BindableObject {
 public:
  static void Describe(Type<LevelItemModel>& type);

  // The row must not be null, since the getters read through it.
  explicit LevelItemModel(std::shared_ptr<const LevelData> row) : nestData(std::move(row)) {}

  const std::shared_ptr<const LevelData>& NestData() const { return nestData; }
  const std::string& TitleIconName() const { return nestData->TitleIconName; }
  const std::string& TitleBgName() const { return nestData->BgIconName; }
  const std::string& SceneAssetName() const { return nestData->SceneName; }
  std::string ShowLevelName() const;
  // The cleared flag alone picks the text; the other flags have no say.
  const std::string& Description() const { return hadCleared ? nestData->ClearDescription : nestData->Description; }

  /// It can be entered next.
  bool ValidNode() const { return validNode; }
  void SetValidNode(bool value) { SetProperty(validNode, value); }
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value) { SetProperty(isSelected, value); }
  bool HadCleared() const { return hadCleared; }
  void SetHadCleared(bool value) { SetProperty(hadCleared, value); }
  /// It is shown as reached.
  bool ProtectState() const { return protectState; }
  void SetProtectState(bool value) { SetProperty(protectState, value); }
  bool GrayState() const { return grayState; }
  void SetGrayState(bool value) { SetProperty(grayState, value); }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  // Unlike the flags, the command is stored without a notification, so set it before a view binds
  // to the node.
  void SetSelectCommand(std::shared_ptr<ICommand> value) { selectCommand = std::move(value); }

 private:
  std::shared_ptr<const LevelData> nestData;
  bool isSelected = false;
  bool validNode = false;
  bool hadCleared = false;
  bool protectState = false;
  bool grayState = false;
  std::shared_ptr<ICommand> selectCommand;
};

}  // namespace data
