/*
 * Checks the game's data tables against each other, against the art and scene files and against
 * the starting save, and logs what does not fit. Run loads the tables and then calls the Check
 * methods, which pass their findings to Expect; it logs a fault under the current place and lets
 * the check go on. Sprites and files that cannot be found are gathered in the shared set missing
 * and logged together at the end. CheckSkillSources also needs the drop ids that NoteDrawnDrops
 * collects from the object trees, so the trees must have been walked by then.
 */
#include "table_check.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "check.h"
#include "data/config/attribute_type.h"
#include "data/config/config.h"
#include "data/config/data_manager.h"
#include "data/saves/documents.h"
#include "data/texts/text_catalog.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/reflect/format.h"
#include "engine/reflect/value.h"
#include "engine/system/files.h"
#include "engine/ui/sprites/sprite.h"

namespace check {

using namespace data;

namespace {

// The ViewBindingID of the top node in a hero's talent tree. CheckHeroes demands it of the node
// that InitTalentID names, and CheckTalent lets a node with it go without a parent.
constexpr char kRootTalent[] = "S1";
// Inventory cells are bought in blocks of this size, and CheckHeroes steps through the cell prices
// by it.
constexpr int kCellsPerPurchase = 5;
/// How far an enemy's column may stray from a difficulty's addition, for the rounding of tuned figures.
constexpr float kColumnMargin = 0.03f;

bool Lists(const std::vector<std::string>& ids, std::string_view id) { return std::ranges::count(ids, id) > 0; }

// Takes any entry type with a Weight. An empty list adds up to 0, so a caller that asks for more
// than 0 catches an empty list as well as one whose weights are all zero.
template <class Entry>
int TotalWeight(const std::vector<Entry>& entries) {
  int total = 0;
  for (const Entry& entry : entries) total += entry.Weight;
  return total;
}

// Gives the subfolder of templates in which CheckPiece looks for a model. Equipment is recognised
// by its class and goes by the name of its SubType; other pieces go by ItemType alone.
std::string ModelFolder(const WeaponItemData& piece) {
  if (const auto* equipment = dynamic_cast<const EquipmentItemData*>(&piece)) return EnumName(equipment->SubType);
  return piece.ItemType == ItemType::Firearm ? "Gun" : "Weapon";
}

// Finds the table that belongs to an item type and asks it for the id. LinkItem sends its typed
// references through here, so this switch decides which kinds of item a table may refer to.
bool HasItem(const GameTables& tables, ItemType type, const std::string& id) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Firearm:
    case ItemType::Equipment: {
      // The three kinds of gear share one table, so finding the id is not enough: a reference that
      // calls a firearm's id a Weapon fails because the row's own type differs.
      const auto piece = tables.weaponItemDataDictionary.GetOr(id);
      return piece && piece->ItemType == type;
    }
    // Both types read the same table and the row is not asked which of the two it is, so an
    // enemy's id also passes as a Boss.
    case ItemType::Enemy:
    case ItemType::Boss:
      return tables.enemyDataDictionary.Contains(id);
    // A reference of type None points at nothing and passes whatever its id, so rows may leave an
    // item reference unset.
    case ItemType::None:
      return true;
    case ItemType::Currency:
      return tables.currencyItemDataDictionary.Contains(id);
    case ItemType::Fragment:
      return tables.fragmentItemDataDictionary.Contains(id);
    case ItemType::WeaponTemplate:
      return tables.weaponTemplateDataDictionary.Contains(id);
    case ItemType::Attribute:
      return tables.attributeDataDictionary.Contains(id);
    case ItemType::Skill:
      return tables.skillItemDataDictionary.Contains(id);
    case ItemType::PowerUp:
      return tables.powerUpDataDictionary.Contains(id);
    case ItemType::Rune:
      return tables.runeDataDictionary.Contains(id);
    case ItemType::Stela:
      return tables.stelaDataDictionary.Contains(id);
    case ItemType::StelaChapter:
      return tables.stelaChapterDataDictionary.Contains(id);
    case ItemType::DungeonNpc:
      return tables.dungeonNpcDataDictionary.Contains(id);
    case ItemType::Character:
      return tables.characterDataDictionary.Contains(id);
    case ItemType::Advertisement:
      return tables.advertisementItemDictionary.Contains(id);
    case ItemType::Heart:
      return tables.heartItemDataDictionary.Contains(id);
    // A type without a case above counts as missing. A new item type therefore needs its case here
    // before tables can refer to it, and Buff, which has none, is turned away by CheckEncounters
    // before it gets this far.
    default:
      return false;
  }
}

/// The drop rows that something in play draws by its dropConfigID: the chests, their managers and the pots and crates
/// of the templates and scenes. Gathered from the trees, which are checked before the tables.
std::unordered_set<std::string>& DrawnDrops() {
  // A static inside the function is built on the first call, so the set is ready for whoever asks
  // first, whatever the order in which the file's static objects are set up.
  static std::unordered_set<std::string> drops;
  return drops;
}

// Looks at the components of one tree, those on inactive children included, and finds the field by
// its name through reflection, so no component class has to be known here. If dropConfigID were
// renamed in a component, its drops would quietly leave the set and CheckSkillSources could report
// skills that are in fact given out.
void NoteDrawnDrops(SceneObject& root, const std::string&) {
  for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
    const Value fields(Instance(component.Get()));
    if (!fields.FindMember("dropConfigID")) continue;
    const Value drops = fields.Get("dropConfigID");
    const auto note = [](const Value& id) {
      if (id.GetKind() == Value::Kind::Text) DrawnDrops().insert(id.As<std::string>());
    };
    // The field may hold one id or a list of them, depending on the component; both end up in the
    // same set, where a repeated id counts once.
    if (drops.GetKind() == Value::Kind::List) {
      std::ranges::for_each(drops.Items(), note);
    } else {
      note(drops);
    }
  }
}

