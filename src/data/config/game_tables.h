/*
 * Declares the tables of the game's configuration and the list of files that fill them.
 * DATA_TABLES is expanded several times with different macros: here for the `extern template`
 * declarations and the members of GameTables, and in the source file for the definitions and a
 * check. ForEachTable is a separate list, of file containers instead of tables, because one file
 * can fill several tables. Adding a table takes a line in DATA_TABLES and a line that indexes it;
 * a new file also needs its container in ForEachTable and an Index overload.
 */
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

/// Every table that GameTables holds, with the warning of a missing row where it is not the usual one. A kind of
/// table is compiled once, in game_tables.cpp, instead of in each of the many files that read a table; `SAME_KIND`
/// marks a second table of a kind that a `TABLE` above has brought in, which is not compiled a second time.
#define DATA_TABLES(TABLE, SAME_KIND)                                                                                \
  TABLE(std::string, AdvertisementItem, advertisementItemDictionary)                                                 \
  TABLE(AdCategory, AdvertisementItem, advertisementItemCategoryDictionary, "Invalid AdCategory {0}")                \
  TABLE(std::string, CurrencyItemData, currencyItemDataDictionary)                                                   \
  TABLE(std::string, HeartItemData, heartItemDataDictionary, "Invalid HeartItem ID {0}")                             \
  TABLE(std::string, FragmentItemData, fragmentItemDataDictionary)                                                   \
  TABLE(std::string, CollectWayItemData, collectWayItemDictionary)                                                   \
  TABLE(std::string, WeaponItemData, weaponItemDataDictionary)                                                       \
  TABLE(std::string, AttributeAffix, attributeAffixDataDictionary)                                                   \
  TABLE(std::string, CharacteristicAttribute, characteristicDataDictionary)                                          \
  TABLE(std::string, UpgradableAttributeData, weaponAttributeDataDictionary)                                         \
  TABLE(std::string, WeaponTemplateItemData, weaponTemplateDataDictionary)                                           \
  TABLE(std::string, WeaponUpgradeMaterial, weaponUpgradeMaterialDictionary)                                         \
  TABLE(std::string, EquipmentSuitConfigData, suitConfigDataDictionary)                                              \
  TABLE(std::string, SkillItemData, skillItemDataDictionary)                                                         \
  SAME_KIND(std::string, UpgradableAttributeData, skillAttributeDictionary)                                          \
  TABLE(std::string, TalentData, talentDataDictionary)                                                               \
  TABLE(std::string, CategoryViewInfoData, categoryViewInfoDictionary)                                               \
  TABLE(std::string, ShopItemData, shopDataDic)                                                                      \
  TABLE(std::string, BusinessmanItemData, businessmanItemDataDictionary)                                             \
  SAME_KIND(std::string, BusinessmanItemData, powerUpShopDictionary)                                                 \
  TABLE(std::string, InitialWeaponItemData, initialWeaponConfigDictionary)                                           \
  TABLE(std::string, SelectorItemData, initialWeaponSelectorDictionary)                                              \
  TABLE(int, PlayerLevelData, playerLevelDataDictionary, "Invalid level {0}")                                        \
  TABLE(int, InventoryCellData, inventoryCellDictionary)                                                             \
  TABLE(std::string, AttributeData, attributeDataDictionary)                                                         \
  TABLE(std::string, PowerUpItemData, powerUpDataDictionary)                                                         \
  TABLE(std::string, RuneItemData, runeDataDictionary)                                                               \
  TABLE(std::string, EnemyData, enemyDataDictionary, "Invalid enemy id {0}")                                         \
  TABLE(std::string, DropConfigData, dropConfigDictionary)                                                           \
  TABLE(std::string, DropSelectorData, selectorDictionary)                                                           \
  TABLE(std::string, DropPoolData, dropPoolDataDictionary)                                                           \
  TABLE(std::string, HandbookItemData, handbookDataDictionary)                                                       \
  TABLE(int, LevelData, levelDataDictionary, "Invalid levelID {0}")                                                  \
  TABLE(std::string, LevelDifficultyData, levelDifficultyDictionary)                                                 \
  TABLE(std::string, LevelClearRewardData, levelClearRewardDictionary)                                               \
  TABLE(WeaponQuality, LevelDifficultyData, weaponQualityConfig, "Invalid WeaponQuality {0}")                        \
  TABLE(std::string, LevelEndingData, levelEndingDataDictionary)                                                     \
  TABLE(std::string, ConditionData, ConditionDataDictionary)                                                         \
  TABLE(KPIType, KPIConfig, kpiConfigDictionary, "Invalid kpi type {0}")                                             \
  TABLE(std::string, RoomChallengeItemData, challengeDataDictionary, "Invalid challenge mission id {0}")             \
  TABLE(int, UnlockItemMissionData, unlockMissionDataDictionary, "Invalid mission id {0}")                           \
  TABLE(int, AchievementMissionData, achievementMissionDataDictionary, "Invalid mission id {0}")                     \
  TABLE(int, DailyMissionData, dailyMissionDataDictionary, "Invalid mission id {0}")                                 \
  TABLE(std::string, MissionRandomCategory, missionRandomCategoryDictionary, "Invalid mission id {0}")               \
  TABLE(std::string, DungeonEventItemData, eventDataDictionary, "Invalid dungeon event id {0}")                      \
  TABLE(std::string, EventSelectionItemData, eventSelectionDataDictionary, "Invalid dungeon event selection id {0}") \
  TABLE(std::string, EventRewardItemData, eventRewardDataDictionary, "Invalid dungeon event reward id {0}")          \
  TABLE(std::string, StelaItemData, stelaDataDictionary)                                                             \
  TABLE(std::string, StelaChapterItemData, stelaChapterDataDictionary)                                               \
  TABLE(std::string, DungeonNpcItemData, dungeonNpcDataDictionary)                                                   \
  SAME_KIND(std::string, ConditionData, dungeonNpcMissionDataDictionary)                                             \
  TABLE(std::string, CharacterItemData, characterDataDictionary)                                                     \
  TABLE(std::string, CharacterSkinData, characterSkinDataDictionary)                                                 \
  TABLE(GachaboxType, Gachabox, gachaboxDictionary, "Invalid GachaboxType {0}")

