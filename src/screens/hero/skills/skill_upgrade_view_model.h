/*
 * Declares a screen model that keeps one chosen skill and answers bindings from it, with little
 * stored beyond the list, the selection and its attributes. With nothing chosen, the inline
 * getters give empty strings, zeros or "enough", so the screen can be bound before a card is
 * tapped. Private commands change the filter, ask for an upgrade or go back, while events from the
 * menu, the player's record and the server drive the rest. Changing the selection therefore calls
 * for a notice covering all properties, not just SelectItem.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/models/items/skill_item_model.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"

namespace screens {

/// The skill upgrade screen: the owned cards and the hero's own skill, the chosen one's level and attributes, and
/// the price of its next level in spare cards and currency.
class SkillUpgradeViewModel : public BindableBehaviour, public SceneSingleton<SkillUpgradeViewModel> {
 public:
  using SkillModel = std::shared_ptr<data::SkillItemModel>;

  static void Describe(Type<SkillUpgradeViewModel>& type);

  const ObservableList<SkillModel>& InventoryItemList() const { return inventoryItemList; }
  void SetSkillCollectionView(const Ref<ICollectionView>& view);
  data::SkillType CurrentSkillType() const { return currentSkillType; }
  // Does not filter by itself; Classify pairs it with RefreshCollectionView.
  void SetCurrentSkillType(data::SkillType value) { SetProperty(currentSkillType, value); }
  const SkillModel& SelectItem() const { return selectItem; }
  bool IsSelectSkill() const { return selectItem != nullptr; }
  bool IsSelectEmpty() const { return !selectItem; }
  int SelectItemIndex() const { return selectItemIndex; }
  const ObservableList<std::shared_ptr<data::AttributeItemModel>>& CurrentSkillAttribute() const {
    return currentSkillAttribute;
  }
  std::string CurrentSkillName() const { return selectItem ? selectItem->ItemName() : ""; }
  std::string SkillIconName() const { return selectItem ? selectItem->IconName() : ""; }
  std::string CurrentSkillDescription() const { return selectItem ? selectItem->Description() : ""; }
  // 0 means that nothing is chosen.
  int CurrentSkillLevel() const { return selectItem ? selectItem->Level() : 0; }
  bool IsLevelMax() const { return selectItem && selectItem->IsMaxLevel(); }
  std::string SkillLevelDes() const;
  std::string CurrentSkillLevelDes() const;
  std::string NextSkillLevelDes() const;
  std::string LevelDescription() const { return selectItem ? selectItem->LevelDescription() : ""; }
  int Number() const { return selectItem ? selectItem->Number() : 0; }
  // Counts as enough with nothing chosen, so that neither a hint nor a shortage appears on an
  // empty screen.
  bool IsMaterialEnough() const { return !selectItem || selectItem->IsMaterialEnough(); }
  bool IsUpgradeCurrencyEnough() const;
  // True when cards are missing, despite the name, and silent at the maximum level, where no
  // further cards are needed.
  bool IsMaterialEnoughHintView() const { return selectItem && !IsMaterialEnough() && !IsLevelMax(); }
  bool IsCurrencyEnoughHintView() const;
  std::string UpgradeCost() const;
  std::string UpgradeGoldCost() const;
  std::string UpgradeCostIconName() const;
  int EquipSkillCostCount() const;
  std::string EquipSkillCostCountDes() const;
  const std::string& Hint() const { return hint; }
  const AnimatorTrigger& NotEnoughTrigger() const { return notEnoughTrigger; }

  /// Equipped before the rest; within each, what can be upgraded now before what cannot, except that an equipped
  /// skill that cannot be upgraded comes first of all. Then by the row's order.
  static int SortItem(data::SkillItemModel& a, data::SkillItemModel& b);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void LoadBagData();
  void GiveSelectCommand(const SkillModel& model);
  void ShowCurrentCharacterSkill();
  bool FilterItem(data::SkillItemModel& item) const;
  void RefreshCollectionView();
  void OnSelectItem(const SkillModel& item);
  void OnEnterMenu();
  void OnExitMenu();
  void OnPlayerRecordChanged(Object& sender, PropertyName name);
  void OnReplyUpgradeSkill(server::InventoryResult result, const std::string& itemID);
  data::CurrencyType UpgradeCurrency() const;

  // The filter treats None as every type.
  void ClassifyAll() { Classify(data::SkillType::None); }
  void ClassifyAttack() { Classify(data::SkillType::Attack); }
  void ClassifyAssist() { Classify(data::SkillType::Assist); }
  void ClassifySummon() { Classify(data::SkillType::Summon); }
  void Classify(data::SkillType type);
  void UpgradeSkillLevel();
  void Back();

  std::string itemSelectedAudioName;
  std::string upgradeAudioName;

  // Owned cards plus at most one hero skill, that of the current hero.
  ObservableList<SkillModel> inventoryItemList;
  // Keyed by skill ID and kept for all heroes, so a change of hero swaps a ready model into the
  // list instead of building one.
  OrderedMap<std::string, SkillModel> characterSkill;
  SkillModel selectItem;
  ObservableList<std::shared_ptr<data::AttributeItemModel>> currentSkillAttribute;
  // The listed skills that sit in the current loadout, gathered on entering the menu and emptied
  // on leaving. EquipSkillCostCount adds up their costs.
  std::vector<SkillModel> collocatekillData;
  data::SkillType currentSkillType = data::SkillType::None;
  // -1 while nothing is chosen or the menu is closed.
  int selectItemIndex = -1;
  std::string hint;
  AnimatorTrigger notEnoughTrigger;
  // SortItem is static and takes no object, so a lambda wraps it to fit the pair of object and
  // callback that the link expects.
  CollectionViewLink<data::SkillItemModel> skillCollectionView{
      {this, &SkillUpgradeViewModel::FilterItem},
      {this, [](data::SkillItemModel& a, data::SkillItemModel& b) { return SortItem(a, b); }}};
};

}  // namespace screens
