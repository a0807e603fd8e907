#pragma once

#include <string>

#include "data/config/item_enums.h"
#include "platform/analytics/analytics_manager.h"

// A record's name and the names of its fields are what the analytics service sees, so they keep their spelling.
namespace platform::Analytic {

enum class HurtType { Boss, Enemy, Pitfall, Other };

/// How a level ended.
namespace DeadType {
inline constexpr char Boom[] = "Boom";
inline constexpr char Fire[] = "Fire";
inline constexpr char Spikeweed[] = "Spikeweed";
inline constexpr char Posion[] = "Posion";
inline constexpr char TownPortal[] = "TownPortal";
inline constexpr char Curse[] = "Curse";
inline constexpr char Quit[] = "Quit";
inline constexpr char Undefined[] = "Undefined";
}  // namespace DeadType

/// A weapon was forged.
struct ComposeWeapon {
  static void Describe(engine::Type<ComposeWeapon>& type);
  std::string WeaponID;
  int Count = 0;
};

/// A weapon or a piece of equipment has reached this level.
struct UpgradeWeapon {
  static void Describe(engine::Type<UpgradeWeapon>& type);
  std::string WeaponID;
  data::ItemType Type{};
  int Level = 0;
};

/// A skill has reached this level.
struct UpgradeSkill {
  static void Describe(engine::Type<UpgradeSkill>& type);
  std::string SkillItemID;
  int Count = 0;
  int currentLevel = 0;
};

/// A skill slot was filled, or cleared when the id is empty.
struct SkillEquipData {
  static void Describe(engine::Type<SkillEquipData>& type);
  std::string SkillID;
};

/// How often a skill was used.
struct SkillData {
  static void Describe(engine::Type<SkillData>& type);
  std::string SkillID;
  int Count = 0;
};

/// The player's best character.
struct PlayerCharacterData {
  static void Describe(engine::Type<PlayerCharacterData>& type);
  std::string CharacterID;
  int Level = 0;
};

/// A landmark of the talent tree was learnt.
struct TalentPositionData {
  static void Describe(engine::Type<TalentPositionData>& type);
  std::string TalentPositionID;
  int Count = 0;
};

/// Which milestone of levels was reached.
struct PlayerLevel {
  static void Describe(engine::Type<PlayerLevel>& type);
  int Level10Count = 0;
  int Level30Count = 0;
  int Level70Count = 0;
  int Level110Count = 0;
  int Level140Count = 0;
};

/// Which milestone of talent points was reached.
struct PlayerTalent {
  static void Describe(engine::Type<PlayerTalent>& type);
  /// Sends nothing between the milestones.
  static void SendAnalyticsData(int usedTalentPoint);
  int Level1Count = 0;
  int Level10Count = 0;
  int Level30Count = 0;
  int Level70Count = 0;
  int Level110Count = 0;
  int Level140Count = 0;
};

/// How a level went.
struct LevelData {
  static constexpr char EnterDungeon[] = "EnterDungeon";

