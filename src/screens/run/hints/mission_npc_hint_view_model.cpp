/*
 * Keeps the hints for the missions taken in a run and shows how much of each is left.
 * AddMissionHint builds a condition from the mission's row and wraps it in a hint, and the KPI
 * methods then move that condition's progress and tell the hint to redraw. The list keeps the
 * order on screen while the dictionary finds a hint by mission id, so both must hold the same
 * hints. Open missions go into the stored run with their progress and are rebuilt from their rows
 * when it is restored.
 */
#include "screens/run/hints/mission_npc_hint_view_model.h"

#include <algorithm>

#include "data/config/game_data_set.h"
#include "data/saves/game_storage_message.h"
#include "data/texts/localization.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/reflect/format.h"

namespace screens {

using data::KPIType;

namespace {

// Written and read under the same key; a changed key would no longer find the missions of runs
// already stored.
constexpr char kStorageKey[] = "MissionNpcHintViewModel";

/// The open missions in a stored run.
struct StorageData {
  struct StorageDataItem {
    static void Describe(Type<StorageDataItem>& type) {
      using T = StorageDataItem;
      type.Fields<&T::missionID, &T::missionTitle, &T::currentValue>();
    }

    std::string missionID;
    // Stored with the mission, so a restored hint shows this title and not the row's present one;
    // the condition itself is built anew from the row.
    std::string missionTitle;
    float currentValue = 0;
  };

  static void Describe(Type<StorageData>& type) { type.Fields<&StorageData::dataList>(); }

