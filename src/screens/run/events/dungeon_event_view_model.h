#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/drop_rows.h"
#include "data/config/rows/encounter_rows.h"
#include "data/models/attributes/attribute_modifier.h"
#include "dungeon/dungeon_serializer.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/command.h"
#include "foundation/singletons.h"
#include "player/attributes/base_attribute.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace dungeon {
class DropController;
}

namespace screens {

class DungeonEventViewModel;

/// One choice of the event on show.
class DungeonEvenSelectionModel : public BindableObject {
 public:
  static void Describe(Type<DungeonEvenSelectionModel>& type);

  explicit DungeonEvenSelectionModel(std::shared_ptr<const data::EventSelectionItemData> row)
      : nestData(std::move(row)) {}

  const std::shared_ptr<const data::EventSelectionItemData>& NestData() const { return nestData; }
  const std::string& SelectionID() const { return nestData->ItemID; }
  const std::string& Description() const { return nestData->Description; }
  bool IsExitSelection() const { return nestData->Rewards.empty(); }
  bool ReachCondition() const { return reachCondition; }
  void SetReachCondition(bool value) { SetProperty(reachCondition, value); }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> command) { selectCommand = std::move(command); }

 private:
  std::shared_ptr<const data::EventSelectionItemData> nestData;
  bool reachCondition = false;
  std::shared_ptr<ICommand> selectCommand;
};

/// The dialog of a dungeon event: a small story with choices that cost and give. Currency is the server's to move;
/// drops, attributes, runes, equipment and buffs are applied here. The attribute changes last for the whole run.
class DungeonEventViewModel : public BindableBehaviour,
                              public SceneSingleton<DungeonEventViewModel>,
                              public data::IAttributeModifier,
                              public dungeon::IDungeonSerializer {
 public:
  static constexpr char BindName[] = "DungeonEventViewModel";

  static void Describe(Type<DungeonEventViewModel>& type);

  /// Draws an event that has not been shown since the bag was last filled, and opens its dialog. Its drops fall
  /// from `drop`, which may be null.
  void GenerateDungeonEvent(const Ref<dungeon::DropController>& drop);
  void OnSelectItem(const std::shared_ptr<DungeonEvenSelectionModel>& selection);
  void ViewAdCancelNegativeEvent(shell::MessageBoxResult result,
                                 const std::shared_ptr<DungeonEvenSelectionModel>& selection);
  bool VerifySelectionCondition(const DungeonEvenSelectionModel& selection) const;
  /// Whether the hero wears that mask, stamp or cloak.
  bool VerifyPlayerEquipment(const std::string& equipmentID) const;
  void UnEquipEquipment(const std::string& equipmentID) const;
  void CloseMessageBox();
  void UnitTest() { GenerateDungeonEvent(nullptr); }
  void OnExitMenu() { dropController = nullptr; }

  /// The row of the event on show, or of the last one shown.
  std::string EventID() const { return eventData ? eventData->ItemID : std::string(); }
  std::string Title() const { return eventData ? eventData->Title : std::string(); }
  std::string Description() const { return eventData ? eventData->Description : std::string(); }
  const auto& SelectionItemList() const { return selectionItemList; }
  const auto& AttributeDataItems() const { return attributeDataItems; }

  void Modify(data::IModifierController& attributes) override;
  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  void TakeSelection(const std::string& selectionID);
  void Instance_ReplyAchieveDungeonEvenRewardEvent(server::InventoryResult result, const std::string& selectionID);
  void ApplyReward(const data::EventRewardItemData& reward, std::vector<data::DropItemData>& drops);
  void AddAttribute(const std::string& key, float value);

  /// The buffs that rewards name, each known by its template's name.
  std::vector<Ref<SceneObject>> buffContainer;
  std::vector<player::ConfigurableAttributeData::DataItem> attributeDataItems;

  OrderedMap<std::string, Ref<SceneObject>> buffDictionary;
  std::vector<std::string> validEventContainer;
  std::shared_ptr<const data::DungeonEventItemData> eventData;
  ObservableList<std::shared_ptr<DungeonEvenSelectionModel>> selectionItemList;
  Ref<dungeon::DropController> dropController;
};

}  // namespace screens
