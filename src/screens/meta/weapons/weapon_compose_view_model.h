/*
 * Declares the state behind the forging screen and the properties and commands its views bind to.
 * The getters mostly derive their values from `selected`, `backup` and the tutorial flag, so they
 * hold no copies that could go stale, but they need a notification whenever that state changes.
 * The commands are private and reached through Describe; Select is public and is also what a
 * blueprint's own command calls. The wrappers hold the outcome of the last forging, apart from the
 * selection, so the result box can outlive it.
 */
#pragma once

#include "data/bodies/game_bodies.h"
#include "data/models/attributes/attribute_item_model.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/gear/upgrade_material_item.h"
#include "data/models/items/fragment_item_model.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "screens/meta/weapons/gear_lists.h"
#include "server/protocol/results.h"

namespace screens {

/// The forge's bench: the blueprints held, what the chosen one makes and what that costs, and the forging itself. A
/// piece that is already owned gets only the offer of its new roll, which the result box takes or leaves.
class WeaponComposeViewModel : public BindableBehaviour, public SceneSingleton<WeaponComposeViewModel> {
 public:
  using Blueprint = std::shared_ptr<data::BlueprintItemModel>;
  using Attributes = data::ModelList<data::AttributeItemModel>;
  using Materials = data::ModelList<data::UpgradeMaterialItem>;
  using FragmentChange = NotifyCollectionChangedEventArgs<std::pair<std::string, std::shared_ptr<data::FragmentItem>>>;

  static void Describe(Type<WeaponComposeViewModel>& type);

  WeaponComposeViewModel();

  const ObservableList<Blueprint>& BlueprintItems() const { return blueprintItems; }
  bool IsHaveItem() const { return blueprintItems.Count() > 0; }
  // The view is handed in from outside and linked to the filter and order that `blueprintView`
  // carries.
  void SetCollectionView(const Ref<ICollectionView>& view) { blueprintView.Attach(view); }
  WeaponTable CurrentTable() const { return currentTable; }
  // Does not filter the list again by itself; ShowTable sets the tab and then refreshes.
  void SetCurrentTable(WeaponTable value) { SetProperty(currentTable, value); }
  bool ValidTarget() const { return selected != nullptr; }
  std::string IconName() const { return selected ? selected->InventoryIconName() : ""; }
  std::string BlueprintName() const { return selected ? selected->ItemName() : ""; }
  std::string ComposeWeaponName() const { return Target().Name; }
  std::string WeaponIconName() const { return Target().IconName; }
  std::string WeaponDesc() const { return Target().Description; }
  std::string NameBgGradeIconName() const;
  std::string CurrencyItemName() const;
  // True without a selection, where IsCanCompose is false. It also leaves the tutorial out, so in
  // a free forging it can be false while IsCanCompose is true.
  bool IsGoldEnough() const { return !selected || selected->CurrencyEnough(); }
  bool IsCanCompose() const { return selected && (tutorialCompose || selected->CurrencyEnough()); }
  std::string CostDesc() const;
  std::string SelectIconBgName() const;
  bool NewCompose() const;
  const Attributes& BaseAttribute() const { return baseAttribute; }
  const Materials& MaterialList() const { return materialList; }
  const data::WeaponItemModelWrapper& CurrentWeapon() const { return currentWeapon; }
  const data::EquipmentItemModelWrapper& CurrentEquipment() const { return currentEquipment; }
  const data::WeaponItemModelWrapper& FirstWeapon() const { return firstWeapon; }
  const data::WeaponItemModelWrapper& FirearmWeapon() const { return firearmWeapon; }
  const data::EquipmentItemModelWrapper& TargetEquipment() const { return targetEquipment; }
  data::ItemType ChangeItemType() const { return changeItemType; }
  std::string NewWeaponComposeMessageDes() const;
  std::string ComposeIconName() const;
  bool TutorialCompose() const { return tutorialCompose; }
  bool OpenComposeMessage() const { return openComposeMessage; }
  const AnimatorTrigger& ComposeTrigger() const { return composeTrigger; }
  const AnimatorTrigger& InitMessageBoxTrigger() const { return initMessageBoxTrigger; }
  const AnimatorTrigger& NotEnoughTrigger() const { return notEnoughTrigger; }

