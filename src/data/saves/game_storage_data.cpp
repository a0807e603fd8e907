/*
 * Describes how a stored run is read and written as JSON, in the server's form and in the
 * device's. Both share one field list and differ only in the dungeon's part, a text of its own in
 * the first and an object in the second.
 */
#include "data/saves/game_storage_data.h"

#include "data/saves/documents.h"
#include "foundation/serialization/json_extension.h"

namespace data {
namespace {

/// The dungeon's part comes first in the text, so the bag's members cannot be inherited.
template <class T>
void DescribeStoredRun(Type<T>& type) {
  type.template Fields<&T::dungeonData, &T::soul, &T::gold, &T::currentLevelID, &T::weaponItems, &T::fragmentItems,
                       &T::skillItems, &T::powerUpItems, &T::version>();
  type.template AfterLoad<&T::DropNulls>();
}

}  // namespace

void StoredRunBag::DropNulls() {
  DropNullRecords(weaponItems);
  DropNullRecords(fragmentItems);
  DropNullRecords(skillItems);
  DropNullRecords(powerUpItems);
}

void ServerStorageData::Describe(Type<ServerStorageData>& type) { DescribeStoredRun(type); }

void GameStorageData::Describe(Type<GameStorageData>& type) { DescribeStoredRun(type); }

// The bag is taken over as it stands, version included, and only the dungeon's text needs parsing.
GameStorageData::GameStorageData(const ServerStorageData& received)
    : StoredRunBag(received),
      dungeonData(JsonExtension::FromJson<std::shared_ptr<GameStorageMessage>>(received.dungeonData)) {}

std::optional<GameStorageData> GameStorageData::Accept(std::string_view text) {
  try {
    auto run = JsonExtension::FromJson<GameStorageData>(text);
    // A text can parse and still hold no dungeon, so whoever gets a run from here may use
    // dungeonData without a test.
    if (run.version != Version::StorageVersion || !run.dungeonData) return std::nullopt;
    return run;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace data
