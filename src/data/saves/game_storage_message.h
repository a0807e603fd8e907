#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bodies/item_data.h"
#include "data/records/progress_records.h"
#include "foundation/binding/bindings/bit_array_slim.h"
#include "foundation/messages/message_body.h"
#include "foundation/serialization/json_extension.h"

// The dungeon's part of a stored run. Stored runs rely on the names of these members.
namespace data {

/// A drop that lies in a room.
struct DropElement {
  static void Describe(Type<DropElement>& type);

  Vec3 position{};
  Quat rotation = kNoRotation;
  ItemType itemType = ItemType::None;
  std::string itemID;
  int number = 0;
  int instanceID = 0;
  bool markInstanceID = false;
};

/// One room of the floor.
struct GameRoomStorageData {
  static void Describe(Type<GameRoomStorageData>& type);

  /// Shown on the map.
  bool visible = false;
  bool explored = false;
  bool enemyAllDeadFlag = false;
  /// Which of the room's elements are used up, in their order.
  BitArraySlim elementDeadFlag;
  std::vector<DropElement> dropData;
  /// The elements' own states as JSON texts, by their indices.
  OrderedMap<int, std::string> jsonStorage;
};

/// An enemy that was still alive.
struct EnemySpawnStorageData {
  static void Describe(Type<EnemySpawnStorageData>& type);

  std::string enemyType;
};

/// The order in which the variants of one room template were drawn.
struct GameRoomTemplateData {
  static void Describe(Type<GameRoomTemplateData>& type);

  std::vector<int> sequence;
  int templateIndex = 0;
  int configIndex = 0;
};

/// The room templates that have been taken out of one configuration's pool.
struct GameRoomConfigData {
  static void Describe(Type<GameRoomConfigData>& type);

  std::vector<int> removedRoomIndex;
};

enum class RandomResult { None, True, False };

/// What a chooser of dungeon NPCs keeps in its room's `jsonStorage`.
struct RandomItemStorageData {
  static void Describe(Type<RandomItemStorageData>& type);

  int offsetIndex = 0;
  RandomResult randomResult = RandomResult::None;
  /// Stands for a task that has not been accepted.
  MissionResult missionResult = MissionResult::InvalidMissionID;
  int missionIndexOffset = 0;
};

/// Enough to build the floor again and put the player back on it.
struct GameStorageMessage : MessageBody {
  static void Describe(Type<GameStorageMessage>& type);

  /// Keeps a serializer's share of the run in `generalContainer`.
  template <class T>
  void StoreShare(const std::string& key, const T& share) {
    generalContainer[key] = JsonExtension::ToJson(share);
  }
  /// The share kept under `key`. Nothing when there is none, or when it is malformed: then a warning begins with
  /// `dropped`, and the run goes on without it.
  template <class T>
  std::optional<T> RestoreShare(const std::string& key, std::string_view dropped) const {
    const std::string* text = generalContainer.Find(key);
    if (!text) return std::nullopt;
    try {
      return JsonExtension::FromJson<T>(*text);
    } catch (const JsonError& error) {
      Log::Warning("{0}: {1}", dropped, error.what());
      return std::nullopt;
    }
  }

  int mainDungeonLevel = 0;
  int subDungeonLevel = 0;
  int randomSeed = 0;
  /// The draws made before this floor was built.
  int randomOffset = 0;
  /// The draws made before the special rooms of this level were chosen.
  int roomTypeOffset = 0;
  int configIndex = 0;
  bool buildStartRoom = false;
  int difficulty = 0;

  /// The room that the player is in.
  int roomInstanceID = 0;
  /// -1 in a room without waves; the next wave when all of this one are dead.
  int enemyWaveIndex = 0;
  OrderedMap<int, EnemySpawnStorageData> enemyStorageData;
  OrderedMap<int, GameRoomStorageData> roomStorageData;
  bool isRuneLocked = false;

  Vec3 playerPosition{};
  Quat playerRotation = kNoRotation;
  float playerHp = 0;
  float playerEnergy = 0;
  int mainWeaponID = 0;
  int secondWeaponID = 0;
  int currentWeaponID = 0;
  int firearmID = 0;
  int maskID = 0;
  int stampID = 0;
  int cloakID = 0;
  int bulletCount = 0;
  bool isLockRevive = false;

  int npcControllerRandomOffsetIndex = 0;
  /// The companion's state as JSON text; empty without one.
  std::string robotStorageData;
  /// What the merchant offers.
  std::vector<ItemData> goodsItems;
  std::vector<GameRoomTemplateData> roomTemplateData;
  std::vector<std::optional<GameRoomConfigData>> configsData;
  /// The JSON texts of the run's serializers, by their class names.
  OrderedMap<std::string, std::string> generalContainer;
};

}  // namespace data
