/*
 * Runs a room's challenge from drawing its missions to judging them, and carries it through a
 * stored run. Loading a room fills the list, opens the box and pauses the level until ExitCommand.
 * Ending the challenge marks each mission, drops a chest if all are met and clears the list after
 * a delay. Mission IDs and models sit in two parallel lists, which saving relies on.
 */
#include "screens/run/challenges/room_challenge_view_model.h"

#include "data/config/game_data_set.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/rooms/room_challenge_config_asset.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "foundation/binding/model/command.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"

namespace screens {

using shell::LevelStateMachine;

namespace {

// Serialize writes under this key and Deserialize reads under it, so changing it loses the
// challenge in runs already stored.
constexpr char kStorageKey[] = "RoomChallengeViewModel";
/// How long the outcome shows before the missions go.
constexpr float kOutcomeSeconds = 2;

/// The challenge in a stored run.
struct StorageData {
  struct Data {
    static void Describe(Type<Data>& type) { type.Fields<&Data::missionID, &Data::progress>(); }

    // Serialize fills this struct by position, so the ID has to stay ahead of the progress.
    std::string missionID;
    int progress = 0;
  };

  static void Describe(Type<StorageData>& type) { type.Fields<&StorageData::dataList>(); }

  std::vector<Data> dataList;
};

}  // namespace

REGISTER_TYPE(RoomChallengeViewModel, BindableBehaviour);

void RoomChallengeViewModel::Describe(Type<RoomChallengeViewModel>& type) {
  using T = RoomChallengeViewModel;
  DeclareSource(type);
  DeclareCommand<&T::ExitCommand>(type, "ExitCommand");
  type.Getters<&T::MissionItemList, &T::ContainsMission>();
}

void RoomChallengeViewModel::OnWake() {
  // Without a run there is nothing to register with, and the challenge is not stored.
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->RegisterSerializer(this);
}

void RoomChallengeViewModel::OnStart() { InGameKPIManager::Instance().RegisterContainer(this); }

void RoomChallengeViewModel::OnDestroy() { InGameKPIManager::Instance().UnRegisterContainer(this); }

std::shared_ptr<RoomChallengeModel> RoomChallengeViewModel::MakeModel(const std::string& missionID) {
  const auto row = data::GameDataSet::Instance().GetChallengeData(missionID);
  // Null for an ID with no row; both callers skip such a mission.
  return row ? std::make_shared<RoomChallengeModel>(*row) : nullptr;
}

void RoomChallengeViewModel::Append(const std::string& missionID, std::shared_ptr<RoomChallengeModel> model) {
  // Both lists grow here together, so the same index means the same mission in each.
  missionIDContainer.push_back(missionID);
  missionItemList.Add(std::move(model));
}

void RoomChallengeViewModel::LoadCurrentRoomChallengeMission(dungeon::RoomDataContainer& room) {
  // Returns before anything is cleared, so a room without a config or enemies leaves the present
  // missions alone.
  if (!room.challengeConfig || !room.enemyAsset) return;
  std::vector<std::string> drawn;
  room.challengeConfig->GenerateMissionConfig(drawn);
  missionItemList.Clear();
  missionIDContainer.clear();
  for (const std::string& missionID : drawn) {
    if (auto model = MakeModel(missionID)) Append(missionID, std::move(model));
  }
  NotifyPropertyChanged("ContainsMission");
  // If none of the drawn IDs has a row, the box stays closed and the level is not paused.
  if (!ContainsMission()) return;
  shell::MessageBoxManager::Instance()->Open(kBox);
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
}

int RoomChallengeViewModel::EndCurrentRoomChallenge() {
  if (!ContainsMission()) return kNoChallenge;
  int outcome = kAllMet;
  // Judged afresh: a mission whose counter never moved (no shot fired) has never been tested.
  for (const auto& mission : missionItemList) {
    if (mission->MeetsTarget()) {
      mission->SetIsDone(true);
    } else {
      mission->SetIsFail(true);
      // One miss decides the outcome, but the loop goes on so that the other missions are marked
      // as well.
      outcome = kMissed;
    }
  }
  // The models stay for two seconds to show the outcome, while the IDs go at once. A save within
  // that time therefore stores no challenge, since Serialize returns when there are no IDs.
  CallAfter(kOutcomeSeconds, [this] { ClearMissionList(); });
  missionIDContainer.clear();
  const auto run = dungeon::DungeonRoomManager::Existing();
  const auto room = run ? run->CurrentRoom() : nullptr;
  // The chest needs a place to stand; without a room or a point nothing drops, yet the outcome is
  // still returned.
  if (outcome == kAllMet && room && room->challengeBoxPoint) {
    dungeon::DropManager::Instance()->DropChallengeTreasureBox(room->challengeBoxPoint->Position());
  }
  return outcome;
}

void RoomChallengeViewModel::ClearMissionList() {
  missionItemList.Clear();
  NotifyPropertyChanged("ContainsMission");
}

void RoomChallengeViewModel::ExitCommand() {
  // Ends the pause that LoadCurrentRoomChallengeMission began.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
}

void RoomChallengeViewModel::Serialize(data::GameStorageMessage& storage) {
  if (missionIDContainer.empty()) return;
  StorageData stored;
  // Bounded by both lists, so only complete pairs of ID and model are stored.
  for (size_t i = 0; i < missionIDContainer.size() && i < static_cast<size_t>(missionItemList.Count()); ++i) {
    // Stored as a whole number, rounded up: 2.3 is saved, and later restored, as 3.
    const int progress = Ceil(missionItemList[static_cast<int>(i)]->CurrentDoneProgress());
    stored.dataList.push_back({missionIDContainer[i], progress});
  }
  storage.StoreShare(kStorageKey, stored);
}

void RoomChallengeViewModel::Deserialize(const data::GameStorageMessage& storage) {
  const auto stored = storage.RestoreShare<StorageData>(kStorageKey, "The stored room challenge is dropped");
  // With nothing to restore, the present list is kept.
  if (!stored) return;
  missionItemList.Clear();
  missionIDContainer.clear();
  for (const StorageData::Data& entry : stored->dataList) {
    auto model = MakeModel(entry.missionID);
    if (!model) continue;
    // The flags are not stored; setting the progress works them out again, before the model joins
    // the list. A stored 0 changes nothing and so tests nothing, which EndCurrentRoomChallenge
    // makes up for.
    model->SetCurrentDoneProgress(static_cast<float>(entry.progress));
    Append(entry.missionID, std::move(model));
  }
  NotifyPropertyChanged("ContainsMission");
}

}  // namespace screens
