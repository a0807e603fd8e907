#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/item_records.h"
#include "data/saves/game_storage_message.h"

namespace data {

/// The run bag's part of a stored run.
struct StoredRunBag {
  void DropNulls();

  int64_t soul = 0;
  int64_t gold = 0;
  std::string currentLevelID;
  RecordMap<int, WeaponItem> weaponItems;
  RecordMap<int, FragmentItem> fragmentItems;
  RecordMap<int, SkillItem> skillItems;
  RecordMap<int, PowerUpItem> powerUpItems;
  /// Version::StorageVersion when it is written.
  std::string version;
};

/// A stored run as the game server sends it, with the dungeon's part as a JSON text of its own.
struct ServerStorageData : StoredRunBag {
  static void Describe(Type<ServerStorageData>& type);

  std::string dungeonData;
};

/// A stored run as this device keeps it, as JSON text in the player's `StorageData`.
struct GameStorageData : StoredRunBag {
  static void Describe(Type<GameStorageData>& type);
  /// Nothing when the text cannot be read, lacks the dungeon's part or is of another version.
  static std::optional<GameStorageData> Accept(std::string_view text);

  GameStorageData() = default;
  /// Throws JsonError when the dungeon's part cannot be read.
  explicit GameStorageData(const ServerStorageData& received);

  std::shared_ptr<GameStorageMessage> dungeonData;
};

}  // namespace data