  static void Describe(engine::Type<LevelData>& type);
  int DungeonLevel = 0;
  int BossCount = 0;
  int EnemyCount = 0;
  int FailCount = 0;
  std::string DeadType = "None";
  std::string ExitType = "None";
  int AttackCount = 0;
  int ShootCount = 0;
  int TakeSkillCount = 0;
  int EmptyShootCount = 0;
  int CollectGold = 0;
};

/// A difficulty was played to its end for the first time.
struct PassLevelData {
  static void Describe(engine::Type<PassLevelData>& type);
  std::string LevelDifficulty;
  int currentLevel = 0;
  int Level = 0;
};

/// A step of the tutorial was reached.
struct TutorialData {
  static void Describe(engine::Type<TutorialData>& type);
  std::string TutorialPosition;
};

/// A boss has died.
struct KilledBoss {
  static void Describe(engine::Type<KilledBoss>& type);
  std::string BossID;
};

/// The hero was hurt.
struct HurtData {
  static void Describe(engine::Type<HurtData>& type);
  Analytic::HurtType HurtType{};
  float Value = 0;
};

/// The hero was revived.
struct ReviveData {
  static void Describe(engine::Type<ReviveData>& type);
  int Count = 0;
};

/// Something was dropped.
struct DropData {
  static void Describe(engine::Type<DropData>& type);
  std::string ItemID;
  data::ItemType ItemType{};
  int Count = 0;
};

/// How the item teleporter was used.
struct TeleportItem {
  static void Describe(engine::Type<TeleportItem>& type);
  int EnterCount = 0;
  int TeleportCount = 0;
  int TeleportItemCount = 0;
};

/// Gold was paid to send items home.
struct TransportItemData {
  static void Describe(engine::Type<TransportItemData>& type);
  int Cost = 0;
};

/// A bag cell was bought.
struct BuyBagData {
  static void Describe(engine::Type<BuyBagData>& type);
  int Count = 0;
};

/// A dungeon event was begun.
struct DungeonNpcata {
  static void Describe(engine::Type<DungeonNpcata>& type);
  int Count = 0;
};

/// A dungeon dweller's task was bought.
struct BuyDungeonNpcData {
  static void Describe(engine::Type<BuyDungeonNpcData>& type);
  int Count = 0;
};

/// A dungeon event was left.
struct ExitDungeonNpcata {
  static void Describe(engine::Type<ExitDungeonNpcata>& type);
  int Count = 0;
};

/// A level's exit was taken, on the first difficulty.
struct Normal_TeleportData {
  static void Describe(engine::Type<Normal_TeleportData>& type);
  int Level = 0;
};

/// The same on the second.
struct Rarity_TeleportData {
  static void Describe(engine::Type<Rarity_TeleportData>& type);
  int Level = 0;
};

/// The same on the third.
struct Legend_TeleportData {
  static void Describe(engine::Type<Legend_TeleportData>& type);
  int Level = 0;
};

/// A gacha box was opened.
struct BuyGachaBox {
  static void Describe(engine::Type<BuyGachaBox>& type);
  std::string ID;
  int Count = 0;
};

/// Power-ups were bought before a run.
struct BuyPowerUpItemCost {
  static void Describe(engine::Type<BuyPowerUpItemCost>& type);
  std::string PowerUpItemID;
  int Cost = 0;
};

/// A mission paid soul.
struct RewardSoulData {
  static void Describe(engine::Type<RewardSoulData>& type);
  std::string Type;
  int Count = 0;
};

/// A request for a video has ended, in whatever way.
struct WatchVedioAD {
  static void Describe(engine::Type<WatchVedioAD>& type);
  std::string ItemID;
};

/// The fire button's switch was set: 1 is on.
struct SwitchJoystic {
  static void Describe(engine::Type<SwitchJoystic>& type);
  int Type = 0;
};

/// An item was bought.
struct BuyItemEvent {
  static void Describe(engine::Type<BuyItemEvent>& type);
  std::string productName;
};

/// A power-up was used.
struct UsePowerUpItemEvent {
  static void Describe(engine::Type<UsePowerUpItemEvent>& type);
  std::string powerUpName;
};

/// A level has begun.
struct LevelStartEvent {
  static void Describe(engine::Type<LevelStartEvent>& type);
  std::string levelName;
};

/// A level was won.
struct LevelSuccessEvent {
  static void Describe(engine::Type<LevelSuccessEvent>& type);
  std::string levelName;
  int levelStar = 0;
};

/// A level was won for the first time.
struct LevelFirstSuccessEvent {
  static void Describe(engine::Type<LevelFirstSuccessEvent>& type);
  std::string levelName;
  int levelStar = 0;
  int taskCompleteNumber = 0;
};

/// A level was lost.
struct LevelFailEvent {
  static void Describe(engine::Type<LevelFailEvent>& type);
  std::string levelName;
};

}  // namespace platform::Analytic
