#pragma once

#include <optional>
#include <vector>

#include "dungeon/layout/room_template_type.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class NavSurface;
}
namespace data {
struct GameStorageMessage;
}

namespace dungeon {

class RoomTemplate;

/// What a level is made of. It builds the level's first floor, and then moves under the run manager to serve the rest.
class RoomContainer : public Component {
 public:
  using Templates = std::vector<Ref<RoomTemplate>>;

  /// A set of rooms that go together on one floor.
  struct ConfigData {
    static void Describe(Type<ConfigData>& type);

    Templates sourceTemplate, treasureTemplate, bossTemplate, businessMan, itemTeleporter, checkPoint, npcTemplate;
    Ref<RoomTemplate> safeRoomTemplate, bossCheckPoint;
    Ref<SceneObject> leftDoorTemplate, rightDoorTemplate, frontDoorTemplate;

    /// The positions of the normal templates drawn since all had been, now and as the floor began. It limits no draw.
    std::vector<int> removedIndex, cachedRemoveIndex;
  };

  /// What the choice of rooms needs to know of the floor.
  struct FloorRules {
    bool isLastFloor = false;
    /// Without a list, every normal room is allowed.
    std::optional<std::vector<int>> spawnLevels;
  };

  static void Describe(Type<RoomContainer>& type);

  const ConfigData& CurrentConfig() const { return configs.at(currentConfigIndex); }
  int CurrentConfigIndex() const { return currentConfigIndex; }
  void SetConfigWithIndex(int index) { currentConfigIndex = index; }
  void RandomConfig();
  void SetFloorRules(FloorRules value) { rules = std::move(value); }
  /// Throws when the configuration has no room of that kind.
  RoomTemplate& GetRandomRoom(RoomTemplateType type);

  /// Remembers the draws so far, and each template's rotation, as a floor begins.
  void SaveCurrentRemoveIndex();
  /// Writes `configsData` and `roomTemplateData`.
  void SerializeConfigTemplate(data::GameStorageMessage& message) const;
  /// Reads those and `configIndex`.
  void DeserializeConfigTemplate(const data::GameStorageMessage& message);
  void ClearData();

  Ref<RoomTemplate> startTemplate;
  std::vector<ConfigData> configs;
  Ref<SceneObject> horizontalCorridor, verticalCorridor;
  Ref<SceneObject> levelTeleporterTemplate, bossLevelTeleporter;
  std::vector<EnemySpawner::EnemyConfig> enemyConfig;
  std::vector<Ref<SceneObject>> npcConfig;
  std::string bgmAudioName;
  /// The parent of the current floor, and of all that lies about on it.
  Ref<SceneObject> dynamicGroup;

 private:
  void OnStart() override;
  RoomTemplate& GetNormalRandomRoom();

  Ref<NavSurface> navmesh;
  /// A test harness that builds floors in its own way.
  Ref<Component> tester;
  int currentConfigIndex = 0;
  FloorRules rules;
};

/// Builds each later floor of a level, in a scene that is otherwise empty.
class DummyRoomContainer : public Component {
 public:
  static void Describe(Type<DummyRoomContainer>& type);

 private:
  void OnStart() override;

  Ref<NavSurface> navmesh;
};

}  // namespace dungeon
