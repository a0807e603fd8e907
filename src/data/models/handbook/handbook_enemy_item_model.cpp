/*
 * Builds an enemy's entry once, in the constructor: the handbook row leads to the enemy data,
 * whose drop configurations lead through selectors to pools, and the skills found there are
 * collected. The bars come last. Without enemy data both lists stay empty. Each bar works out its
 * text and numbers on demand from the column of its type.
 */
#include "data/models/handbook/handbook_enemy_item_model.h"

#include "data/config/game_data_set.h"
#include "data/texts/row_texts.h"

namespace data {

REGISTER_TYPE(EnemyBaseAttributeItemModel, BindableObject);
REGISTER_TYPE(HandbookEnemyItemModel, HandbookItemModel);

void EnemyBaseAttributeItemModel::Describe(Type<EnemyBaseAttributeItemModel>& type) {
  using T = EnemyBaseAttributeItemModel;
  type.Getters<&T::AttributeIndex, &T::AttributeName, &T::AttributeValue, &T::AttributeFillValue>();
}

std::string EnemyBaseAttributeItemModel::AttributeName() const {
  if (enemyAttributeType == EnemyBaseAttribute::Tenacity) return LocalizedText("Handbook.EnemyShield");
  return LocalizedText(enemyAttributeType == EnemyBaseAttribute::HP ? "Handbook.EnemyHealth" : "Handbook.EnemyAttack");
}

float EnemyBaseAttributeItemModel::AttributeValue() const {
  return Exists() ? static_cast<float>(Column().GetValue(enemyLevel)) : 0;
}

// Exists also guards the division, as it is false exactly when the highest value is 0. A current
// value of 50 in a column that ends in 200 fills 0.25 of the bar.
float EnemyBaseAttributeItemModel::AttributeFillValue() const {
  return Exists() ? AttributeValue() / static_cast<float>(Highest()) : 0;
}

// Takes the last listed value as the highest, so the list must ascend. Without a list the default
// counts, and without either the result is 0, which makes Exists false.
int EnemyBaseAttributeItemModel::Highest() const {
  return Column().valueList.empty() ? Column().defaultValue.value_or(0) : Column().valueList.back();
}

const ListDataColumn<int>& EnemyBaseAttributeItemModel::Column() const {
  if (enemyAttributeType == EnemyBaseAttribute::Tenacity) return nestData->Tenacity;
  return enemyAttributeType == EnemyBaseAttribute::HP ? nestData->HP : nestData->AttackPoint;
}

void HandbookEnemyItemModel::Describe(Type<HandbookEnemyItemModel>& type) {
  using T = HandbookEnemyItemModel;
  type.Getters<&T::EnemyName, &T::Description, &T::EnemyCount, &T::EnemyCountDesc, &T::Position, &T::BaseAttributeList,
               &T::DropSkillList, &T::DropSkillListIsEmpty>();
}

HandbookEnemyItemModel::HandbookEnemyItemModel(std::shared_ptr<const HandbookItemData> row)
    : HandbookItemModel(std::move(row)) {
  // Stands before the early return, so that an entry without enemy data reports its red point too.
  ShowRedPoint(NestMessage()->IsNew());
  if (RefersTo(ItemType::Enemy)) nestEnemyData = GameDataSet::Instance().GetEnemyData(ReferredID());
  if (!nestEnemyData) return;
  for (const std::string& dropConfigID : nestEnemyData->DropConfigID.valueList) ListSkillsOfDrop(dropConfigID);
  BuildBars();
}

void HandbookEnemyItemModel::ListSkillsOfDrop(std::string_view dropConfigID) {
  const GameDataSet& tables = GameDataSet::Instance();
  // OrBlank replaces a missing row with an empty one, so an unknown configuration, selector or
  // pool adds nothing and the walk goes on.
  for (const DropRandomItemData& loot : OrBlank(tables.dropConfigDictionary.GetOr(dropConfigID)).RandomDrop) {
    const std::string& poolID = OrBlank(tables.GetDropSelectorData(loot.SelectorID)).DropPoolID;
    for (const RandomDropItemData& entry : OrBlank(tables.dropPoolDataDictionary.GetOr(poolID)).RandomItems) {
      if (entry.ItemType == ItemType::Skill) ListSkill(entry.ItemID);
    }
  }
}

void HandbookEnemyItemModel::ListSkill(const std::string& skillID) {
  // Several pools can hold the same skill, and it is listed once, where it first turns up.
  if (std::ranges::count(dropSkillList, skillID, &SkillItemModel::ItemID) > 0) return;
  const auto skill = GameDataSet::Instance().GetSkillItemData(skillID);
  if (skill) dropSkillList.Add(std::make_shared<SkillItemModel>(skill));
}

void HandbookEnemyItemModel::BuildBars() {
  // A bar keeps its place when one before it is missing.
  int place = 0;
  for (const auto type : {EnemyBaseAttribute::HP, EnemyBaseAttribute::Tenacity, EnemyBaseAttribute::AttackPoint}) {
    const auto bar = std::make_shared<EnemyBaseAttributeItemModel>(nestEnemyData, type, 1);
    // The place advances for a dropped bar as well: with no tenacity, health keeps 0 and attack
    // keeps 2.
    bar->SetAttributeIndex(place++);
    if (bar->Exists()) baseAttributeList.Add(bar);
  }
}

}  // namespace data
