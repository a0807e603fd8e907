#pragma once

#include "data/config/gachabox.h"
#include "data/config/rows/attribute_rows.h"
#include "data/config/rows/drop_rows.h"
#include "data/config/rows/encounter_rows.h"
#include "data/config/rows/gift_rows.h"
#include "data/config/rows/handbook_rows.h"
#include "data/config/rows/hero_rows.h"
#include "data/config/rows/item_rows.h"
#include "data/config/rows/level_rows.h"
#include "data/config/rows/mission_rows.h"
#include "data/config/rows/shop_rows.h"
#include "data/config/rows/weapon_rows.h"
#include "data/config/table.h"

namespace data {

/// Every kind of table that GameTables holds. Their look-ups are compiled once, in game_tables.cpp, instead of in each
/// of the many files that read a table.
#define DATA_TABLE_KINDS(KIND)               \
  KIND(std::string, AdvertisementItem)       \
  KIND(AdCategory, AdvertisementItem)        \
  KIND(std::string, CurrencyItemData)        \
  KIND(std::string, HeartItemData)           \
  KIND(std::string, FragmentItemData)        \
  KIND(std::string, CollectWayItemData)      \
  KIND(std::string, WeaponItemData)          \
  KIND(std::string, AttributeAffix)          \
  KIND(std::string, CharacteristicAttribute) \
  KIND(std::string, UpgradableAttributeData) \
  KIND(std::string, WeaponTemplateItemData)  \
  KIND(std::string, WeaponUpgradeMaterial)   \
  KIND(std::string, EquipmentSuitConfigData) \
  KIND(std::string, SkillItemData)           \
  KIND(std::string, TalentData)              \
  KIND(std::string, CategoryViewInfoData)    \
  KIND(std::string, ShopItemData)            \
  KIND(std::string, BusinessmanItemData)     \
  KIND(std::string, InitialWeaponItemData)   \
  KIND(std::string, SelectorItemData)        \
  KIND(int, PlayerLevelData)                 \
  KIND(int, InventoryCellData)               \
  KIND(std::string, AttributeData)           \
  KIND(std::string, PowerUpItemData)         \
  KIND(std::string, RuneItemData)            \
  KIND(std::string, EnemyData)               \
  KIND(std::string, DropConfigData)          \
  KIND(std::string, DropSelectorData)        \
  KIND(std::string, DropPoolData)            \
  KIND(std::string, HandbookItemData)        \
  KIND(int, LevelData)                       \
  KIND(std::string, LevelDifficultyData)     \
  KIND(std::string, LevelClearRewardData)    \
  KIND(WeaponQuality, LevelDifficultyData)   \
  KIND(std::string, LevelEndingData)         \
  KIND(std::string, ConditionData)           \
  KIND(KPIType, KPIConfig)                   \
  KIND(std::string, RoomChallengeItemData)   \
  KIND(int, UnlockItemMissionData)           \
  KIND(int, AchievementMissionData)          \
  KIND(int, DailyMissionData)                \
  KIND(std::string, MissionRandomCategory)   \
  KIND(std::string, DungeonEventItemData)    \
  KIND(std::string, EventSelectionItemData)  \
  KIND(std::string, EventRewardItemData)     \
  KIND(std::string, StelaItemData)           \
  KIND(std::string, StelaChapterItemData)    \
  KIND(std::string, DungeonNpcItemData)      \
  KIND(std::string, CharacterItemData)       \
  KIND(std::string, CharacterSkinData)       \
  KIND(GachaboxType, Gachabox)

#define DATA_DECLARE_TABLE(Key, Row) extern template class Table<Key, Row>;
DATA_TABLE_KINDS(DATA_DECLARE_TABLE)
#undef DATA_DECLARE_TABLE

/// Calls `visit.operator()<Container>()` for each table, in the order of loading.
template <class Visit>
void ForEachTable(Visit visit) {
  const auto visitAll = [&]<class... Container> { (visit.template operator()<Container>(), ...); };
  visitAll.template
  operator()<AdvertisementContainer, CurrencyItemContainer, HeartItemContainer, FragmentItemContainer,
             WeaponItemContainer, PlayerLevelContainer, TalentDataContainer, SkillDataContainer, ShopDataContainer,
             AttributeDataContainer, RuneDataContainer, PowerUpDataContainer, EnemyDataContainer, DropDataContainer,
             HintDataContainer, HandbookDataContainer, LevelDataContainer, KPIContainer, RoomChallengeContainer,
             DungeonEventContainer, MissionDataContainer, InitialWeaponDataContainer, StelaDataContainer,
             DungeonNpcDataContainer, CharacterDataContainer, CharacterSkinDataContainer, GachaBoxDataContainer>();
}

/// The rows of every table, indexed. Read them through GameDataSet.
struct GameTables {
  /// Throws when a table is missing or malformed, or has a key twice.
  static GameTables Load();

