/*
 * Turns the loaded configuration files into the keyed tables of GameTables. Load goes through the
 * container types of ForEachTable, Require reads each file or throws, and overload resolution
 * picks the Index function for that container. Most tables point at rows inside the file and share
 * its ownership, so a file lives as long as a row of it is in use; hints and boxes are copied out
 * instead. No Index function reads what another one filled, so the order of the files decides only
 * which fault is met first. The macros at the top compile the table templates here, once for each
 * kind.
 */
#include "data/config/game_tables.h"

#include "data/config/data_manager.h"

namespace data {

// Matches the `extern template` declaration in the header. Without this definition the other files
// would refer to members of Table that no file provides.
#define DATA_DEFINE_TABLE(Key, Row, ...) template class Table<Key, Row>;
// Swallows a SAME_KIND line, since a second explicit instantiation definition of the same class is
// not allowed in a program.
#define DATA_SKIP_TABLE(...)
DATA_TABLES(DATA_DEFINE_TABLE, DATA_SKIP_TABLE)

namespace {

// A list of types to ask at compile time, used below to check the SAME_KIND marks.
template <class... Defined>
struct DefinedTables {
  // Folds to true if `Kind` is exactly one of the listed types; key and row both have to match, as
  // both are part of the table's type.
  template <class Kind>
  static constexpr bool kHas = (std::is_same_v<Kind, Defined> || ...);
};

// Each TABLE line leaves a comma behind it, so the list ends in one; the `void` that follows the
// expansion fills that last place and matches no table.
#define DATA_LIST_TABLE(Key, Row, ...) Table<Key, Row>,
using Defined = DefinedTables<DATA_TABLES(DATA_LIST_TABLE, DATA_SKIP_TABLE) void>;
#undef DATA_LIST_TABLE

// A second table of a kind is compiled with the first, so there has to be a first.
#define DATA_CHECK_SAME_KIND(Key, Row, name, ...) \
  static_assert(Defined::kHas<Table<Key, Row>>, #name " is marked SAME_KIND, but no TABLE has its kind");
// The skill attributes, for example, pass because the weapon attributes are a TABLE with the same
// key and row. Were that line removed or its row type changed, the build would stop here with the
// name of the marked table, and not later at linking.
DATA_TABLES(DATA_SKIP_TABLE, DATA_CHECK_SAME_KIND)
#undef DATA_CHECK_SAME_KIND
#undef DATA_DEFINE_TABLE
#undef DATA_SKIP_TABLE

template <class Container>
using File = std::shared_ptr<const Container>;

// Indexes the same rows twice, by id and by category, so a category can lead to only one
// advertisement.
void Index(GameTables& tables, const File<AdvertisementContainer>& file) {
  tables.advertisementItemDictionary.Index(file, file->AdvertisementItems);
  tables.advertisementItemCategoryDictionary.Index(file, file->AdvertisementItems, &AdvertisementItem::Category,
                                                   "Category");
}

void Index(GameTables& tables, const File<CurrencyItemContainer>& file) {
  tables.currencyItemDataDictionary.Index(file, file->CurrencyItems);
}

void Index(GameTables& tables, const File<HeartItemContainer>& file) {
  // Has to come before `front()` below, which is undefined on an empty list.
  if (file->HeartConfigItems.empty())
    throw ConfigError(fmt::format("{0}: HeartConfigItems: has no configuration", file->kPath));
  tables.heartItemDataDictionary.Index(file, file->HeartItems);
  // The pointer aims at the first configuration but shares the ownership of the whole file, so the
  // row can't outlive its storage. Further configurations in the list are ignored.
  tables.heartConfig = {file, &file->HeartConfigItems.front()};
}

void Index(GameTables& tables, const File<FragmentItemContainer>& file) {
  tables.fragmentItemDataDictionary.Index(file, file->FragmentItems);
  tables.collectWayItemDictionary.Index(file, file->CollectWayItems);
}

void Index(GameTables& tables, const File<WeaponItemContainer>& file) {
  // Three lists go into one table, so an id has to be unique across weapons, firearms and
  // equipment, not just within its own list.
  tables.weaponItemDataDictionary.Index(file, file->WeaponItems);
  tables.weaponItemDataDictionary.Index(file, file->FirearmItems);
  tables.weaponItemDataDictionary.Index(file, file->EquipmentItems);
  tables.attributeAffixDataDictionary.Index(file, file->AttributeAffixItems);
  tables.characteristicDataDictionary.Index(file, file->CharacteristicItems);
  tables.weaponAttributeDataDictionary.Index(file, file->BaseAttributeItems);
  tables.weaponTemplateDataDictionary.Index(file, file->TemplateItems);
  tables.weaponUpgradeMaterialDictionary.Index(file, file->UpgradeMaterialItems);
  tables.suitConfigDataDictionary.Index(file, file->SuitItems);
}

void Index(GameTables& tables, const File<PlayerLevelContainer>& file) {
  // The count is the key of the file's own entry and not a field of the cell, hence Add instead of
  // Index. `cell` has to stay a reference: the address stored is that of the cell in the file, and
  // a copy would be gone after the loop.
  for (const auto& [count, cell] : file->InventoryCellItems) tables.inventoryCellDictionary.Add(count, {file, &cell});
  tables.playerLevelDataDictionary.Index(file, file->LevelItems, &PlayerLevelData::Level, "Level");
  // Levels 1, 2 and 3 give 3, whatever their order in the file. An empty list leaves the initial
  // 0.
  for (const PlayerLevelData& row : file->LevelItems) tables.maxLevel = std::max(tables.maxLevel, row.Level);
}

void Index(GameTables& tables, const File<TalentDataContainer>& file) {
  // The order of these three steps matters. The list of character talents is taken from the table
  // while it holds nothing else; taken after the weapon talents are added, it would contain those
  // as well.
  tables.talentDataDictionary.Index(file, file->CharacterItems);
  tables.characterTalentDataList = tables.talentDataDictionary.Values();
  tables.talentDataDictionary.Index(file, file->WeaponItems);
  // Keeps the categories in the order of the file, each pointer sharing the file's ownership.
  for (const TalentCategoryData& row : file->CategoryItems) tables.talentCategoryList.emplace_back(file, &row);
  tables.categoryViewInfoDictionary.Index(file, file->CategoryViewInfoItems);
}

void Index(GameTables& tables, const File<SkillDataContainer>& file) {
  tables.skillItemDataDictionary.Index(file, file->SkillItems);
  tables.skillAttributeDictionary.Index(file, file->BaseAttributeItems);
}

void Index(GameTables& tables, const File<ShopDataContainer>& file) {
  tables.shopDataDic.Index(file, file->ShopItems);
  tables.businessmanItemDataDictionary.Index(file, file->BusinessmanItems);
  tables.powerUpShopDictionary.Index(file, file->PowerUpShopItems);
}

void Index(GameTables& tables, const File<AttributeDataContainer>& file) {
  // These rows are keyed by AttributeID, so the field is named, and its name is passed along as
  // text.
  tables.attributeDataDictionary.Index(file, file->AttributeItems, &AttributeData::AttributeID, "AttributeID");
}

void Index(GameTables& tables, const File<RuneDataContainer>& file) {
  tables.runeDataDictionary.Index(file, file->RuneItems);
}

void Index(GameTables& tables, const File<PowerUpDataContainer>& file) {
  tables.powerUpDataDictionary.Index(file, file->PowerUpItems);
}

void Index(GameTables& tables, const File<EnemyDataContainer>& file) {
  // Enemies are keyed by Name, so renaming one in the data changes the key that look-ups have to
  // use.
  tables.enemyDataDictionary.Index(file, file->EnemyItems, &EnemyData::Name, "Name");
}

void Index(GameTables& tables, const File<DropDataContainer>& file) {
  tables.dropConfigDictionary.Index(file, file->ConfigItems);
  tables.selectorDictionary.Index(file, file->SelectorItems);
  tables.dropPoolDataDictionary.Index(file, file->PoolItems);
}

void Index(GameTables& tables, const File<HintDataContainer>& file) {
  // The first hint of a tag creates its list and later ones are appended, so a repeated tag is
  // expected here. Two rows with the tag `A` and the descriptions `x` and `y` give `A` the list
  // `x`, `y`. The strings are copied, so this table does not keep the file alive.
  for (const HintItemData& hint : file->HintItems) tables.hintDataDictionary[hint.Tag].push_back(hint.Description);
}

void Index(GameTables& tables, const File<HandbookDataContainer>& file) {
  // All five lists share one table, so an id may appear in only one of them.
  tables.handbookDataDictionary.Index(file, file->HandBookEquipmentItems);
  tables.handbookDataDictionary.Index(file, file->HandBookWeaponItems);
  tables.handbookDataDictionary.Index(file, file->HandBookStoneItems);
  tables.handbookDataDictionary.Index(file, file->HandBookEnemyItems);
  tables.handbookDataDictionary.Index(file, file->HandbookStelaItems);
}

void Index(GameTables& tables, const File<LevelDataContainer>& file) {
  tables.levelDataDictionary.Index(file, file->LevelItems, &LevelData::LevelID, "LevelID");
  tables.levelDifficultyDictionary.Index(file, file->LevelDifficultyItems);
  // A second index over the difficulty rows just indexed by id. It finds one row for a quality, so
  // two difficulties can't share one.
  tables.weaponQualityConfig.Index(file, file->LevelDifficultyItems, &LevelDifficultyData::WeaponQuality,
                                   "WeaponQuality");
  tables.levelClearRewardDictionary.Index(file, file->ClearRewardItems);
  tables.levelEndingDataDictionary.Index(file, file->LevelEndingItems);
  tables.ConditionDataDictionary.Index(file, file->ConditionItems, &ConditionData::MissionID, "MissionID");
}

void Index(GameTables& tables, const File<KPIContainer>& file) {
  tables.kpiConfigDictionary.Index(file, file->Configs, &KPIConfig::Type, "Type");
}

void Index(GameTables& tables, const File<RoomChallengeContainer>& file) {
  tables.challengeDataDictionary.Index(file, file->ChallengeItems);
}

void Index(GameTables& tables, const File<DungeonEventContainer>& file) {
  tables.eventDataDictionary.Index(file, file->EventItems);
  tables.eventSelectionDataDictionary.Index(file, file->SelectionItems);
  tables.eventRewardDataDictionary.Index(file, file->RewardItems);
}

void Index(GameTables& tables, const File<MissionDataContainer>& file) {
  tables.unlockMissionDataDictionary.Index(file, file->UnlockMissionItems, &UnlockItemMissionData::MissionID,
                                           "MissionID");
  // The key field is declared in the base of the mission rows, so achievements and daily missions
  // are indexed through the same member. They still have separate tables, and the same number may
  // occur in both.
  tables.achievementMissionDataDictionary.Index(file, file->AchievementMissionItems, &BaseMissionData::MissionID,
                                                "MissionID");
  tables.dailyMissionDataDictionary.Index(file, file->DailyMissionItems, &BaseMissionData::MissionID, "MissionID");
  tables.missionRandomCategoryDictionary.Index(file, file->DailyMissionCategory, &MissionRandomCategory::CategoryID,
                                               "CategoryID");
}

void Index(GameTables& tables, const File<InitialWeaponDataContainer>& file) {
  tables.initialWeaponConfigDictionary.Index(file, file->Configs);
  tables.initialWeaponSelectorDictionary.Index(file, file->SelectorItems);
}

void Index(GameTables& tables, const File<StelaDataContainer>& file) {
  tables.stelaDataDictionary.Index(file, file->StelaItems);
  tables.stelaChapterDataDictionary.Index(file, file->ChapterItems);
}

void Index(GameTables& tables, const File<DungeonNpcDataContainer>& file) {
  // The three lists of characters are merged under one set of ids, while their missions get a
  // table of their own.
  tables.dungeonNpcDataDictionary.Index(file, file->NpcItems);
  tables.dungeonNpcDataDictionary.Index(file, file->RewardNpcItems);
  tables.dungeonNpcDataDictionary.Index(file, file->EffectNpcItems);
  tables.dungeonNpcMissionDataDictionary.Index(file, file->MissionItems, &ConditionData::MissionID, "MissionID");
}

void Index(GameTables& tables, const File<CharacterDataContainer>& file) {
  tables.characterDataDictionary.Index(file, file->CharacterItems);
}

void Index(GameTables& tables, const File<CharacterSkinDataContainer>& file) {
  tables.characterSkinDataDictionary.Index(file, file->CharacterSkinItems);
}

void Index(GameTables& tables, const File<GachaBoxDataContainer>& file) {
  // Joins the parts of one box: its two entry lists and the configuration whose Type matches. If
  // several configurations have that type, the first is taken.
  const auto addBox = [&](GachaboxType type, const auto& entries, const auto& specialEntries) {
    const auto config = std::ranges::find(file->Configs, type, &GachaboxConfig::Type);
    // Has to be checked before `*config` is read below, as the end iterator must not be
    // dereferenced.
    if (config == file->Configs.end())
      throw ConfigError(fmt::format("{0}: Configs: has no box {1}", file->kPath, type));
    // The lists are copied because the file is const and the box writes running weights into its
    // entries. The box therefore owns all it needs and does not hold on to the file.
    tables.gachaboxDictionary.Add(type, std::make_shared<Gachabox>(entries, specialEntries, *config));
  };
  // Each type is paired by hand with its two lists, so a new type of box needs its own line here,
  // or look-ups of it find nothing.
  addBox(GachaboxType::Normal, file->Normal, file->SpecialNormal);
  addBox(GachaboxType::Middle, file->Middle, file->SpecialMiddle);
  addBox(GachaboxType::Advance, file->Advance, file->SpecialAdvance);
}

// Turns a null file into an exception, so the Index functions can use the file without checking
// it. The path comes from the container type, which keeps file and type from being mismatched.
template <class Container>
File<Container> Require() {
  const File<Container> file = DataManager::Instance().Load<Container>(Container::kPath);
  if (!file) throw ConfigError(fmt::format("Failed to load data {0}", Container::kPath));
  return file;
}

}  // namespace

// Fills a local object, so when a file throws midway, the tables filled so far are dropped and the
// caller gets none of them.
GameTables GameTables::Load() {
  GameTables tables;
  // The type of the file selects the Index overload. A container added to ForEachTable without an
  // overload of its own stops the build here.
  ForEachTable([&]<class Container> { Index(tables, Require<Container>()); });
  return tables;
}

}  // namespace data
