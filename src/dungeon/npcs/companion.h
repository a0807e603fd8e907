#pragma once

#include <memory>
#include <string>

#include "dungeon/dungeon_serializer.h"
#include "engine/core/object.h"

namespace data {
class RewardItemModel;
}

namespace player {
class PlayerController;
}

namespace dungeon {

/// A small ally that a dweller of the floor gives the hero, which follows him from room to room and is kept with a
/// stored run.
class ICompanion : public IDungeonSerializer {
 public:
  /// What a stored run keeps of it; its members are named in the stored text.
  struct StorageData {
    static void Describe(Type<StorageData>& type);

    std::string robotItemName;
    float remainHp = 0;
    std::string rewardItemModelJson = "null";
  };

  /// Before it starts: whom it follows, the name of its template, and what it grants an escort's end.
  virtual void InitRobot(const Ref<player::PlayerController>& target, std::string robotName,
                         std::shared_ptr<data::RewardItemModel> reward) = 0;
};

}  // namespace dungeon