// The table check works on a temporary TableCheck that is gone after the run, while the ids noted
// by the check below stay in the static set of DrawnDrops.
const Check kTables([] { TableCheck().Run(); });
const Check kDrawnDrops(NoteDrawnDrops);

// Searches the whole JSON tree, at any depth, for members named DataPreloadTask and collects their
// dataList arrays. The pointers lead into the given JSON, which must therefore outlive the
// collected lists.
void ListPreloads(const Json& json, std::vector<const Json*>& lists) {
  if (json.IsArray()) {
    for (const Json& item : json.AsArray()) ListPreloads(item, lists);
  }
  if (!json.IsObject()) return;
  for (const auto& [name, member] : json.AsObject()) {
    // A member with the right name but no object as its value yields null, and so does one without
    // a dataList; the search still goes on inside it.
    const Json* list = name == "DataPreloadTask" && member.IsObject() ? member.Find("dataList") : nullptr;
    if (list && list->IsArray()) lists.push_back(list);
    ListPreloads(member, lists);
  }
}

/// The start scene has the game read these tables from the baked bundles, so the check reads them there too.
void PreloadBundledTables() {
  // Keeps the parsed scene alive until the end of the function, since the lists only point into
  // it. Without a scene the lists stay empty and nothing is preloaded.
  const auto scene = Content::ReadJson("scenes/Start.json");
  std::vector<const Json*> lists;
  if (scene) ListPreloads(*scene, lists);
  for (const Json* list : lists) {
    for (const Json& item : list->AsArray()) {
      const std::string path = item.At("path").AsText();
      const std::string full = fmt::format("{0}/{1}", DataManager::BaseDirectory, path);
      // The format string above puts in a slash itself, so one is always found. Only the folder is
      // put in lower case while the file name keeps its own: a full path of A/B/Items leads to
      // AssetBundles/a/b/Items.json.
      const size_t slash = full.rfind('/');
      const std::string bundle = fmt::format("{0}/AssetBundles/{1}/{2}.json", Content::BakedDirectory(),
                                             Text::ToLower(full.substr(0, slash)), full.substr(slash + 1));
      const auto text = Files::Read(bundle);
      const TypeInfo* type = TypeInfo::Find(item.At("typeName").AsText());
      if (!text || !type) continue;
      // An exception from one table is logged with its bundle and the loop goes on, so that a
      // single bad file does not hide the faults of the others.
      try {
        DataManager::Instance().PreLoad(path, *type, *text);
      } catch (const std::exception& error) {
        Log::Error("{0}: {1}", bundle, error.what());
      }
    }
  }
}

}  // namespace

// The order matters at both ends. The bundled tables are preloaded before Init sets up the data
// set, and ReportMissingArt comes last because the checks before it are what fill missing.
void TableCheck::Run() {
  if (ChecksShippedContent()) PreloadBundledTables();
  GameDataSet::Instance().Init();
  CheckItems();
  CheckGear();
  CheckHeroes();
  CheckLevels();
  CheckDrops();
  CheckEncounters();
  CheckMissions();
  CheckShops();
  CheckNewPlayer();
  CheckSkillSources();
  ReportMissingArt();
}

void TableCheck::CheckItems() {
  Each("Attribute", tables.attributeDataDictionary, [&](const AttributeData& row) {
    // Compares the id with the list kept in code, so a misspelt attribute is caught here even when
    // other rows repeat the same spelling and link to it without trouble.
    Expect(std::ranges::count(AttributeType::kAll, row.AttributeID) > 0, "AttributeID", "it is no AttributeType");
    ExpectFormat("AttributeDesc", row.AttributeDesc);
    ExpectFormat("Formatter", row.Formatter);
  });
  Each("Currency", tables.currencyItemDataDictionary, [&](const CurrencyItemData& row) {
    LinkIfSet("Extra", row.Extra, tables.currencyItemDataDictionary);
    NeedSprite(row.IconName);
  });
  Each("Heart", tables.heartItemDataDictionary, [&](const HeartItemData& row) {
    LinkIfSet("Extra", row.Extra, tables.heartItemDataDictionary);
    NeedSprite(row.IconName);
  });
  Each("Fragment", tables.fragmentItemDataDictionary, [&](const FragmentItemData& row) {
    // Only a blueprint is composed into something, so the target of any other fragment is not
    // looked at.
    if (row.IsBlueprint) LinkItem("ComposeItemID", {row.ComposeItemType, row.ComposeItemID});
    LinkWays(row.Ways);
    NeedSprite(row.IconName);
  });
  Each("Way", tables.collectWayItemDictionary,
       [&](const CollectWayItemData& row) { Link("LevelID", row.LevelID, tables.levelDataDictionary); });
  Each("Rune", tables.runeDataDictionary, [&](const RuneItemData& row) {
    // A rune whose effect is an attribute must name one, so even an empty id is looked up. For the
    // other effects the id is optional, but once given it has to exist.
    if (row.RuneEffect == RuneEffect::Attribute || !row.AttributeID.empty())
      LinkAttribute("AttributeID", row.AttributeID);
    LinkAttribute("ExtraAttributeID", row.ExtraAttributeID);
    ExpectFormat("Description", row.Description);
    LinkWays(row.Ways);
    NeedSprite(row.IconName);
  });
  Each("Power-up", tables.powerUpDataDictionary, [&](const PowerUpItemData& row) {
    // Fields that only count under a certain type or flag are checked under that same condition,
    // here and for UnlockMission below, so that leftover values in other rows raise no fault.
    if (row.Type == PowerUpType::Attribute) LinkAttribute("AttributeName", row.AttributeName);
    if (row.NeedUnlock) Link("UnlockMission", row.UnlockMission, tables.unlockMissionDataDictionary);
    NeedSprite(row.IconName);
    NeedSprite(row.FlagIconName);
  });
}