  Table<std::string, AdvertisementItem> advertisementItemDictionary;
  Table<AdCategory, AdvertisementItem> advertisementItemCategoryDictionary{"Invalid AdCategory {0}"};
  Table<std::string, CurrencyItemData> currencyItemDataDictionary;
  std::shared_ptr<const HeartConfigItemData> heartConfig;
  Table<std::string, HeartItemData> heartItemDataDictionary{"Invalid HeartItem ID {0}"};
  Table<std::string, FragmentItemData> fragmentItemDataDictionary;
  Table<std::string, CollectWayItemData> collectWayItemDictionary;
  Table<std::string, WeaponItemData> weaponItemDataDictionary;
  Table<std::string, AttributeAffix> attributeAffixDataDictionary;
  Table<std::string, CharacteristicAttribute> characteristicDataDictionary;
  Table<std::string, UpgradableAttributeData> weaponAttributeDataDictionary;
  Table<std::string, WeaponTemplateItemData> weaponTemplateDataDictionary;
  Table<std::string, WeaponUpgradeMaterial> weaponUpgradeMaterialDictionary;
  Table<std::string, EquipmentSuitConfigData> suitConfigDataDictionary;
  Table<std::string, SkillItemData> skillItemDataDictionary;
  Table<std::string, UpgradableAttributeData> skillAttributeDictionary;
  Table<std::string, TalentData> talentDataDictionary;
  std::vector<std::shared_ptr<const TalentData>> characterTalentDataList;
  std::vector<std::shared_ptr<const TalentCategoryData>> talentCategoryList;
  Table<std::string, CategoryViewInfoData> categoryViewInfoDictionary;
  Table<std::string, ShopItemData> shopDataDic;
  Table<std::string, BusinessmanItemData> businessmanItemDataDictionary;
  Table<std::string, BusinessmanItemData> powerUpShopDictionary;
  Table<std::string, InitialWeaponItemData> initialWeaponConfigDictionary;
  Table<std::string, SelectorItemData> initialWeaponSelectorDictionary;
  int maxLevel = 0;
  Table<int, PlayerLevelData> playerLevelDataDictionary{"Invalid level {0}"};
  Table<int, InventoryCellData> inventoryCellDictionary;
  Table<std::string, AttributeData> attributeDataDictionary;
  Table<std::string, PowerUpItemData> powerUpDataDictionary;
  Table<std::string, RuneItemData> runeDataDictionary;
  Table<std::string, EnemyData> enemyDataDictionary{"Invalid enemy id {0}"};
  Table<std::string, DropConfigData> dropConfigDictionary;
  Table<std::string, DropSelectorData> selectorDictionary;
  Table<std::string, DropPoolData> dropPoolDataDictionary;
  /// The keys of the hints' texts, by tag.
  OrderedMap<std::string, std::vector<std::string>> hintDataDictionary;
  Table<std::string, HandbookItemData> handbookDataDictionary;
  Table<int, LevelData> levelDataDictionary{"Invalid levelID {0}"};
  Table<std::string, LevelDifficultyData> levelDifficultyDictionary;
  Table<std::string, LevelClearRewardData> levelClearRewardDictionary;
  Table<WeaponQuality, LevelDifficultyData> weaponQualityConfig{"Invalid WeaponQuality {0}"};
  Table<std::string, LevelEndingData> levelEndingDataDictionary;
  Table<std::string, ConditionData> ConditionDataDictionary;
  Table<KPIType, KPIConfig> kpiConfigDictionary{"Invalid kpi type {0}"};
  Table<std::string, RoomChallengeItemData> challengeDataDictionary{"Invalid challenge mission id {0}"};
  Table<int, UnlockItemMissionData> unlockMissionDataDictionary{"Invalid mission id {0}"};
  Table<int, AchievementMissionData> achievementMissionDataDictionary{"Invalid mission id {0}"};
  Table<int, DailyMissionData> dailyMissionDataDictionary{"Invalid mission id {0}"};
  Table<std::string, MissionRandomCategory> missionRandomCategoryDictionary{"Invalid mission id {0}"};
  Table<std::string, DungeonEventItemData> eventDataDictionary{"Invalid dungeon event id {0}"};
  Table<std::string, EventSelectionItemData> eventSelectionDataDictionary{"Invalid dungeon event selection id {0}"};
  Table<std::string, EventRewardItemData> eventRewardDataDictionary{"Invalid dungeon event reward id {0}"};
  Table<std::string, StelaItemData> stelaDataDictionary;
  Table<std::string, StelaChapterItemData> stelaChapterDataDictionary;
  Table<std::string, DungeonNpcItemData> dungeonNpcDataDictionary;
  Table<std::string, ConditionData> dungeonNpcMissionDataDictionary;
  Table<std::string, CharacterItemData> characterDataDictionary;
  Table<std::string, CharacterSkinData> characterSkinDataDictionary;
  Table<GachaboxType, Gachabox> gachaboxDictionary{"Invalid GachaboxType {0}"};
};

}  // namespace data
