/*
 * Tells the engine's type system which fields each analytics record has, and sends the record for
 * talent milestones. The providers walk these described fields to build an event's attributes, so
 * the lists below decide what is reported with it.
 */
#include "platform/analytics/events.h"

namespace platform::Analytic {

// Defines a record's Describe. The alias T keeps the member pointers short: DESCRIBE(KilledBoss,
// &T::BossID) calls type.Fields<&KilledBoss::BossID>(). The variadic part lets a list of several
// pointers, commas included, through as template arguments.
#define DESCRIBE(Record, ...)                         \
  void Record::Describe(engine::Type<Record>& type) { \
    using T = Record;                                 \
    type.Fields<__VA_ARGS__>();                       \
  }

// A field added to a struct needs an entry in its line here too. Renaming one without changing its
// entry stops the build, as these are real member pointers.
DESCRIBE(ComposeWeapon, &T::WeaponID, &T::Count)
DESCRIBE(UpgradeWeapon, &T::WeaponID, &T::Type, &T::Level)
DESCRIBE(UpgradeSkill, &T::SkillItemID, &T::Count, &T::currentLevel)
DESCRIBE(SkillEquipData, &T::SkillID)
DESCRIBE(SkillData, &T::SkillID, &T::Count)
DESCRIBE(PlayerCharacterData, &T::CharacterID, &T::Level)
DESCRIBE(TalentPositionData, &T::TalentPositionID, &T::Count)
DESCRIBE(PlayerLevel, &T::Level10Count, &T::Level30Count, &T::Level70Count, &T::Level110Count, &T::Level140Count)
DESCRIBE(PlayerTalent, &T::Level1Count, &T::Level10Count, &T::Level30Count, &T::Level70Count, &T::Level110Count,
         &T::Level140Count)

DESCRIBE(LevelData, &T::DungeonLevel, &T::BossCount, &T::EnemyCount, &T::FailCount, &T::DeadType, &T::ExitType,
         &T::AttackCount, &T::ShootCount, &T::TakeSkillCount, &T::EmptyShootCount, &T::CollectGold)
DESCRIBE(PassLevelData, &T::LevelDifficulty, &T::currentLevel, &T::Level)
DESCRIBE(TutorialData, &T::TutorialPosition)
DESCRIBE(KilledBoss, &T::BossID)
DESCRIBE(HurtData, &T::HurtType, &T::Value)
DESCRIBE(ReviveData, &T::Count)
DESCRIBE(DropData, &T::ItemID, &T::ItemType, &T::Count)
DESCRIBE(TeleportItem, &T::EnterCount, &T::TeleportCount, &T::TeleportItemCount)
DESCRIBE(TransportItemData, &T::Cost)
DESCRIBE(BuyBagData, &T::Count)
DESCRIBE(DungeonNpcata, &T::Count)
DESCRIBE(BuyDungeonNpcData, &T::Count)
DESCRIBE(ExitDungeonNpcata, &T::Count)
DESCRIBE(Normal_TeleportData, &T::Level)
DESCRIBE(Rarity_TeleportData, &T::Level)
DESCRIBE(Legend_TeleportData, &T::Level)

DESCRIBE(BuyGachaBox, &T::ID, &T::Count)
DESCRIBE(BuyPowerUpItemCost, &T::PowerUpItemID, &T::Cost)
DESCRIBE(RewardSoulData, &T::Type, &T::Count)
DESCRIBE(WatchVedioAD, &T::ItemID)
DESCRIBE(SwitchJoystic, &T::Type)

DESCRIBE(BuyItemEvent, &T::productName)
DESCRIBE(UsePowerUpItemEvent, &T::powerUpName)
DESCRIBE(LevelStartEvent, &T::levelName)
DESCRIBE(LevelSuccessEvent, &T::levelName, &T::levelStar)
DESCRIBE(LevelFirstSuccessEvent, &T::levelName, &T::levelStar, &T::taskCompleteNumber)
DESCRIBE(LevelFailEvent, &T::levelName)

void PlayerTalent::SendAnalyticsData(int usedTalentPoint) {
  using T = PlayerTalent;
  // Pairs each milestone with the counter that stands for it, so a new milestone needs a field,
  // its DESCRIBE entry and a row here.
  constexpr std::pair<int, int T::*> kMilestones[] = {{1, &T::Level1Count},     {10, &T::Level10Count},
                                                      {30, &T::Level30Count},   {70, &T::Level70Count},
                                                      {110, &T::Level110Count}, {140, &T::Level140Count}};
  for (const auto& [points, counter] : kMilestones) {
    // Only an exact hit counts: 30 points send a record, 31 send none. The milestones differ, so
    // one call sends at most one record.
    if (points != usedTalentPoint) continue;
    PlayerTalent record;
    // The record is new, so the other counters stay 0. At 70 points Level70Count is 1 and the
    // remaining five go out as zeroes.
    record.*counter = 1;
    SendAnalytics(record);
  }
}

}  // namespace platform::Analytic
