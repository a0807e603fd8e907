/*
 * Draws the challenge ids for a fight from the pool that belongs to the current level, or from the
 * whole challenge table when that pool names none.
 */
#include "dungeon/rooms/room_challenge_config_asset.h"

#include "data/config/game_data_set.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/core/random.h"

namespace dungeon {

REGISTER_TYPE(RoomChallengeConfigAsset, Asset);

void RoomChallengeConfigAsset::MissionPool::Describe(Type<MissionPool>& type) {
  type.Fields<&MissionPool::missionCount, &MissionPool::missionIDs>();
}

void RoomChallengeConfigAsset::Describe(Type<RoomChallengeConfigAsset>& type) {
  type.Fields<&RoomChallengeConfigAsset::missionConfigs>();
}

void RoomChallengeConfigAsset::GenerateMissionConfig(std::vector<std::string>& container) const {
  // With no pools at all the container keeps the ids it came with; the later returns leave it
  // empty.
  if (missionConfigs.empty()) return;
  container.clear();
  const int index = std::max(DungeonRoomManager::Instance()->mainDungeonLevel - 1, 0);
  if (index >= std::ssize(missionConfigs)) return;

  const MissionPool& pool = missionConfigs[index];
  const int count = Truncate(Random::Range(pool.missionCount.x, pool.missionCount.y));
  std::vector<std::string> candidates = pool.missionIDs;
  // A named list too short for the count gives no challenges at all: 2 ids for a count of 3 leave
  // the container empty.
  if (!candidates.empty() && std::ssize(candidates) < count) return;
  if (candidates.empty()) candidates = data::GameDataSet::Instance().challengeDataDictionary.Keys();
  while (std::ssize(container) < count && !candidates.empty()) {
    const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    container.push_back(*drawn);
    candidates.erase(drawn);
  }
}

}  // namespace dungeon
