#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_serializer.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"
#include "screens/run/challenges/room_challenge_model.h"
#include "screens/run/in_game_kpi_manager.h"

namespace dungeon {
class RoomDataContainer;
}

namespace screens {

/// The challenge of the room being fought: drawn when the room is first entered, shown in a box while the level waits,
/// followed through the fight, and rewarded with a chest when every mission is met.
class RoomChallengeViewModel : public BindableBehaviour,
                               public SceneSingleton<RoomChallengeViewModel>,
                               public EachTargetKPIContainer<RoomChallengeModel>,
                               public dungeon::IDungeonSerializer {
 public:
  static constexpr char kBox[] = "RoomChallengeMessageBox";
  enum Outcome { kNoChallenge = 0, kAllMet = 1, kMissed = 2 };

  static void Describe(Type<RoomChallengeViewModel>& type);

  /// For a room entered for the first time.
  void LoadCurrentRoomChallengeMission(dungeon::RoomDataContainer& room);
  /// When the room's last enemy has died. The outcome stays on show for a moment.
  int EndCurrentRoomChallenge();
  void ClearMissionList();
  void ExitCommand();

  const auto& MissionItemList() const { return missionItemList; }
  bool ContainsMission() const { return missionItemList.Count() > 0; }

  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Null for an id that the table lacks.
  static std::shared_ptr<RoomChallengeModel> MakeModel(const std::string& missionID);
  void Append(const std::string& missionID, std::shared_ptr<RoomChallengeModel> model);
  std::vector<std::shared_ptr<RoomChallengeModel>> KPITargets() const override { return missionItemList.ToVector(); }

  /// The challenge rows of the current room, in the order drawn; the models follow it.
  std::vector<std::string> missionIDContainer;
  ObservableList<std::shared_ptr<RoomChallengeModel>> missionItemList;
};

}  // namespace screens
