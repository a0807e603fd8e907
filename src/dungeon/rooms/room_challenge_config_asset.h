#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// The challenges that a fight may come with.
class RoomChallengeConfigAsset : public Asset {
 public:
  struct MissionPool {
    static void Describe(Type<MissionPool>& type);

    /// A number between the two is drawn, and its fraction dropped.
    Vec2 missionCount{};
    /// Left empty, all of the table's.
    std::vector<std::string> missionIDs;
  };

  static void Describe(Type<RoomChallengeConfigAsset>& type);

  /// Replaces the container's ids by a draw for the current level, without repeats.
  void GenerateMissionConfig(std::vector<std::string>& container) const;

 private:
  /// One for each level.
  std::vector<MissionPool> missionConfigs;
};

}  // namespace dungeon