void TableCheck::CheckGear() {
  Each("Gear", tables.weaponItemDataDictionary, [&](const WeaponItemData& row) { CheckPiece(row); });
  Each("Base attribute", tables.weaponAttributeDataDictionary, [&](const auto& row) { CheckAbility(row); });
  Each("Affix", tables.attributeAffixDataDictionary, [&](const AttributeAffix& row) {
    LinkAttribute("AttributeID", row.AttributeID);
    ExpectFormat("AffixDesc", row.AffixDesc);
  });
  Each("Characteristic", tables.characteristicDataDictionary, [&](const CharacteristicAttribute& row) {
    for (const CharacteristicValueData& value : row.ValueData) LinkAttribute("ValueData", value.AttributeID);
    LinkIfSet("UpgradeAttributeID", row.UpgradeAttributeID, tables.attributeDataDictionary);
    Expect(row.AttributeData.defaultValue.has_value(), "AttributeData", "it has no defaultValue");
    ExpectFormat("AttributeDesc", row.AttributeDesc);
    NeedSprite(row.IconName);
  });
  Each("Upgrade", tables.weaponUpgradeMaterialDictionary, [&](const WeaponUpgradeMaterial& row) {
    for (const MaterialConfigItem& material : row.Materials) LinkItem("Materials", {material.Type, material.ItemID});
  });
  Each("Suit", tables.suitConfigDataDictionary, [&](const EquipmentSuitConfigData& row) {
    LinkCharacteristic("AttributeID", row.AttributeID);
    for (const std::string& piece : row.SuitTemplate) LinkItem("SuitTemplate", {ItemType::Equipment, piece});
  });
  // The start refuses content without them, since a hero who has lost his own weapon would be left unarmed.
  place = WeaponItemContainer::kPath;
  // These ids come from Config and not from a row, which is why place was set by hand to the path
  // of the weapon table.
  for (const char* itemID : {Config::DefaultMainWeaponID, Config::DefaultSecondWeaponID})
    LinkItem("ItemID of a default weapon", {ItemType::Weapon, itemID});
  // The firearm is looked up apart from the two weapons because HasItem compares the type of the
  // row as well as its id.
  LinkItem("ItemID of a default weapon", {ItemType::Firearm, Config::DefaultFirearmID});
}

// Follows every reference of one piece of gear. Fields named with LinkIfSet may stay empty, while
// a piece of type Weapon must have a template and each level must have its material row.
void TableCheck::CheckPiece(const WeaponItemData& piece) {
  if (piece.ItemType == ItemType::Weapon)
    Link("WeaponTemplateID", piece.WeaponTemplateID, tables.weaponTemplateDataDictionary);
  if (const auto* equipment = dynamic_cast<const EquipmentItemData*>(&piece)) {
    LinkIfSet("RelateSuitID", equipment->RelateSuitID, tables.suitConfigDataDictionary);
  }
  LinkEach("AbilityID", piece.AbilityID, tables.weaponAttributeDataDictionary);
  if (!piece.CharacteristicID.empty()) LinkCharacteristic("CharacteristicID", piece.CharacteristicID);
  LinkIfSet("FragmentID", piece.FragmentID, tables.fragmentItemDataDictionary);
  LinkIfSet("MaterialID", piece.MaterialID, tables.fragmentItemDataDictionary);
  // Both ends count: a piece with InitLevel 1 and MaxLevel 3 has its materials looked up for
  // levels 1, 2 and 3. Every level is tried because the column may give each one a different row.
  for (int level = piece.InitLevel; level <= piece.MaxLevel; ++level) {
    Link("MaterialConfig", piece.MaterialConfig.GetValue(level), tables.weaponUpgradeMaterialDictionary);
  }
  LinkWays(piece.Ways);
  NeedSprite(piece.IconName);
  // A firearm whose asset is called X needs templates/Gun/X.json; a piece without an asset name is
  // passed over by NeedFile.
  NeedFile("templates/" + ModelFolder(piece), piece.WeaponAssetName);
}

// Serves the base attributes of gear and the attributes of skills alike, since both kinds of row
// can be read as UpgradableAttributeData.
void TableCheck::CheckAbility(const UpgradableAttributeData& ability) {
  LinkAttribute("AttributeID", ability.AttributeID);
  Expect(ability.AttributeData.defaultValue.has_value(), "AttributeData", "it has no defaultValue");
  // SourceFormater has to occur in the description letter for letter, as find makes no allowance
  // for case or spacing.
  Expect(ability.AttributeDesc.find(ability.SourceFormater) != std::string::npos, "SourceFormater",
         "it is not part of the description");
  ExpectFormat("AttributeDesc", ability.AttributeDesc);
  ExpectFormat("TargetFormater", ability.TargetFormater);
}

