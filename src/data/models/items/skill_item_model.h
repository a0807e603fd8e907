#pragma once

#include "data/config/rows/hero_rows.h"
#include "data/models/attributes/attribute_item_model.h"
#include "data/models/inventory_item.h"
#include "data/records/item_records.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/model/cues.h"
#include "foundation/binding/model/model_wrapper.h"

namespace data {

/// Whether a skill fits into the loadout: it does, it is the one in the chosen slot, or it weighs too much.
enum class CostState { Enough, Self, NotEnough };

/// A skill card: its attributes at its level, which the skill in a run reads too, and what its next upgrade costs.
class SkillItemModel : public InventoryItemModel, public IUpgradableItem, public ICollectionViewItem {
 public:
  static void Describe(Type<SkillItemModel>& type);

  /// A preview at level 0; without a row, the bare model.
  explicit SkillItemModel(std::shared_ptr<const SkillItemData> row = nullptr);
  SkillItemModel(std::shared_ptr<const SkillItemData> row, std::shared_ptr<SkillItem> record);
  /// At level 1, for a skill that has no card.
  SkillItemModel(std::shared_ptr<const SkillItemData> row, bool characterSkill);

  void SetMessage(std::shared_ptr<SkillItem> record);

  const std::shared_ptr<const SkillItemData>& NestData() const { return nestData; }
  const std::shared_ptr<SkillItem>& NestMessage() const { return nestMessage; }
  data::ItemType ItemType() const final { return Row().ItemType; }
  std::string ItemID() const final { return Row().ItemID; }
  bool Stackable() const final { return true; }
  /// The spare cards.
  int Number() const final { return nestMessage->Number(); }
  std::string InventoryIconName() const final { return Row().IconName; }
  std::string ItemName() const final { return Row().SkillName; }
  std::string InventoryDesc() const final { return description; }
  bool IsNew() const final { return nestMessage->IsNew(); }
  int InstanceID() const final { return nestMessage->InstanceID(); }
  int Order() const final { return Row().Order; }
  int Index() const final { return index; }
  void SetIndex(int value) final { index = value; }
  const std::string& IconName() const { return Row().IconName; }
  const std::string& Description() const { return description; }
  std::string NumberDesc() const;
  int TeleportCost() const { return Row().TeleportCost; }
  data::SkillType SkillType() const { return Row().SkillType; }
  std::string SkillTypeIconName() const;
  std::string SkillTypeSelectIconName() const { return SkillTypeIconName() + "_00"; }
  bool CharacterSkill() const { return characterSkill; }
  void SetCharacterSkill(bool value) { SetProperty(characterSkill, value); }

  /// By ability id.
  const auto& AttributeDic() const { return attributeDic; }
  /// 0 for an attribute that the skill lacks.
  float GetAttributeValue(std::string_view attributeID) const;
  void PushItemAttributeDetails(ModelList<AttributeItemModel>& container) const final;
  /// Its weight in a loadout.
  int Cost() const;
  int BlueCostValue() const;
  int ColdDownValue() const;
  CostState CurrentCostState() const { return currentCostState; }
  void SetCurrentCostState(CostState value) { SetProperty(currentCostState, value, "CostDesc"); }
  std::string CostDesc() const;
  bool IsEquip() const { return isEquip; }
  void SetIsEquip(bool value);
  bool IsShowEquip() const { return isEquip && !IsShowCanUpgrade(); }

  int Level() const final { return nestMessage->Level(); }
  int MaxLevel() const final { return Row().MaxLevel; }
  bool IsMaxLevel() const final { return nestData && Level() >= MaxLevel(); }
  bool IsLevelMax() const { return IsMaxLevel(); }
  std::string LevelDescription() const;
  int UpgradeCostCount() const { return AtLevel(Row().CostCount); }
  int UpgradeGoldCount() const { return Row().CostCount.empty() ? 0 : AtLevel(Row().CurrencyCount); }
  bool IsMaterialEnough() const final { return nestData && Number() >= UpgradeCostCount(); }
  std::string UpgradeCost() const;
  float UpgradeFillAmount() const;
  bool IsShowCanUpgrade() const { return IsMaterialEnough() && !IsMaxLevel(); }
  /// Reading a no withdraws the red point; the upgrade screen reports it.
  bool IsShowRedPoint() const;
  /// Skills are upgraded with their own cards, so these two throw.
  std::shared_ptr<ConsumeFragmentMessage> GetUpgradeFragmentData() const final;
  std::shared_ptr<ModelList<UpgradeMaterialItem>> GetMaterialList() final;
  const AnimatorTrigger& SkillLevleUpTrigger() const { return skillLevleUpTrigger; }
  void ReleaseLevelUpFx() const;

 private:
  const SkillItemData& Row() const { return OrBlank(nestData); }
  /// 0 for a level that the list lacks.
  int AtLevel(const std::vector<int>& costs) const;
  void AddAbility(const std::string& abilityID);
  std::shared_ptr<AttributeItemModel> FindAttribute(std::string_view attributeID) const;
  void ShowLevel();
  std::string BuildDescription() const;
  void OnRecordChanged(Object& sender, PropertyName name);
  void OnPlayerChanged(Object& sender, PropertyName name);

  std::shared_ptr<const SkillItemData> nestData;
  std::shared_ptr<SkillItem> nestMessage;
  OrderedMap<std::string, std::shared_ptr<AttributeItemModel>> attributeDic;
  std::shared_ptr<ComposedAttributeModel> composedAttribute;
  std::string description;
  CostState currentCostState = CostState::Enough;
  AnimatorTrigger skillLevleUpTrigger;
  int index = 0;
  bool characterSkill = false;
  bool isEquip = false;
};

using SkillItemModelWrapper = ModelWrapper<SkillItemModel>;

}  // namespace data
