#pragma once

#include <memory>
#include <string>

#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/bindable.h"

namespace engine {
class Camera;
}
namespace data {
class LevelItemModel;
}

namespace screens {

/// The floor map between the main levels of a run: one node per level, of which the player picks the next. Node 0
/// leaves the run. After the last level the run grows harder, and the first level or leaving is offered.
class LevelViewModel : public BindableBehaviour {
 public:
  using Nodes = ObservableList<std::shared_ptr<data::LevelItemModel>>;

  static void Describe(Type<LevelViewModel>& type);

  bool IsLastLevel() const { return isLastLevel; }
  void SetIsLastLevel(bool value) { SetProperty(isLastLevel, value); }
  int CurrentPosition() const { return currentPosition; }
  void SetCurrentPosition(int value) { SetProperty(currentPosition, value); }
  bool DisableContent() const { return disableContent; }
  void SetDisableContent(bool value) { SetProperty(disableContent, value); }
  const Nodes& LevelItemList() const { return levelItemList; }
  const std::shared_ptr<data::LevelItemModel>& SelectItem() const { return selectItem; }

  // The selected node's, blank without one.
  std::string TitleIconName() const;
  std::string TitleBgName() const;
  std::string SceneAssetName() const;
  std::string Description() const;
  bool EnableDetail() const { return selectItem != nullptr; }
  /// The selected node is a level that has been cleared.
  bool ClearedLevel() const;

  void OnSelectItem(const std::shared_ptr<data::LevelItemModel>& node);
  void EnterLevel();
  bool CanEnterLevel() const;

 private:
  void OnStart() override;
  void MakeNodes(int level);
  void LeaveMap();

  Ref<Camera> currentCamera;
  std::shared_ptr<data::LevelItemModel> selectItem;
  Nodes levelItemList;
  bool disableContent = false;
  int currentPosition = 0;
  bool isLastLevel = false;
};

}  // namespace screens
