#pragma once

#include <cstdint>
#include <string>

#include "data/records/online_records.h"
#include "foundation/records/record.h"

namespace data {

/// The player's level and the experience toward the next.
class PlayerLevel : public Record<PlayerLevel> {
  MARKED_FIELD(0, int, Level);
  MARKED_FIELD(1, int, CurrentLevelExp);
  MARKED_FIELD(2, int, TotalExp);
  MARKED_FIELD(3, int, UsedTalentPoint);
};

/// The hearts that pay for runs. `FillTime` is when the current refill period began.
class HeartMessage : public Record<HeartMessage> {
  MARKED_FIELD(0, int, Amount);
  MARKED_FIELD(1, int, Capacity);
  MARKED_FIELD(2, DateTime, FillTime);
};

/// The instance ids to fall back on when an equipped id names no owned weapon.
struct SelectEquipmentConfig {
  static void Describe(Type<SelectEquipmentConfig>& type);

  int mainWeaponID = -1;
  int secondWeaponID = -1;
  int firearmWeaponID = -1;
  int headEquipmentID = -1;
  int backEquipmentID = -1;
  int stampEquipmentID = -1;
};

/// The player's account, purse and choices. `StorageData` is the stored run's JSON text, or empty.
class PlayerMessage : public Record<PlayerMessage> {
  MARKED_FIELD(0, std::string, UserID);
  MARKED_FIELD(1, std::string, Username);
  MARKED_FIELD(2, std::string, UserIcon);
  MARKED_FIELD(3, int64_t, Gold);
  MARKED_FIELD(4, int64_t, Diamond);
  MARKED_FIELD(5, int64_t, Soul);
  MARKED_FIELD(6, std::string, CurrentCharacter);
  MARKED_FIELD(7, int, MainWeaponID);
  MARKED_FIELD(8, int, SecondWeaponID);
  MARKED_FIELD(9, int, FirearmWeaponID);
  MARKED_FIELD(10, int, HeadEquipmentID);
  MARKED_FIELD(11, int, BackEquipmentID);
  MARKED_FIELD(12, int, StampEquipmentID);
  MARKED_FIELD(13, int, InventoryCellCount);
  MARKED_FIELD(14, int, SkillConfigID);
  MARKED_FIELD(15, uint32_t, TriggerTutorialState);
  MARKED_FIELD(16, int, BoughtWeaponCount);
  MARKED_FIELD(17, int, LevelIndex);
  MARKED_FIELD(18, std::string, StorageData);
  MARKED_FIELD(19, LadderTournamentGroup, LadderGroup);
  MARKED_FIELD(20, int64_t, LadderScore);
  MARKED_FIELD(21, std::string, CurrentCharacterSkin);
  MARKED_FIELD(22, DateTime, LastLogin);
  MARKED_FIELD(23, DateTime, LastFreeWeapon);
  MARKED_FIELD(24, DateTime, ShopFreeDate);
  MARKED_FIELD(25, SelectEquipmentConfig, BackUpEquipments);
  NESTED_RECORD(26, data::PlayerLevel, PlayerLevel);
  NESTED_RECORD(27, HeartMessage, Heart);
};

}  // namespace data