void TableCheck::CheckHeroes() {
  Each("Hero", tables.characterDataDictionary, [&](const CharacterItemData& row) {
    Link("SkillID", row.SkillID, tables.skillItemDataDictionary);
    const auto root = tables.talentDataDictionary.GetOr(row.InitTalentID);
    // The row is tested for null first, so a wrong id is reported and not dereferenced. It must
    // then belong to this hero and also sit at the root; any other node of the same tree is
    // refused.
    Expect(root && root->CharacterID == row.ItemID && root->ViewBindingID == kRootTalent, "InitTalentID",
           "it is not the root of this hero's tree");
    const auto isFreeSkin = [&](const auto& skin) {
      return skin->CharacterRef == row.ItemID && skin->UnlockType == CharacterSkinUnlockType::NoUnlock;
    };
    // Skins point to their hero and not the other way round, so the whole skin table is searched
    // for each hero until one free skin turns up.
    Expect(std::ranges::any_of(tables.characterSkinDataDictionary.Values(), isFreeSkin), "ItemID",
           "it has no free skin");
    NeedSprite(row.CharacterIcon);
    NeedSprite(row.PassiveSkillIcon);
    NeedFile("templates/Character", row.ModelAssetName);
    NeedFile("templates/Cloak", row.CloakAssetName);
  });
  Each("Skin", tables.characterSkinDataDictionary, [&](const CharacterSkinData& row) {
    Link("CharacterRef", row.CharacterRef, tables.characterDataDictionary);
    NeedSprite(row.CharacterSkinIcon);
    NeedFile("templates/Character", row.ModelAssetName);
    NeedFile("templates/Cloak", row.CloakAssetName);
  });
  Each("Skill", tables.skillItemDataDictionary, [&](const SkillItemData& row) { CheckSkill(row); });
  Each("Skill attribute", tables.skillAttributeDictionary, [&](const auto& row) { CheckAbility(row); });
  Each("Talent", tables.talentDataDictionary, [&](const TalentData& row) { CheckTalent(row); });
  Each("Weapon kind", tables.weaponTemplateDataDictionary,
       [&](const auto& row) { LinkEach("RewardColumn", row.RewardColumn, tables.talentDataDictionary); });

  // Counting through the level numbers finds gaps, which a walk over the existing rows could not:
  // if level 7 is missing, there is no row to stumble over.
  place = "PlayerLevelData";
  for (int level = 1; level <= tables.maxLevel; ++level) Link("LevelItems", level, tables.playerLevelDataDictionary);
  // Each step covers one purchase: at 5 the prices of cells 1 and 5 are compared, at 10 those of
  // cells 6 and 10. The cells between them are not looked at.
  for (int cells = kCellsPerPurchase; cells <= Config::MaxInventoryCellCount; cells += kCellsPerPurchase) {
    // The bag shows the price of the next cell, and the purchase is charged that of the last one.
    const auto shown = tables.inventoryCellDictionary.GetOr(cells - kCellsPerPurchase + 1);
    const auto charged = tables.inventoryCellDictionary.GetOr(cells);
    // A missing row and two differing prices lead to the same message; the null tests come first
    // so that the prices are read only when both rows exist.
    Expect(shown && charged && shown->CurrencyCount == charged->CurrencyCount, "InventoryCellItems",
           fmt::format("the cells up to {0} lack one price", cells));
  }
}

void TableCheck::CheckSkill(const SkillItemData& skill) {
  LinkEach("AbilityID", skill.AbilityID, tables.skillAttributeDictionary);
  LinkEach("ComposedAttributes", skill.ComposedAttributes, tables.skillAttributeDictionary);
  // Both ends count, so a skill that goes from level 1 to level 5 needs exactly five entries in
  // each of the two lists below; a longer list is a fault as much as a shorter one.
  const int levels = skill.MaxLevel - skill.InitLevel + 1;
  Expect(std::ssize(skill.CostCount) == levels, "CostCount", "it needs one entry for each level");
  Expect(std::ssize(skill.CurrencyCount) == levels, "CurrencyCount", "it needs one entry for each level");

  // Cuts the tag of each linked attribute out of a copy of the text and then looks for a leftover
  // bracket. With only Damage linked, "<Damage> for <Time>" becomes " for <Time>" and is reported.
  // A plain less-than sign in a description would be reported too, and attributes listed only in
  // ComposedAttributes do not count.
  std::string rest = skill.Description;
  for (const std::string& id : skill.AbilityID) {
    // An id without a row is passed over here because LinkEach has already looked it up above.
    if (const auto ability = tables.skillAttributeDictionary.GetOr(id))
      rest = Text::Replace(rest, "<" + ability->AttributeID + ">", "");
  }
  Expect(rest.find('<') == std::string::npos, "Description", "it names an attribute that the skill lacks");
  LinkWays(skill.Ways);
  NeedSprite(skill.IconName);
  NeedFile(skill.IsScriptable ? "assets/Skill" : "templates/Skill", skill.AssetName);
}

// Checks one node by itself, then its place in the tree and its links to its neighbours. Heroes'
// talents and those of weapon kinds both come through here.
void TableCheck::CheckTalent(const TalentData& talent) {
  // A weapon kind's tree belongs to no hero: it lists its talents itself, and is only shown.
  const bool isHeroTalent = !talent.CharacterID.empty();
  if (isHeroTalent) Link("CharacterID", talent.CharacterID, tables.characterDataDictionary);
  LinkItem("RewardItemID", {talent.RewardItemType, talent.RewardItemID});
  Expect(talent.RewardValue.defaultValue.has_value(), "RewardValue", "it has no defaultValue");
  // The two texts are joined and tried as one, so a fault in either is reported under Description.
  ExpectFormat("Description", talent.Description + talent.RewardValueFormater);
  NeedSprite(talent.IconName);

  // Both conditions must hold for the same category: one with the right id and another that lists
  // the reward do not make up for each other.
  const auto sumsReward = [&](const auto& category) {
    return category->ItemID == talent.CategotyID && Lists(category->AttributeIDs, talent.RewardItemID);
  };
  Expect(std::ranges::any_of(tables.talentCategoryList, sumsReward), "CategotyID", "no such category lists the reward");
  const auto isInSamePlace = [&](const auto& other) {
    return other->CharacterID == talent.CharacterID && other->ViewBindingID == talent.ViewBindingID;
  };
  // The node itself is normally among those counted, so one match is fine and a second means that
  // two nodes of a tree claim the same spot.
  Expect(std::ranges::count_if(tables.characterTalentDataList, isInSamePlace) <= 1, "ViewBindingID",
         "another node has it");

  // Points are charged and refunded by walking the links, which would count a node with two parents twice.
  const int parents = talent.ViewBindingID == kRootTalent ? 0 : 1;
  if (isHeroTalent) {
    Expect(std::ssize(talent.PreviousNodeID) == parents, "PreviousNodeID", "every node but the root has one parent");
  }
  // Tests the links in one direction; backLinks is the member of the other node that has to name
  // this one. If B lists A in PreviousNodeID, A must list B in NextNodeID. The two calls below
  // cover both directions, so a link entered on one side only is found from whichever node has it.
  const auto expectLinksBack = [&](std::string_view field, const std::vector<std::string>& ids, auto backLinks) {
    for (const std::string& id : ids) {
      const auto other = tables.talentDataDictionary.GetOr(id);
      // The null test guards the dereference after it. Comparing CharacterID also refuses links
      // into another hero's tree; two nodes that both belong to no hero count as equal.
      Expect(other && other->CharacterID == talent.CharacterID && Lists((*other).*backLinks, talent.ItemID), field,
             id + " does not link back");
    }
  };
  expectLinksBack("PreviousNodeID", talent.PreviousNodeID, &TalentData::NextNodeID);
  expectLinksBack("NextNodeID", talent.NextNodeID, &TalentData::PreviousNodeID);
}

