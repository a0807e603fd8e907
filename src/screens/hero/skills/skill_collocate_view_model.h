/*
 * Holds the state behind a loadout screen: the page shown, what sits in its three slots, the owned
 * skills to choose from, and the cost spent against a limit. Bindings read it through getters that
 * work out names, icons and emptiness from the slot pointers at each call. Scrolling a page,
 * choosing a slot and tapping a card come in through private methods, with CanLeftScroll,
 * CanRightScroll and CanSelectItem as their conditions. Server answers return through the OnReply
 * methods. The skill upgrade screen also reads the cost limit from here.
 */
#pragma once

#include "data/models/items/skill_item_model.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_dictionary.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"

namespace data {
// A forward declaration is enough, since this header handles the type just through shared_ptr; a
// source file that reads its members needs the full definition.
class SkillConfigItem;
}

namespace screens {

/// The skill loadouts: seven pages of three slots, of which the first holds the hero's own skill and the other two
/// take owned cards, within a cost limit that the hero's talents raise.
class SkillCollocateViewModel : public BindableBehaviour, public SceneSingleton<SkillCollocateViewModel> {
 public:
  using SkillModel = std::shared_ptr<data::SkillItemModel>;
  using SkillPosition = server::SkillPosition;
  // Pages count from 1, so this is the last valid index as well as the number of loadouts: with 7,
  // CanRightScroll turns false on page 7.
  static constexpr int kLoadoutCount = 7;
  /// What a hero carries without any talent.
  static constexpr int kBaseCost = 45;

  static void Describe(Type<SkillCollocateViewModel>& type);

  /// Gives every claw holder the current hero's claw.
  void RefreshClaws();
  /// Marks the skill button when the current loadout has an empty slot that an owned skill would fit.
  void VerifyEmptyCost();