// Tells each including file not to instantiate the table's ordinary members itself, but to rely on
// the single definition in the source file. A TABLE line always gets both, as both are expanded
// from the same list.
#define DATA_DECLARE_TABLE(Key, Row, ...) extern template class Table<Key, Row>;
// A table marked SAME_KIND needs no declaration, since the one for the first table of its key and
// row covers the same class.
#define DATA_SKIP_TABLE(...)
// The first macro handles the TABLE lines and the second the SAME_KIND lines. The skill attributes
// are thus passed over, while the weapon attributes declare the class that both use. The helper
// macros are undefined afterwards, so that other files can define their own under the same names.
DATA_TABLES(DATA_DECLARE_TABLE, DATA_SKIP_TABLE)
#undef DATA_DECLARE_TABLE
#undef DATA_SKIP_TABLE

/// Calls `visit.operator()<Container>()` for each table, in the order of loading.
template <class Visit>
void ForEachTable(Visit visit) {
  // The fold over the comma operator makes the calls strictly one after another, from left to
  // right. If `visit` throws for one container, the exception leaves the function and the
  // containers after it are not visited.
  const auto visitAll = [&]<class... Container> { (visit.template operator()<Container>(), ...); };
  // The containers are passed as explicit template arguments, because the lambda has no parameters
  // to deduce them from. The `template` keyword is required, as the type of the lambda depends on
  // `Visit`. The preload step walks this same list to read files ahead, so a container added here
  // is both read ahead and indexed. Its place in the list sets when it is read, and no container
  // relies on an earlier one having been indexed.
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

// Turns a line of the list into a member, with the optional warning text as its initialiser. The
// line of the player levels becomes `Table<int, PlayerLevelData>
// playerLevelDataDictionary{"Invalid level {0}"};`, and a line without a text gets empty braces,
// which leave the table with its usual warning.
#define DATA_TABLE_MEMBER(Key, Row, name, ...) Table<Key, Row> name{__VA_ARGS__};
  // The same macro is given twice, since here both sorts of line count: tables of the same kind
  // share their compiled class but hold different rows, so each needs its own member.
  DATA_TABLES(DATA_TABLE_MEMBER, DATA_TABLE_MEMBER)
#undef DATA_TABLE_MEMBER

  std::shared_ptr<const HeartConfigItemData> heartConfig;
  // The talents from the characters' list only, though `talentDataDictionary` holds those of
  // weapons too. The pointers share ownership of the file, so they stay valid when the tables are
  // moved into GameDataSet.
  std::vector<std::shared_ptr<const TalentData>> characterTalentDataList;
  // The talent categories in the order of the file, for going through them; they have no table by
  // key.
  std::vector<std::shared_ptr<const TalentCategoryData>> talentCategoryList;
  // The highest Level among the rows of `playerLevelDataDictionary`, or 0 as long as no levels
  // have been indexed. It is a maximum and not a count: rows for levels 1, 2 and 5 give 5, and a
  // look-up of level 4 would still find nothing.
  int maxLevel = 0;
  /// The keys of the hints' texts, by tag.
  OrderedMap<std::string, std::vector<std::string>> hintDataDictionary;
};

}  // namespace data