void TableCheck::CheckLevels() {
  Each("Level", tables.levelDataDictionary, [&](const LevelData& row) {
    for (const std::string& sprite : {row.NodeIconName, row.BgIconName, row.TitleIconName}) NeedSprite(sprite);
    NeedFile("scenes", row.SceneName);
  });
  Each("Difficulty", tables.levelDifficultyDictionary, [&](const LevelDifficultyData& row) {
    // A difficulty may go without clear rewards only if its WeaponQuality lies above Legend.
    Expect(!row.ClearReward.empty() || row.WeaponQuality > WeaponQuality::Legend, "ClearReward", "it is empty");
    LinkEach("ClearReward", row.ClearReward, tables.levelClearRewardDictionary);
    if (row.NeedUnlock) Link("MissionID", row.MissionID, tables.unlockMissionDataDictionary);
  });
  Each("Clear reward", tables.levelClearRewardDictionary,
       [&](const auto& row) { LinkRewards("Rewards", row.Rewards); });
  Each("Ending", tables.levelEndingDataDictionary, [&](const LevelEndingData& row) {
    LinkEach("Mission", row.Mission, tables.ConditionDataDictionary);
    NeedSprite(row.Image);
  });
  Each("Enemy", tables.enemyDataDictionary, [&](const EnemyData& row) {
    LinkEach("DropConfigID", row.DropConfigID.valueList, tables.dropConfigDictionary);
    Link("DropConfigID", row.DropConfigID.defaultValue, tables.dropConfigDictionary);
    Expect(row.HP.defaultValue && row.Tenacity.defaultValue && row.AttackPoint.defaultValue,
           "HP, Tenacity, AttackPoint", "each needs a defaultValue");
    LinkEach("Locations", row.Locations, tables.collectWayItemDictionary);
    ExpectDifficultyColumns("HP", row.HP, &LevelDifficultyData::HPAddition);
    ExpectDifficultyColumns("AttackPoint", row.AttackPoint, &LevelDifficultyData::AttackAddition);
    NeedSprite(row.IntroIconName);
    NeedFile("templates/Enemy", row.PrefabName);
  });
  // Hints are lists of text keys under a tag and not rows with an id, so place is set by hand and
  // the keys are looked up in the text catalogue.
  for (const auto& [tag, keys] : tables.hintDataDictionary) {
    place = "Hints " + tag;
    LinkEach("Description", keys, TextCatalog::Instance().Texts());
  }
}

// The choice of descent shows each difficulty's additions, which the enemies' columns hold already: a column that
// strays from them tells the player a wrong figure. A boss lists the levels once for each difficulty.
void TableCheck::ExpectDifficultyColumns(std::string_view field, const ListDataColumn<int>& column,
                                         float LevelDifficultyData::*addition) const {
  // Derives the number of columns from the highest EnemyDataIndex: indices 0, 1 and 2 make three.
  // Several difficulties may share an index without changing the result.
  int difficulties = 0;
  for (const auto& difficulty : tables.levelDifficultyDictionary.Values())
    difficulties = std::max(difficulties, difficulty->EnemyDataIndex + 1);
  const std::vector<int>& values = column.valueList;
  const size_t columns = static_cast<size_t>(difficulties);
  // Only a list that divides evenly among the difficulties can be read as columns; others are left
  // alone. Testing for fewer than two columns first also keeps the remainder from dividing by zero
  // when there are no difficulties. An empty list gets through but has no levels to compare.
  if (columns < 2 || values.size() % columns != 0) return;
  const size_t levels = values.size() / columns;
  for (const auto& difficulty : tables.levelDifficultyDictionary.Values()) {
    // Index 0 is the base column against which the others are measured, so it has nothing to be
    // compared with.
    if (difficulty->EnemyDataIndex == 0) continue;
    for (size_t level = 0; level < levels; ++level) {
      // The values of one difficulty lie together, level after level. With three difficulties and
      // six values there are two levels, so index 2 at level 1 reads values[5] and is compared
      // with values[1].
      const int value = values[static_cast<size_t>(difficulty->EnemyDataIndex) * levels + level];
      const float expected = static_cast<float>(values[level]) * (1 + (*difficulty).*addition);
      // Allows 3 percent of the expected figure but never less than 1, as small whole numbers
      // could not meet the percentage. A base of 200 with an addition of 0.5 makes 300, where 295
      // passes and 312 does not; a base of 10 makes 15, where 14 and 16 still pass.
      Expect(std::abs(static_cast<float>(value) - expected) <= std::max(1.0f, kColumnMargin * expected), field,
             fmt::format("{0} has {1} where its addition of {2:+.0f}% makes about {3:.0f}", difficulty->ItemID, value,
                         (*difficulty).*addition * 100, expected));
    }
  }
}