  const ObservableList<SkillModel>& InventoryItemList() const { return inventoryItemList; }
  const ObservableDictionary<std::string, SkillModel>& InventoryItemDic() const { return inventoryItemDic; }
  // The filter and the sort order are given to skillView where it is declared, so a view needs
  // nothing more than attaching here.
  void SetSkillView(const Ref<ICollectionView>& view) { skillView.Attach(view); }
  data::SkillType CurrentSkillType() const { return currentSkillType; }
  // Stores the type without refreshing skillView, so a caller that wants the list filtered anew
  // has to see to that as well.
  void SetCurrentSkillType(data::SkillType value) { SetProperty(currentSkillType, value); }
  // A null pointer means an empty slot. The getter hands out a reference to the member itself, so
  // code that must keep the skill across a slot change has to copy the shared_ptr.
  const SkillModel& MainSkill() const { return mainSkill; }
  const SkillModel& SecondSkill() const { return secondSkill; }
  const SkillModel& ThirdSkill() const { return thirdSkill; }
  bool IsMainSkillEmpty() const { return !mainSkill; }
  bool IsSecondSkillEmpty() const { return !secondSkill; }
  bool IsThirdSkillEmpty() const { return !thirdSkill; }
  // Names and icons are derived from the slot pointer, not stored. Whoever replaces a slot's skill
  // has to announce these properties too, or bindings go on showing the former skill. An empty
  // slot gives an empty string.
  std::string MainSkillItemName() const { return mainSkill ? mainSkill->ItemName() : ""; }
  std::string SecondSkillItemName() const { return secondSkill ? secondSkill->ItemName() : ""; }
  std::string ThirdSkillItemName() const { return thirdSkill ? thirdSkill->ItemName() : ""; }
  std::string MainSkillItemIcon() const { return mainSkill ? mainSkill->IconName() : ""; }
  std::string SecondSkillItemIcon() const { return secondSkill ? secondSkill->IconName() : ""; }
  std::string ThirdSkillItemIcon() const { return thirdSkill ? thirdSkill->IconName() : ""; }
  // Counts the whole list, not the filtered view, so choosing a type without cards does not turn
  // this false.
  bool IsHaveItem() const { return inventoryItemList.Count() > 0; }
  // SkillUpgradeViewModel shows this as the right-hand number of its cost text, such as the 45 in
  // 37/45, so the value matters outside this screen too.
  int CostContainer() const { return costContainer; }
  int CostTotal() const { return costTotal; }
  std::string Cost() const;
  int CurrentIndex() const { return currentIndex; }
  void SetCurrentIndex(int value);
  SkillPosition CurrentPosition() const { return currentPosition; }
  void SetCurrentPosition(SkillPosition value);
  const SkillModel& CurrentPositionModel() const { return currentPositionModel; }
  /// What the card last tapped, or the skill of the slot last chosen, does: a choice is made knowing it.
  std::string SelectedSkillName() const { return currentSelectItem ? currentSelectItem->ItemName() : ""; }
  std::string SelectedSkillDescription() const { return currentSelectItem ? currentSelectItem->Description() : ""; }
  int SelectItemIndex() const { return selectItemIndex; }
  void SetSelectItemIndex(int value);
  bool IsEmpty() const { return isEmpty; }
  const BooleanEvent& SwitchPage() const { return switchPage; }
  const AnimatorTrigger& FirstSkillCollocateTrigger() const { return firstSkillCollocateTrigger; }
  const AnimatorTrigger& SecondSkillCollocateTrigger() const { return secondSkillCollocateTrigger; }
  const AnimatorTrigger& ThirdSkillCollocateTrigger() const { return thirdSkillCollocateTrigger; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  void LoadData();
  void UpdateCharacterSkill();
  void UpdateCurrentSkillConfig(bool starting);
  void ReplaceConfigData();
  void OnConfigChanged(Object& sender, PropertyName name);
  void OnPlayerChanged(Object& sender, PropertyName name);
  void OnPlayerRecordChanged(Object& sender, PropertyName name);
  SkillModel ListModelOf(const std::string& itemID) const;
  SkillModel CharacterSkillOf(const std::string& characterID) const;
  std::string CurrentCharacterSkillID() const;
  std::shared_ptr<data::SkillConfigItem> ConfigAt(int index) const;

  int CostLimit() const;
  void CostContainerChange();
  void RefreshEquip();
  void UpdateCostTotal();
  void UpdateCostStates();
  void UpdateSkillConfig();
  void UpdateSelectItemIndex();
  void MarkSelected(const SkillModel& item);

  void ChoosePosition(SkillPosition position);
  // The three slot commands differ just in the position they pass, so whatever choosing a slot
  // entails belongs in ChoosePosition.
  void MainPosition() { ChoosePosition(SkillPosition::FirstSkill); }
  void SecondPosition() { ChoosePosition(SkillPosition::SecondSkill); }
  void ThirdPosition() { ChoosePosition(SkillPosition::ThirdSkill); }
  void Back();
  void ClassifyAll();
  void ClassifyAttack() { Classify(data::SkillType::Attack); }
  void ClassifyAssist() { Classify(data::SkillType::Assist); }
  void ClassifySummon() { Classify(data::SkillType::Summon); }
  void Classify(data::SkillType type);
  void LeftScroll();
  // The index starts at 0, before a page is chosen: 0 and 1 both refuse a step to the left, 2
  // allows one.
  bool CanLeftScroll() const { return currentIndex > 1; }
  void RightScroll();
  // Allows the step from 6 to 7 and refuses one from 7. The starting 0 passes as well, so this
  // test does not prove that a page has been chosen.
  bool CanRightScroll() const { return currentIndex < kLoadoutCount; }
  void SaveConfig();
  // The first slot takes no card, so none can be picked while it is chosen. None passes the test,
  // so code behind it cannot assume that a slot is chosen.
  bool CanSelectItem() const { return currentPosition != SkillPosition::FirstSkill; }
  void OnSelectItem(const SkillModel& item);
  void EquipOrUnequipSkillAction(const SkillModel& item);
  /// Takes the skill out of every slot of the shown loadout that holds it; the last such slot, or -1.
  int SearchPosition(const data::SkillItemModel& item);
  void RemoveSkillNewFlag();
  void ReleaseCollocateFx() const;

  // The answer carries its own slot and loadout number, which need not match currentPosition and
  // currentIndex if the player has moved on since asking.
  void OnReplyEquipSkill(server::InventoryResult result, const std::string& itemID, SkillPosition position,
                         int configID);
  void OnReplyUnequipSkill(server::InventoryResult result, SkillPosition position, int configID);
  void OnReplySelectSkillConfig(server::InventoryResult result, int configID,
                                const std::shared_ptr<data::SkillConfigItem>& config);
  void OnEnterMenu();
  void OnExitMenu();

  bool FilterItem(data::SkillItemModel& item) const;
  int SortItem(data::SkillItemModel& a, data::SkillItemModel& b) const;

  std::string selectPosationAudioName;
  std::string switchPageAudioName;
  std::string itemSelectedAudioName;
  std::string equipSkillAudioName;
  std::vector<Ref<SceneObject>> claws;

  ObservableList<SkillModel> inventoryItemList;
  ObservableDictionary<std::string, SkillModel> inventoryItemDic;
  /// The heroes' own skills, which no card stands behind.
  OrderedMap<std::string, SkillModel> characterSkill;
  std::shared_ptr<data::SkillConfigItem> currentConfigItem;
  SkillModel mainSkill, secondSkill, thirdSkill;
  SkillPosition currentPosition = SkillPosition::None;
  SkillModel currentPositionModel;
  SkillModel currentSelectItem;
  // Starts at the talentless base, so an early reader sees a limit of 45 and not 0.
  int costContainer = kBaseCost;
  int costTotal = 0;
  int currentIndex = 0;
  data::SkillType currentSkillType = data::SkillType::None;
  // -1 stands for no selected card.
  int selectItemIndex = -1;
  bool isCollocated = true;
  bool isEmpty = false;
  // Both callbacks are bound to this object at construction, so they are in place before
  // SetSkillView attaches a view.
  CollectionViewLink<data::SkillItemModel> skillView{{this, &SkillCollocateViewModel::FilterItem},
                                                     {this, &SkillCollocateViewModel::SortItem}};
  BooleanEvent switchPage;
  AnimatorTrigger firstSkillCollocateTrigger, secondSkillCollocateTrigger, thirdSkillCollocateTrigger;
};

}  // namespace screens
