/*
 * Gives the game one place to look up configuration rows by key. Init fills the inherited tables
 * through GameTables::Load, and from then on the look-ups only read them. Each Get method passes
 * its key to one table, and several tables can share a row type or even the same rows, so the
 * method chosen decides which key is meant. VisitItemRow sits on top of these look-ups for callers
 * that know an item's kind only at run time.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/config/game_tables.h"
#include "engine/core/service.h"

namespace data {

/// The game's read-only configuration. Each look-up answers a shared pointer to the row, or null with a warning.
class GameDataSet : public Service<GameDataSet>, public GameTables {
 public:
  // Defined in the source file, so that the files including this header do not each generate the
  // construction and destruction of all the tables.
  GameDataSet();
  ~GameDataSet();

  /// Call before the first look-up. Loads once; after a failure, which throws, the next call tries again.
  void Init();

  // Reads a second index over the same rows as the look-up by id below, so both can answer the
  // same row.
  auto GetAdvertisementItemData(AdCategory category) const { return advertisementItemCategoryDictionary.Get(category); }
  auto GetAdvertisementItemData(std::string_view id) const { return advertisementItemDictionary.Get(id); }
  auto GetCurrencyItemData(std::string_view id) const { return currencyItemDataDictionary.Get(id); }
  auto GetHeartItemData(std::string_view id) const { return heartItemDataDictionary.Get(id); }
  auto GetFragmentItemData(std::string_view id) const { return fragmentItemDataDictionary.Get(id); }
  auto GetCollectWayItemData(std::string_view id) const { return collectWayItemDictionary.Get(id); }
  // Weapons, firearms and equipment are indexed into this one table, so an id of any of the three
  // is found here.
  auto GetWeaponItemData(std::string_view id) const { return weaponItemDataDictionary.Get(id); }
  auto GetAttributeAffixData(std::string_view id) const { return attributeAffixDataDictionary.Get(id); }
  // Has the same row type as GetSkillAttributeData but another table: an id of a skill's attribute
  // has to be looked up there.
  auto GetWeaponAttributeData(std::string_view id) const { return weaponAttributeDataDictionary.Get(id); }
  auto GetCharacteristicAttributeData(std::string_view id) const { return characteristicDataDictionary.Get(id); }
  auto GetWeaponTemplateData(std::string_view id) const { return weaponTemplateDataDictionary.Get(id); }
  auto GetWeaponSuitData(std::string_view id) const { return suitConfigDataDictionary.Get(id); }
  auto GetWeaponUpgradeMaterailData(std::string_view id) const { return weaponUpgradeMaterialDictionary.Get(id); }
  // The key is the row's Level field, not its position in the file. The highest one is kept in
  // `maxLevel`.
  auto GetPlayerLevelData(int level) const { return playerLevelDataDictionary.Get(level); }
  // Finds the talents of characters and of weapons alike; `characterTalentDataList` holds the
  // characters' alone.
  auto GetTalentData(std::string_view id) const { return talentDataDictionary.Get(id); }
  auto GetSkillItemData(std::string_view id) const { return skillItemDataDictionary.Get(id); }
  auto GetSkillAttributeData(std::string_view id) const { return skillAttributeDictionary.Get(id); }
  auto GetAttributeData(std::string_view id) const { return attributeDataDictionary.Get(id); }
  auto GetRuneData(std::string_view id) const { return runeDataDictionary.Get(id); }
  auto GetPowerUpData(std::string_view id) const { return powerUpDataDictionary.Get(id); }
  // The key is the cell count under which the file lists the row, and only an exact count is
  // found.
  auto GetInventoryCellData(int cellCount) const { return inventoryCellDictionary.Get(cellCount); }
  auto GetShopItemData(std::string_view id) const { return shopDataDic.Get(id); }
  auto GetBusinessmanItemData(std::string_view id) const { return businessmanItemDataDictionary.Get(id); }
  // The rows are of the merchant's type, yet they are kept in their own table, so
  // GetBusinessmanItemData does not search them.
  auto GetPowerUpShopItemData(std::string_view id) const { return powerUpShopDictionary.Get(id); }
  // The id is matched against the row's Name field.
  auto GetEnemyData(std::string_view id) const { return enemyDataDictionary.Get(id); }
  auto GetDropConfigData(std::string_view id) const { return dropConfigDictionary.Get(id); }
  auto GetDropSelectorData(std::string_view id) const { return selectorDictionary.Get(id); }
  auto GetDropPoolData(std::string_view id) const { return dropPoolDataDictionary.Get(id); }
  // Covers the equipment, weapon, stone, enemy and stela pages, which share one table and so one
  // set of ids.
  auto GetHandbookItemData(std::string_view id) const { return handbookDataDictionary.Get(id); }
  auto GetLevelData(int levelID) const { return levelDataDictionary.Get(levelID); }
  auto GetLevelDifficultyData(std::string_view id) const { return levelDifficultyDictionary.Get(id); }
  // Answers a level difficulty row, found by its WeaponQuality field instead of by its id.
  auto GetWeaponQualityConfigData(WeaponQuality quality) const { return weaponQualityConfig.Get(quality); }
  auto GetLevelClearRewardData(std::string_view id) const { return levelClearRewardDictionary.Get(id); }
  auto GetKPIConfig(KPIType type) const { return kpiConfigDictionary.Get(type); }
  auto GetChallengeData(std::string_view id) const { return challengeDataDictionary.Get(id); }
  auto GetEventData(std::string_view id) const { return eventDataDictionary.Get(id); }
  auto GetEventSelectionData(std::string_view id) const { return eventSelectionDataDictionary.Get(id); }
  auto GetEventRewardData(std::string_view id) const { return eventRewardDataDictionary.Get(id); }
  auto GetUnlockMissionData(int itemID) const { return unlockMissionDataDictionary.Get(itemID); }
  auto GetAchivementMissionData(int itemID) const { return achievementMissionDataDictionary.Get(itemID); }
  auto GetDailyMissionData(int itemID) const { return dailyMissionDataDictionary.Get(itemID); }
  auto GetMissionRandomCategoryData(std::string_view id) const { return missionRandomCategoryDictionary.Get(id); }
  auto GetInitialWeaponConfigData(std::string_view id) const { return initialWeaponConfigDictionary.Get(id); }
  auto GetInitialWeaponSelectorData(std::string_view id) const { return initialWeaponSelectorDictionary.Get(id); }
  auto GetStelaItemData(std::string_view id) const { return stelaDataDictionary.Get(id); }
  auto GetStelaChapterItemData(std::string_view id) const { return stelaChapterDataDictionary.Get(id); }
  // Ordinary, reward and effect characters share this table, so the caller need not know which
  // list an id came from.
  auto GetDungeonNpcItemData(std::string_view id) const { return dungeonNpcDataDictionary.Get(id); }
  // Searches only the missions of the dungeon characters. `ConditionDataDictionary` has rows of
  // the same type, but they come from the level file.
  auto GetDungeonNpcMissionItemData(std::string_view id) const { return dungeonNpcMissionDataDictionary.Get(id); }
  auto GetCharacterItemData(std::string_view id) const { return characterDataDictionary.Get(id); }
  auto GetCharacterSkinItemData(std::string_view id) const { return characterSkinDataDictionary.Get(id); }
  // Answers a box assembled while the tables were indexed, with its running weights already
  // summed, and not a row of the file.
  auto GetGachabox(GachaboxType type) const { return gachaboxDictionary.Get(type); }

  /// Shows `visit` the row of an item of a kind that a run hands out (currency, gear, a fragment, a skill, a power-up,
  /// a rune), which is null for an unknown id, and answers what it answers. For any other kind it answers the empty
  /// result.
  template <class Visit>
  auto VisitItemRow(ItemType type, std::string_view id, Visit visit) const {
    using Result = decltype(visit(GetRuneData(id)));
    // The return type is deduced, so `visit` has to answer one and the same type for every kind of
    // row. That type is taken from the call with a rune, and has to be void or constructible
    // without arguments for the default case.
    switch (type) {
      case ItemType::Currency:
        return visit(GetCurrencyItemData(id));
      // The three kinds share a case because their rows share a table. The table is not asked
      // whether the row found is of the kind that was passed.
      case ItemType::Weapon:
      case ItemType::Firearm:
      case ItemType::Equipment:
        return visit(GetWeaponItemData(id));
      case ItemType::Fragment:
        return visit(GetFragmentItemData(id));
      case ItemType::Skill:
        return visit(GetSkillItemData(id));
      case ItemType::PowerUp:
        return visit(GetPowerUpData(id));
      case ItemType::Rune:
        return visit(GetRuneData(id));
      // `visit` is not called here, so a caller can't tell this result from an empty one that
      // `visit` gave itself.
      default:
        return Result();
    }
  }

  /// A random hint; for a tag without hints, the text whose key is the tag.
  std::string GetHintText(std::string_view tag) const;
  WeaponQuality GetRandomComposeQuality() const { return WeaponQuality::Craft; }

 private:
  // Set only after a whole load has succeeded; it makes later calls of Init return at once.
  bool initialized = false;
};

}  // namespace data