  // Null clears the selection.
  void Select(const Blueprint& blueprint);

 private:
  void OnStart() override;
  void OnDestroy() override;

  // The reference may point into the selected blueprint's row, so it should not be kept across a
  // change of selection.
  const data::WeaponItemData& Target() const;
  void LoadBlueprints();
  void Append(const std::shared_ptr<const data::FragmentItemData>& row,
              const std::shared_ptr<data::FragmentItem>& record);
  bool IsListed(const std::string& itemID) const;
  void OnFragmentsChanged(const FragmentChange& change);
  void OnPlayerChanged(Object& sender, PropertyName name);
  void ShowMaterial(const data::WeaponItemData& target);
  // Must be called with a selection.
  void DropSelectedBlueprint();
  void AnnounceCompose();

  void Compose();
  void OnReplyCompose(server::InventoryResult result, const std::shared_ptr<data::WeaponAdditionMessage>& message);
  void ShowResult(const data::WeaponAdditionMessage& message);
  Routine OpenResultBox();
  void UseNewComposedData();
  void OnReplyReplaceAddition(server::InventoryResult result);
  void Close();
  void CloseMessageBox();
  void SellItemBtn();
  void OnReplySellItem(server::InventoryResult result, data::ItemType type, const std::string& id, int amount);
  void SelectAll() { ShowTable(WeaponTable::All); }
  void SelectWeapon() { ShowTable(WeaponTable::Weapon); }
  void SelectEquipment() { ShowTable(WeaponTable::Equipment); }
  void ShowTable(WeaponTable table);
  void Exit();
  void OnEnterMenu();
  void OnExitMenu();

  bool Shows(data::BlueprintItemModel& blueprint) const;
  int Compare(data::BlueprintItemModel& a, data::BlueprintItemModel& b) const;

  std::string composeAudioName;
  // Seconds between the server's reply and the result box. Input is blocked for that time, so a
  // longer delay is also a longer block.
  float delayTime = 2;

  ObservableList<Blueprint> blueprintItems;
  // Null when nothing is chosen. Otherwise it shares ownership with `blueprintItems`, and the
  // blueprint carries the selected mark.
  Blueprint selected;
  /// The blueprint of the last forging, which the result box names.
  Blueprint backup;
  WeaponTable currentTable = WeaponTable::All;
  // Decided in Select and cleared by a successful forging. While it is set the price shows as 0
  // and the currency is not tested.
  bool tutorialCompose = false;
  // True from the request until its reply; Close clears it as well.
  bool openComposeMessage = false;
  data::ItemType changeItemType = data::ItemType::None;
  // Holds one entry at the most, the first detail of the target at its starting level.
  Attributes baseAttribute;
  // Holds one entry at the most; empty when the target needs no material.
  Materials materialList;
  // The new roll of a weapon or firearm; any other type goes into currentEquipment.
  data::WeaponItemModelWrapper currentWeapon;
  data::EquipmentItemModelWrapper currentEquipment;
  // The old roll of an owned weapon, filled for a repeated forging. firearmWeapon and
  // targetEquipment do the same for the other types.
  data::WeaponItemModelWrapper firstWeapon;
  data::WeaponItemModelWrapper firearmWeapon;
  data::EquipmentItemModelWrapper targetEquipment;
  AnimatorTrigger composeTrigger;
  // Set by Close when the result box is left.
  AnimatorTrigger initMessageBoxTrigger;
  AnimatorTrigger notEnoughTrigger;
  // Both callbacks read this object as it is when the view refreshes, so a change of tab shows
  // after a Refresh and not before.
  CollectionViewLink<data::BlueprintItemModel> blueprintView{{this, &WeaponComposeViewModel::Shows},
                                                             {this, &WeaponComposeViewModel::Compare}};
};

}  // namespace screens
