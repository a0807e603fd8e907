#pragma once

#include <memory>
#include <string>

#include "dungeon/dungeon_serializer.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"
#include "screens/run/condition_item_model.h"
#include "screens/run/in_game_kpi_manager.h"

namespace screens {

/// A mission that a dweller of the floor has handed out, as the HUD lists it.
class NpcMissionHintItemModel : public BindableObject {
 public:
  static void Describe(Type<NpcMissionHintItemModel>& type);

  NpcMissionHintItemModel(std::shared_ptr<ConditionItemModel> condition, std::string missionID, std::string title)
      : confitionModel(std::move(condition)), missionID(std::move(missionID)), missionTitle(std::move(title)) {}

  const std::shared_ptr<ConditionItemModel>& ConfitionModel() const { return confitionModel; }
  const std::string& MissionID() const { return missionID; }
  const std::string& MissionTitle() const { return missionTitle; }
  bool ComplateMission() const { return confitionModel && confitionModel->IsDone(); }
  /// What is left to do, for kills and rooms; empty for other kinds.
  std::string ProgressDesc() const;

 private:
  std::shared_ptr<ConditionItemModel> confitionModel;
  std::string missionID;
  std::string missionTitle;
};

/// The open missions of the floor's dwellers, followed from the run's reports and kept in a stored run.
class MissionNpcHintViewModel : public BindableBehaviour,
                                public SceneSingleton<MissionNpcHintViewModel>,
                                public IKPIDataContainer,
                                public dungeon::IDungeonSerializer {
 public:
  static void Describe(Type<MissionNpcHintViewModel>& type);

  /// Hands out the condition of the mission, which is made and listed only the first time. Null for an unknown id.
  std::shared_ptr<ConditionItemModel> AddMissionHint(const std::string& missionID);
  void RemoveMissionHint(const std::string& missionID);
  /// When the run moves on to another floor.
  void ClearMissionHint();

  const auto& HintList() const { return hintList; }
  bool HaveMission() const { return hintList.Count() > 0; }

  void UpdateKPIData(int value, data::KPIType type) override;
  void UpdateKPIDataWithMax(int value, data::KPIType type) override;
  void AddKPIData(int value, data::KPIType type) override;

  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  void AddHint(std::shared_ptr<NpcMissionHintItemModel> hint);
  std::shared_ptr<NpcMissionHintItemModel> FirstOfType(data::KPIType type) const;

  OrderedMap<std::string, std::shared_ptr<NpcMissionHintItemModel>> hintDictionary;
  ObservableList<std::shared_ptr<NpcMissionHintItemModel>> hintList;
};

}  // namespace screens
