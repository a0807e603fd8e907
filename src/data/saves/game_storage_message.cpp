/*
 * Lists for the serializer the members that make up the dungeon's part of a stored run. The
 * message holds the rooms and each room its drops, so these descriptions nest as the data does.
 * RandomItemStorageData stands apart: no member here has its type, since it goes as JSON text into
 * a room's jsonStorage.
 */
#include "data/saves/game_storage_message.h"

namespace data {

REGISTER_TYPE(GameStorageMessage, MessageBody);

void DropElement::Describe(Type<DropElement>& type) {
  using T = DropElement;
  // A member missing from such a list is not stored, and comes back with its default from the
  // header.
  type.Fields<&T::position, &T::rotation, &T::itemType, &T::itemID, &T::number, &T::instanceID, &T::markInstanceID>();
}

void GameRoomStorageData::Describe(Type<GameRoomStorageData>& type) {
  using T = GameRoomStorageData;
  type.Fields<&T::visible, &T::explored, &T::enemyAllDeadFlag, &T::elementDeadFlag, &T::dropData, &T::jsonStorage>();
}

void EnemySpawnStorageData::Describe(Type<EnemySpawnStorageData>& type) {
  type.Fields<&EnemySpawnStorageData::enemyType>();
}

void GameRoomTemplateData::Describe(Type<GameRoomTemplateData>& type) {
  type.Fields<&GameRoomTemplateData::sequence, &GameRoomTemplateData::templateIndex,
              &GameRoomTemplateData::configIndex>();
}

void GameRoomConfigData::Describe(Type<GameRoomConfigData>& type) {
  type.Fields<&GameRoomConfigData::removedRoomIndex>();
}

void RandomItemStorageData::Describe(Type<RandomItemStorageData>& type) {
  using T = RandomItemStorageData;
  type.Fields<&T::offsetIndex, &T::randomResult, &T::missionResult, &T::missionIndexOffset>();
}

void GameStorageMessage::Describe(Type<GameStorageMessage>& type) {
  using T = GameStorageMessage;
  type.Fields<&T::mainDungeonLevel, &T::subDungeonLevel, &T::randomSeed, &T::randomOffset, &T::roomTypeOffset,
              &T::configIndex, &T::buildStartRoom, &T::difficulty, &T::roomInstanceID, &T::enemyWaveIndex,
              &T::enemyStorageData, &T::roomStorageData, &T::isRuneLocked, &T::playerPosition, &T::playerRotation,
              &T::playerHp, &T::playerEnergy, &T::mainWeaponID, &T::secondWeaponID, &T::currentWeaponID, &T::firearmID,
              &T::maskID, &T::stampID, &T::cloakID, &T::bulletCount, &T::isLockRevive,
              &T::npcControllerRandomOffsetIndex, &T::robotStorageData, &T::goodsItems, &T::roomTemplateData,
              &T::configsData, &T::generalContainer>();
  // A run whose text still says "roomPrefabData" fills roomTemplateData from it, so this line must
  // stay as long as such runs are to be read.
  type.FormerName<&T::roomTemplateData>("roomPrefabData");
}

}  // namespace data