// Follows a drop down its chain: the drop names selectors, a selector gives either a fixed item or
// a pool, and the pool holds the weighted items.
void TableCheck::CheckDrops() {
  Each("Drop", tables.dropConfigDictionary, [&](const DropConfigData& row) {
    // The minimum may equal the number of entries but not exceed it: with three entries, 3 passes
    // and 4 is a fault.
    Expect(row.MinRandomCount <= std::ssize(row.RandomDrop), "MinRandomCount", "it exceeds RandomDrop");
    for (const DropRandomItemData& drop : row.RandomDrop)
      Link("SelectorID", drop.SelectorID, tables.selectorDictionary);
  });
  Each("Drop selector", tables.selectorDictionary, [&](const DropSelectorData& row) {
    // A fixed item takes the place of the pool, so the lambda ends here and DropPoolID is not
    // required to lead anywhere.
    if (row.ConstantDrop) return LinkItem("ConstantDrop", {row.ConstantDrop->ItemType, row.ConstantDrop->ItemID});
    Link("DropPoolID", row.DropPoolID, tables.dropPoolDataDictionary);
  });
  Each("Drop pool", tables.dropPoolDataDictionary, [&](const DropPoolData& row) {
    std::unordered_set<ItemReferenceData> seen;
    for (const RandomDropItemData& entry : row.RandomItems) {
      LinkItem("RandomItems", {entry.ItemType, entry.ItemID});
      // The second of the pair that emplace returns is false when the item was there already. Type
      // and id together make the item, so the same id under two types is no duplicate.
      Expect(seen.emplace(entry.ItemType, entry.ItemID).second, "RandomItems", entry.ItemID + " is listed twice");
    }
    // Single entries may have a weight of 0 as long as the sum is above it: 0 and 3 pass, 0 and 0
    // do not.
    Expect(TotalWeight(row.RandomItems) > 0, "RandomItems", "nothing has a weight");
  });
}

// Events lead to selections and those to rewards, so each table is checked only for its own next
// step. The tables of characters, stelae and the handbook follow.
void TableCheck::CheckEncounters() {
  Each("Event", tables.eventDataDictionary,
       [&](const auto& row) { LinkEach("Selections", row.Selections, tables.eventSelectionDataDictionary); });
  Each("Event selection", tables.eventSelectionDataDictionary,
       [&](const auto& row) { LinkEach("Rewards", row.Rewards, tables.eventRewardDataDictionary); });
  // A line with a container gives one of its ids in place of its own. A buff is named after a template that the
  // event dialog holds, not a row.
  Each("Event reward", tables.eventRewardDataDictionary, [&](const auto& row) {
    if (row.ItemType == ItemType::Buff) return;
    if (row.RandomContainer.empty()) return LinkItem("RewardItemID", {row.ItemType, row.RewardItemID});
    // The ids in the container carry no type of their own, so each is looked up under the type of
    // the row.
    for (const std::string& id : row.RandomContainer) LinkItem("RandomContainer", {row.ItemType, id});
  });
  Each("NPC", tables.dungeonNpcDataDictionary, [&](const DungeonNpcItemData& row) {
    // Only the NPCs that are RewardNpcItemData have missions and rewards; the cast gives null for
    // the others, which have nothing to link here.
    const auto* patron = dynamic_cast<const RewardNpcItemData*>(&row);
    if (!patron) return;
    LinkEach("Mission", patron->Mission, tables.dungeonNpcMissionDataDictionary);
    LinkRewards("Rewards", patron->Rewards);
  });
  Each("Stela", tables.stelaDataDictionary, [&](const StelaItemData& row) {
    // A stela names its chapter and the chapter must name it in return. The chapter's own pass
    // below only makes sure that the stelae it lists exist.
    const auto chapter = tables.stelaChapterDataDictionary.GetOr(row.ChapterID);
    Expect(chapter && Lists(chapter->StelaItems, row.ItemID), "ChapterID", "no such chapter lists it");
    LinkWays(row.Ways);
    NeedSprite(row.IconName);
  });
  Each("Chapter", tables.stelaChapterDataDictionary, [&](const StelaChapterItemData& row) {
    LinkEach("StelaItems", row.StelaItems, tables.stelaDataDictionary);
    LinkRewards("RewardIDList", row.RewardIDList);
  });
  Each("Handbook entry", tables.handbookDataDictionary, [&](const auto& row) { LinkItem("ItemRef", row.ItemRef); });
}

