/*
 * Declares an enemy's handbook entry and the bars it shows. The entry looks up the enemy and fills
 * both of its lists while it is constructed, and afterwards only hands them out. Bars share the
 * enemy's row with the entry and keep no numbers of their own, so a value is read from the row
 * each time.
 */
#pragma once

#include "data/config/rows/level_rows.h"
#include "data/models/handbook/handbook_item_model.h"
#include "data/models/items/skill_item_model.h"

namespace data {

// The order here is not the display order, which BuildBars sets with its own list.
enum class EnemyBaseAttribute { Tenacity, HP, AttackPoint };

/// A bar that shows one of an enemy's numbers against the highest that it reaches.
class EnemyBaseAttributeItemModel : public BindableObject {
 public:
  static void Describe(Type<EnemyBaseAttributeItemModel>& type);

  EnemyBaseAttributeItemModel(std::shared_ptr<const EnemyData> enemyData, EnemyBaseAttribute type, int level)
      : nestData(std::move(enemyData)), enemyAttributeType(type), enemyLevel(level) {}

  /// Whether the enemy has this number at all.
  bool Exists() const { return Highest() != 0; }
  int AttributeIndex() const { return attributeIndex; }
  // Raises no change notice, so the index has to be set before the bar is shown.
  void SetAttributeIndex(int value) { attributeIndex = value; }
  std::string AttributeName() const;
  float AttributeValue() const;
  float AttributeFillValue() const;

 private:
  const ListDataColumn<int>& Column() const;
  int Highest() const;

  std::shared_ptr<const EnemyData> nestData;
  EnemyBaseAttribute enemyAttributeType;
  int enemyLevel;
  int attributeIndex = 0;
};

/// The entry of an enemy: its numbers, where it lives and the skill cards that it drops.
class HandbookEnemyItemModel : public HandbookItemModel {
 public:
  static void Describe(Type<HandbookEnemyItemModel>& type);

  explicit HandbookEnemyItemModel(std::shared_ptr<const HandbookItemData> row = nullptr);

  // Reading this has a side effect: it reports the state to the red point of the entry's category
  // as well as returning it.
  bool IsNew() const override { return ShowRedPoint(NestMessage()->IsNew()); }
  std::string DisplayModelName() const override { return OrBlank(nestEnemyData).PrefabName; }
  const std::string& EnemyName() const { return OrBlank(nestEnemyData).Name; }
  const std::string& Description() const { return OrBlank(nestEnemyData).Desc; }
  int EnemyCount() const { return Count(); }
  // Blank without enemy data, even when the entry has a row whose count could be formatted.
  std::string EnemyCountDesc() const { return nestEnemyData ? CurrentAchiveCountDesc() : std::string(); }
  std::string Position() const { return nestEnemyData ? DescribeWays(nestEnemyData->Locations) : std::string(); }
  const ModelList<EnemyBaseAttributeItemModel>& BaseAttributeList() const { return baseAttributeList; }
  const ModelList<SkillItemModel>& DropSkillList() const { return dropSkillList; }
  bool DropSkillListIsEmpty() const { return dropSkillList.IsEmpty(); }

 private:
  void ListSkillsOfDrop(std::string_view dropConfigID);
  void ListSkill(const std::string& skillID);
  void BuildBars();

  // Null when the entry has no row, refers to another type of item or names an unknown enemy; the
  // getters then give blanks.
  std::shared_ptr<const EnemyData> nestEnemyData;
  ModelList<EnemyBaseAttributeItemModel> baseAttributeList;
  ModelList<SkillItemModel> dropSkillList;
};

using HandbookEnemyItemModelWrapper = ModelWrapper<HandbookEnemyItemModel>;

}  // namespace data