  std::vector<StorageDataItem> dataList;
};

// Null when the tables have no such mission, which lets Deserialize skip it.
std::shared_ptr<ConditionItemModel> ConditionOf(const std::string& missionID) {
  const auto row = data::GameDataSet::Instance().GetDungeonNpcMissionItemData(missionID);
  return row ? ConditionItemModel::FromRow(*row) : nullptr;
}

}  // namespace

REGISTER_TYPE(NpcMissionHintItemModel, BindableObject);

void NpcMissionHintItemModel::Describe(Type<NpcMissionHintItemModel>& type) {
  using T = NpcMissionHintItemModel;
  type.Getters<&T::MissionTitle, &T::ComplateMission, &T::ProgressDesc>();
}

// Turns progress into what is left, never below zero. For kills it counts up to the maximum: 3 of
// 10 shows 7, and 12 of 10 shows 0. Kinds other than the two here show no text.
std::string NpcMissionHintItemModel::ProgressDesc() const {
  if (!confitionModel) return {};
  const float progress = confitionModel->CurrentDoneProgress();
  switch (confitionModel->DataType()) {
    case KPIType::KillEnemy:
      return Format(data::Localize("MissionHint.KillLeft"),
                    Truncate(std::max(confitionModel->MaxProgress() - progress, 0.0f)));
    // For this kind the progress is the number of rooms still to explore.
    case KPIType::ExploreRoom:
      return Format(data::Localize("MissionHint.RoomsLeft"), Truncate(std::max(progress, 0.0f)));
    default:
      return {};
  }
}

REGISTER_TYPE(MissionNpcHintViewModel, BindableBehaviour);

void MissionNpcHintViewModel::Describe(Type<MissionNpcHintViewModel>& type) {
  using T = MissionNpcHintViewModel;
  DeclareSource(type);
  type.Getters<&T::HintList, &T::HaveMission>();
}

void MissionNpcHintViewModel::OnWake() {
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->RegisterSerializer(this);
}

// The manager is given this object's own pointer, so OnDestroy must take it back.
void MissionNpcHintViewModel::OnStart() { InGameKPIManager::Instance().RegisterContainer(this); }

void MissionNpcHintViewModel::OnDestroy() { InGameKPIManager::Instance().UnRegisterContainer(this); }

void MissionNpcHintViewModel::AddHint(std::shared_ptr<NpcMissionHintItemModel> hint) {
  // The dictionary takes its copy first, because the next line moves the pointer away. HaveMission
  // is not announced here; the callers do that, so a restore of many hints announces it once.
  hintDictionary.TryAdd(hint->MissionID(), hint);
  hintList.Add(std::move(hint));
}

std::shared_ptr<ConditionItemModel> MissionNpcHintViewModel::AddMissionHint(const std::string& missionID) {
  // A mission that is already open is not added twice: the caller gets the condition in use, with
  // its progress as it stands.
  if (const auto* hint = hintDictionary.Find(missionID)) return (*hint)->ConfitionModel();
  const auto row = data::GameDataSet::Instance().GetDungeonNpcMissionItemData(missionID);
  if (!row) return nullptr;
  auto condition = ConditionItemModel::FromRow(*row);
  AddHint(std::make_shared<NpcMissionHintItemModel>(condition, missionID, row->MissionName));
  NotifyPropertyChanged("HaveMission");
  return condition;
}

void MissionNpcHintViewModel::RemoveMissionHint(const std::string& missionID) {
  const auto* hint = hintDictionary.Find(missionID);
  if (missionID.empty() || !hint) return;
  // `hint` points into the dictionary, so the list must let go first; after the dictionary's
  // removal the pointer would dangle.
  hintList.Remove(*hint);
  hintDictionary.Remove(missionID);
  NotifyPropertyChanged("HaveMission");
}

void MissionNpcHintViewModel::ClearMissionHint() {
  hintList.Clear();
  hintDictionary.Clear();
}

// Where several hints share a type, the one that comes first in the list wins. Null when there is
// none.
std::shared_ptr<NpcMissionHintItemModel> MissionNpcHintViewModel::FirstOfType(KPIType type) const {
  for (const auto& hint : hintList) {
    if (hint->ConfitionModel()->DataType() == type) return hint;
  }
  return nullptr;
}

// Touches only the first hint of the type, unlike AddKPIData, which reaches all of them.
void MissionNpcHintViewModel::UpdateKPIData(int value, KPIType type) {
  if (const auto hint = FirstOfType(type)) {
    KPIApply::Update(*hint->ConfitionModel(), value);
    // The progress lives in the condition, so the hint has to announce the change itself for
    // ProgressDesc to be read again.
    hint->NotifyAllPropertiesChanged();
  }
}

void MissionNpcHintViewModel::UpdateKPIDataWithMax(int value, KPIType type) {
  if (const auto hint = FirstOfType(type)) {
    KPIApply::UpdateWithMax(*hint->ConfitionModel(), value);
    hint->NotifyAllPropertiesChanged();
  }
}

void MissionNpcHintViewModel::AddKPIData(int value, KPIType type) {
  // Walks a copy, so a listener that adds or removes a hint during the notification does not upset
  // the loop.
  for (const auto& hint : hintList.ToVector()) {
    if (hint->ConfitionModel()->DataType() != type) continue;
    KPIApply::Add(*hint->ConfitionModel(), value);
    hint->NotifyAllPropertiesChanged();
  }
}

void MissionNpcHintViewModel::Serialize(data::GameStorageMessage& storage) {
  if (hintDictionary.IsEmpty()) return;
  StorageData stored;
  // Written in list order, so the hints come back in the order in which they stood.
  for (const auto& hint : hintList) {
    stored.dataList.push_back({hint->MissionID(), hint->MissionTitle(), hint->ConfitionModel()->CurrentDoneProgress()});
  }
  storage.StoreShare(kStorageKey, stored);
}

// Each hint takes back its own progress, so that no other listener and no other hint of the type is touched.
void MissionNpcHintViewModel::Deserialize(const data::GameStorageMessage& storage) {
  const auto stored = storage.RestoreShare<StorageData>(kStorageKey, "The stored dweller missions are dropped");
  if (!stored) return;
  for (const StorageData::StorageDataItem& item : stored->dataList) {
    // A mission already open keeps its live progress; the stored one is ignored.
    if (hintDictionary.Contains(item.missionID)) continue;
    const auto condition = ConditionOf(item.missionID);
    if (!condition) continue;
    // Set before the hint joins the list, so that a binding never shows the mission at its
    // starting progress.
    condition->SetCurrentDoneProgress(item.currentValue);
    AddHint(std::make_shared<NpcMissionHintItemModel>(condition, item.missionID, item.missionTitle));
  }
  NotifyPropertyChanged("HaveMission");
}

}  // namespace screens