void TableCheck::CheckMissions() {
  // Holds what achievements and daily missions have in common. The other tables with a counter
  // call LinkCounter directly.
  const auto checkMission = [&](const BaseMissionData& row) {
    LinkCounter(row.Type);
    LinkIfSet("EnemyID", row.EnemyID, tables.enemyDataDictionary);
    // Despite its name, LevelID is looked up here among the difficulties and not in the level
    // table that collect ways use.
    LinkIfSet("LevelID", row.LevelID, tables.levelDifficultyDictionary);
  };
  Each("Achievement", tables.achievementMissionDataDictionary, [&](const AchievementMissionData& row) {
    checkMission(row);
    // The trader is a character of the square, which its NpcUnlockHelper names; no table lists them.
    Expect(row.RewardType != RewardType::UnlockNpc || !row.UnlockNpcID.empty(), "UnlockNpcID", "it names no trader");
  });
  Each("Daily mission", tables.dailyMissionDataDictionary, [&](const DailyMissionData& row) {
    checkMission(row);
    Link("CategoryID", row.CategoryID, tables.missionRandomCategoryDictionary);
  });
  Each("Unlock mission", tables.unlockMissionDataDictionary, [&](const UnlockItemMissionData& row) {
    LinkCounter(row.Type);
    // The related item is optional and is dereferenced only when the row has one.
    if (row.RelateItem) LinkItem("RelateItem", *row.RelateItem);
  });
  Each("Challenge", tables.challengeDataDictionary, [&](const RoomChallengeItemData& row) {
    LinkCounter(row.Type);
    LinkRewards("Rewards", row.Rewards);
    ExpectFormat("Description", row.Description);
    NeedSprite(row.IconName);
  });
  Each("Condition", tables.ConditionDataDictionary, [&](const auto& row) { LinkCounter(row.Type); });
  Each("NPC mission", tables.dungeonNpcMissionDataDictionary, [&](const auto& row) { LinkCounter(row.Type); });
}

void TableCheck::CheckShops() {
  // The three shops have rows of different types that share ItemRef and Currency, so one generic
  // lambda serves them all.
  const auto checkGoods = [&](const auto& row) {
    LinkItem("ItemRef", row.ItemRef);
    Expect(row.Currency != CurrencyType::CNY, "Currency", "nothing is sold for money");
  };
  Each("Shop entry", tables.shopDataDic, checkGoods);
  Each("Merchant's goods", tables.businessmanItemDataDictionary, checkGoods);
  Each("Starting goods", tables.powerUpShopDictionary, checkGoods);
  Each("Video", tables.advertisementItemDictionary,
       [&](const auto& row) { LinkRewards("RewardItems", row.RewardItems); });
  Each("Starting weapons", tables.initialWeaponConfigDictionary, [&](const InitialWeaponItemData& row) {
    for (const SelectorConfig& selector : row.Selectors)
      Link("SelectorID", selector.SelectorID, tables.initialWeaponSelectorDictionary);
  });
  Each("Weapon selector", tables.initialWeaponSelectorDictionary, [&](const SelectorItemData& row) {
    for (const WeaponRandomItemData& entry : row.RandomItems) {
      LinkItem("RandomItems", {entry.ItemType, entry.ItemID});
      Link("Quality", entry.Quality, tables.weaponQualityConfig);
    }
    Expect(TotalWeight(row.RandomItems) > 0, "RandomItems", "nothing has a weight");
  });
  Each("Box", tables.gachaboxDictionary, [&](const Gachabox& box) {
    // A box keeps its special entries in a list of their own, and the items of both lists must
    // exist.
    for (const auto& entries : {box.EntryList(), box.SpecialEntryList()}) {
      for (const GachaboxEntry& entry : entries) LinkItem("entries", {entry.ItemType, entry.ItemID});
    }
    // This is the box's own sum of weights, not the helper at the top that adds up a list.
    Expect(box.TotalWeight() > 0, "entries", "nothing has a weight");
  });
}

// Checks the save that a new player starts with, both against the tables and against itself: what
// is worn, equipped or selected should also be owned.
void TableCheck::CheckNewPlayer() {
  place = NewUserData::kPath;
  const auto documents = DataManager::Instance().LoadData<NewUserData>(NewUserData::kPath);
  // Everything below dereferences both documents, so a missing one is reported once and ends this
  // check.
  if (!documents || !documents->player || !documents->inventory) return Expect(false, "player, inventory", "missing");
  const Player& player = *documents->player;
  const Inventory& inventory = *documents->inventory;

  // The save keys its weapons by an id of their own, and the weapon's ItemID names the row in the
  // table.
  for (const auto& [id, weapon] : inventory.WeaponItems())
    Link("WeaponItems", weapon->ItemID(), tables.weaponItemDataDictionary);
  // Worn weapons are given by their key in the inventory, so they are looked up among the owned
  // weapons and not in the gear table.
  for (const int worn : {player.MainWeaponID(), player.SecondWeaponID(), player.FirearmWeaponID()}) {
    Link("worn weapons", worn, inventory.WeaponItems());
  }
  LinkEach("SkillItems", inventory.SkillItems().Keys(), tables.skillItemDataDictionary);
  for (const auto& [index, loadout] : inventory.SkillConfigItems()) {
    // A slot may be empty, but a skill placed in one must be among those the save holds; a row in
    // the skill table is not enough.
    LinkIfSet("SecondSkill", loadout->SecondSkill(), inventory.SkillItems());
    LinkIfSet("ThirdSkill", loadout->ThirdSkill(), inventory.SkillItems());
  }
  for (const auto& [id, hero] : inventory.CharacterItems()) {
    Link("CharacterItems", id, tables.characterDataDictionary);
    LinkEach("Talents", hero->Talents().Keys(), tables.talentDataDictionary);
  }
  // The hero must be one that the save owns, while the skin is only required to exist in the
  // table.
  Link("CurrentCharacter", player.CurrentCharacter(), inventory.CharacterItems());
  Link("CurrentCharacterSkin", player.CurrentCharacterSkin(), tables.characterSkinDataDictionary);
}

// A skill that nothing gives out is one that no player can ever use: each must be a hero's own, come out of a drop
// that some chest, pot, crate or enemy draws, be sold, or lie in the new save.
void TableCheck::CheckSkillSources() {
  std::unordered_set<std::string> given;
  // Lets the loops below hand over whatever item they meet; only skills are kept.
  const auto give = [&](ItemType type, const std::string& id) {
    if (type == ItemType::Skill) given.insert(id);
  };
  for (const auto& hero : tables.characterDataDictionary.Values()) given.insert(hero->SkillID);
  // Works on a copy, so the drops of the enemies added below do not change the shared set.
  std::unordered_set<std::string> drawn = DrawnDrops();
  for (const auto& enemy : tables.enemyDataDictionary.Values()) {
    drawn.insert(enemy->DropConfigID.valueList.begin(), enemy->DropConfigID.valueList.end());
    drawn.insert(enemy->DropConfigID.defaultValue);
  }
  for (const auto& drop : tables.dropConfigDictionary.Values()) {
    // A drop that nobody draws contributes nothing, even if a skill lies in it; such a skill needs
    // another source to pass.
    if (!drawn.contains(drop->ItemID)) continue;
    for (const DropRandomItemData& entry : drop->RandomDrop) {
      const auto selector = tables.selectorDictionary.GetOr(entry.SelectorID);
      // A selector without a row was already looked up by CheckDrops, so it is only passed over
      // here.
      if (!selector) continue;
      if (selector->ConstantDrop) give(selector->ConstantDrop->ItemType, selector->ConstantDrop->ItemID);
      if (const auto pool = tables.dropPoolDataDictionary.GetOr(selector->DropPoolID)) {
        for (const RandomDropItemData& item : pool->RandomItems) {
          // An entry with a weight of 0 does not count as a source, so a skill listed only in that
          // way is still reported.
          if (item.Weight > 0) give(item.ItemType, item.ItemID);
        }
      }
    }
  }
  const auto giveGoods = [&](const auto& rows) {
    for (const auto& row : rows.Values()) give(row->ItemRef.ItemType(), row->ItemRef.ItemID());
  };
  giveGoods(tables.shopDataDic);
  giveGoods(tables.businessmanItemDataDictionary);
  giveGoods(tables.powerUpShopDictionary);
  for (const auto& box : tables.gachaboxDictionary.Values()) {
    for (const auto& entries : {box->EntryList(), box->SpecialEntryList()}) {
      for (const GachaboxEntry& entry : entries) give(entry.ItemType, entry.ItemID);
    }
  }
  // Without a starting save there is simply nothing to add; CheckNewPlayer is the one that reports
  // the lack.
  if (const auto documents = DataManager::Instance().LoadData<NewUserData>(NewUserData::kPath);
      documents && documents->inventory) {
    for (const std::string& id : documents->inventory->SkillItems().Keys()) given.insert(id);
  }
  // The roll, of no kind, belongs to every hero.
  Each("Skill", tables.skillItemDataDictionary, [&](const SkillItemData& row) {
    Expect(row.SkillType == SkillType::None || given.contains(row.ItemID), "ItemID",
           "no hero, drop, shop, box or new save gives it out");
  });
}

// Gives one line for the whole run and stays silent when nothing is missing, since the same
// resource may be named by many rows.
void TableCheck::ReportMissingArt() const {
  if (!missing.empty())
    Log::Error("The tables name {0} missing resources: {1}", missing.size(), fmt::join(missing, " "));
}

// All faults found in the rows end here and are logged without stopping the check, so one run can
// show many. Callers build the fault text before the call, whether or not the test holds, so that
// text must not dereference what the test is meant to prove.
void TableCheck::Expect(bool holds, std::string_view field, std::string_view fault) const {
  if (!holds) Log::Error("tables: {0}, {1}: {2}", place, field, fault);
}

// The reference carries its own type, so HasItem picks the table; Link is for fields whose table
// is known beforehand.
void TableCheck::LinkItem(std::string_view field, const ItemReferenceData& item) const {
  Expect(HasItem(tables, item.ItemType(), item.ItemID()), field,
         fmt::format("there is no {0} \"{1}\"", item.ItemType(), item.ItemID()));
}

void TableCheck::LinkRewards(std::string_view field, const std::vector<Reward>& rewards) const {
  for (const Reward& reward : rewards) LinkItem(field, reward.GetItemRef());
}

void TableCheck::LinkAttribute(std::string_view field, const std::string& id) const {
  Link(field, id, tables.attributeDataDictionary);
}

// Asks for more than an existing row: the characteristic must also have an icon. The row is
// fetched again after the link so that a missing one is not dereferenced.
void TableCheck::LinkCharacteristic(std::string_view field, const std::string& id) const {
  Link(field, id, tables.characteristicDataDictionary);
  if (const auto row = tables.characteristicDataDictionary.GetOr(id)) {
    Expect(!row->IconName.empty(), field,
           "its characteristic has no IconName, so the buff bar would show no badge for it");
  }
}

void TableCheck::LinkWays(const std::vector<std::string>& ways) const {
  LinkEach("Ways", ways, tables.collectWayItemDictionary);
}

// The counter type is itself the key of its table, so no id has to be read from the row.
void TableCheck::LinkCounter(KPIType type) const { Link("Type", type, tables.kpiConfigDictionary); }

// Tries the text out with two sample numbers and throws the result away; only the ValueError
// matters, which becomes a fault under the current place. Any other exception would pass through
// to the caller.
void TableCheck::ExpectFormat(std::string_view field, const std::string& format) const {
  try {
    Format(format, 1.0f, 2.0f);
  } catch (const ValueError& error) {
    Expect(false, field, error.what());
  }
}

// An empty name means that no sprite is wanted and is no fault here. A name that cannot be found
// is only noted, for ReportMissingArt to log.
void TableCheck::NeedSprite(const std::string& name) {
  if (!name.empty() && !Sprite::Find(name)) missing.insert(name);
}

// Notes the path with its folder, so the same name missing from two folders counts as two
// resources, next to the bare names that NeedSprite adds to the same set.
void TableCheck::NeedFile(std::string_view folder, const std::string& name) {
  const std::string file = fmt::format("{0}/{1}.json", folder, name);
  if (!name.empty() && !Content::Exists(file)) missing.insert(file);
}

}  // namespace check
